/*
 * Builds the groups of an audio mixer and sets their volumes through named parameters. OnLoaded
 * passes the authored settings to AddGroup in list order, and code may call AddGroup directly. The
 * mixer owns its groups, while parent links and the exposed parameter map hold plain pointers to
 * them. SetFloat and GetFloat go through that map to a group's decibels, which DecibelsToLinear
 * turns into gain.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(AudioMixer);

void AudioMixer::OnLoaded() {
    for (const GroupSettings& s : groups) {
        AudioMixerGroup* parent = nullptr;
        if (!s.parent.empty()) {
            // Finds groups added so far and no others, hence the rule that parents come first. A
            // group whose parent is unknown is still added, as a root.
            parent = FindGroup(s.parent);
            if (!parent)
                Log::Error("Audio mixer \"{}\": group \"{}\" names unknown parent \"{}\" (groups list parents first)",
                           Name(), s.name, s.parent);
        }
        AddGroup(s.name, parent, s.exposedVolume, s.volume);
    }
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& groupName, AudioMixerGroup* parent,
                                      const std::string& exposedVolume, float volumeDecibels) {
    if (groupName.empty() || FindGroup(groupName)) {
        Log::Error("Audio mixer \"{}\": a group needs a name of its own (\"{}\")", Name(), groupName);
        return nullptr;
    }
    auto group = std::make_unique<AudioMixerGroup>();
    group->SetName(groupName);
    group->mixer_ = this;
    group->parent_ = parent;
    group->SetVolumeDecibels(volumeDecibels);
    if (!exposedVolume.empty()) {
        // The first group keeps the parameter; the second is still added, but SetFloat can't reach
        // it.
        if (exposed_.contains(exposedVolume))
            Log::Error("Audio mixer \"{}\": parameter \"{}\" is exposed twice", Name(), exposedVolume);
        else
            exposed_[exposedVolume] = group.get();
    }
    // Growing the vector moves the owning pointers, not the groups, so the addresses kept in the
    // map and in child groups stay valid.
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (const auto& g : groups_)
        if (g->Name() == groupName) return g.get();
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        Log::Warning("Audio mixer \"{}\" exposes no parameter \"{}\"", Name(), parameter);
        return false;
    }
    // The group clamps the value, so setting 30 makes GetFloat return 20.
    it->second->SetVolumeDecibels(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = exposed_.find(parameter);
    // An unknown parameter leaves value untouched and logs nothing here.
    if (it == exposed_.end()) return false;
    value = it->second->volumeDecibels();
    return true;
}

float AudioMixer::DecibelsToLinear(float db) {
    // The formula alone would give 0.0001 at -80 dB, so true silence needs this case. Above it,
    // -20 dB gives 0.1.
    if (db <= AudioMixerGroup::MIN_DECIBELS) return 0;
    return std::pow(10.0f, db / 20.0f);
}

}  // namespace platform
