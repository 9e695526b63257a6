#pragma once
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

class SoundEventReceiver;
class SoundGlobalConfig;

// The game's audio root, kept across scene loads; the music controller sits on its object.
class AudioController : public platform::Component {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "AudioController";

    platform::AudioMixer* audioMixer = nullptr;  // exposes "MusicVolume" and "SfxVolume"

    template <class V>
    void Fields(V& v) {
        v("audioMixer", audioMixer);
    }

    void Awake() override;
    void Start() override;
    // Sets the mixer's music and sound-effect volumes from the player's switches.
    void UpdateVolumes();

    // The cached instance, else one in the scene, else a copy of the template (a bare object without one).
    static AudioController* GetAudioController();
    // A kept scene object of that name carrying a receiver.
    static SoundEventReceiver* CreateGlobalSoundEventReceiver(const std::string& objName);
    // The global audio settings, loaded on first use and kept; null (logged) when the asset is missing.
    static ::SoundGlobalConfig* SoundGlobalConfig();

private:
    platform::Subscription soundSettingsChanged_;

    static platform::Ref<AudioController>& Cached();
};
