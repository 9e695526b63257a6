#pragma once

namespace platform {
class Engine;
}

// Sound and vibration go to the device when a window runs, to the silent and recording backends headless. Makes
// the engine's audio system at once, so no frame phase has to add it midway.
void ChooseAudioBackends(bool headless, platform::Engine& engine);
