#pragma once
#include "platform/core/Component.h"

#include <string>

class SoundEventReceiver;
class SoundGlobalConfig;

// The game's audio root, kept across scene loads; the music controller sits on its object.
class AudioController : public platform::Component {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "AudioController";

    // The cached instance, else one in the scene, else a copy of the template (a bare object without one).
    static AudioController* GetAudioController();
    // A kept scene object of that name carrying a receiver.
    static SoundEventReceiver* CreateGlobalSoundEventReceiver(const std::string& objName);
    // The global audio settings, loaded on first use and kept; null (logged) when the asset is missing.
    static ::SoundGlobalConfig* SoundGlobalConfig();

private:
    static platform::Ref<AudioController>& Cached();
};
