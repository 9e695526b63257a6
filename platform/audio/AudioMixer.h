#pragma once
#include "platform/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A tree of output groups with volumes in decibels, some exposed as named parameters ("MusicVolume",
// "SfxVolume") that game code sets. Authored as a data asset:
//   {"type": "AudioMixer", "fields": {"groups": [{"name": "Master"},
//     {"name": "Music", "parent": "Master", "exposedVolume": "MusicVolume"}]}}
class AudioMixer final : public DataAsset {
public:
    struct GroupSettings {
        std::string name;
        std::string parent;         // a group listed earlier; empty for a root
        float volume = 0;           // decibels
        std::string exposedVolume;  // parameter name of the group's volume; empty when not exposed
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("parent", parent);
            v("volume", volume);
            v("exposedVolume", exposedVolume);
        }
    };
    std::vector<GroupSettings> groups;

    template <class V>
    void Fields(V& v) {
        v("groups", groups);
    }
    void OnLoaded() override;

    // Adds a group (code-made mixers); null with an error when the name is taken.
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr,
                              const std::string& exposedVolume = "", float volumeDecibels = 0);
    AudioMixerGroup* FindGroup(std::string_view name) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return groups_; }

    // Exposed parameters, in decibels; false (and a warning) for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // -80 dB and below is silence (0); 0 dB is 1.
    static float DecibelsToLinear(float db);

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace platform
