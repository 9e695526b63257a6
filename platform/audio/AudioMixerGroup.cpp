/*
 * Finds mixer groups by a "<mixer>/<group>" name and works out how loud a group is heard. The
 * loader gets the mixer through Resources and returns a group which that mixer owns.
 */
#include "platform/audio/AudioMixerGroup.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {
namespace {

// "audio/GameMixer/Sfx": group "Sfx" of the mixer asset "audio/GameMixer".
Object* LoadGroupAsset(std::string_view name) {
    // Split at the last slash because mixer names may contain slashes themselves, while the group
    // name can't.
    const size_t slash = name.find_last_of('/');
    if (slash == std::string_view::npos) {
        if (Resources::FirstReport(name))
            Log::Error("Audio mixer group \"{}\" must be named \"<mixer>/<group>\"", name);
        return nullptr;
    }
    auto* mixer = Resources::Load<AudioMixer>(name.substr(0, slash));
    if (!mixer) return nullptr;
    AudioMixerGroup* group = mixer->FindGroup(name.substr(slash + 1));
    if (!group && Resources::FirstReport(name))
        Log::Error("Audio mixer \"{}\" has no group \"{}\"", name.substr(0, slash), name.substr(slash + 1));
    return group;
}

[[maybe_unused]] const bool groupLoaderSet = Resources::SetLoader(typeid(AudioMixerGroup), &LoadGroupAsset);

}  // namespace

void AudioMixerGroup::SetVolumeDecibels(float db) {
    volumeDecibels_ = std::clamp(db, MIN_DECIBELS, MAX_DECIBELS);
}

// Gains multiply up the parent chain: -20 dB under a parent at -20 dB gives 0.1 × 0.1 = 0.01. One
// silent group on the way makes the result 0.
float AudioMixerGroup::EffectiveVolume() const {
    float gain = 1;
    for (const AudioMixerGroup* g = this; g; g = g->parent_)
        gain *= AudioMixer::DecibelsToLinear(g->volumeDecibels_);
    return gain;
}

}  // namespace platform
