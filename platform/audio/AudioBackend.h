#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class AudioClip;

// One sound being heard: a source's clip or one of its one-shots. A new id starts a new voice.
struct AudioVoice {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;  // the final gain: source volume, one-shot scale and the output groups
    float pitch = 1;
    double time = 0;  // seconds into the clip
};

// Where the voices go. The silent backend hears nothing; the sources keep their state all the same.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Once a frame, every voice that should be playing now; voices missing from the list stop.
    virtual void Sync(const std::vector<AudioVoice>& /*voices*/) {}
    virtual const char* Name() const { return "silent"; }
};

}  // namespace platform
