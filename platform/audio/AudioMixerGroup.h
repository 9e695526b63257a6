#pragma once
#include "platform/core/Resources.h"

#include <string>

namespace platform {

class AudioMixer;

// An output of an audio mixer: sources play into a group, a group into its parent. Authored data names a group as
// "<mixer asset>/<group>", e.g. "audio/GameMixer/Sfx".
class AudioMixerGroup final : public DataAsset {
public:
    static constexpr float MIN_DECIBELS = -80.0f;  // silence
    static constexpr float MAX_DECIBELS = 20.0f;

    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volumeDecibels() const { return volumeDecibels_; }
    void SetVolumeDecibels(float db);
    // Linear gain of this group times that of every group above it.
    float EffectiveVolume() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    float volumeDecibels_ = 0;
};

}  // namespace platform
