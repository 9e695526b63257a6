#pragma once
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Resources.h"
#include "ui/sound/MusicConfig.h"

// The game's audio settings, loaded once by the name "SoundGlobalConfig".
class SoundGlobalConfig : public platform::DataAsset {
public:
    static constexpr const char* RESOURCES_LOAD_PATH = "SoundGlobalConfig";

    MusicConfig* DefaultMusic = nullptr;                      // when the level has none
    float MusicVolume = 0.5f;                                 // linear, while music is on
    float SfxVolume = 1;                                      // linear, while sound is on
    platform::AudioMixerGroup* SfxAudioMixerGroup = nullptr;  // output of the sources receivers create
    platform::AudioMixerGroup* MusicMixerGroup = nullptr;

    template <class V>
    void Fields(V& v) {
        v("DefaultMusic", DefaultMusic);
        v("MusicVolume", MusicVolume);
        v("SfxVolume", SfxVolume);
        v("SfxAudioMixerGroup", SfxAudioMixerGroup);
        v("MusicMixerGroup", MusicMixerGroup);
    }
};
