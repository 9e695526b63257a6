#pragma once

// Sound and vibration go to the device when a window runs, to the silent and recording backends headless.
void ChooseAudioBackends(bool headless);
