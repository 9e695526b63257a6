#pragma once
#include "platform/core/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A sound file under resources/ (WAV or Ogg Vorbis), loaded by name: "audio/step_01" reads audio/step_01.wav or
// audio/step_01.ogg. Only the header is read here; the device backend decodes the samples when it first plays
// the clip, and streams long clips from the file instead.
class AudioClip final : public DataAsset {
public:
    // Clips longer than this are streamed from their file (music).
    static constexpr float STREAM_ABOVE_SECONDS = 10.0f;

    // Reads a clip's header; null with the reason in error when the file is missing or not a sound we read.
    static std::unique_ptr<AudioClip> FromFile(const std::string& path, std::string* error);
    // Resources::Load<AudioClip>(name); a missing or unreadable clip is logged once and gives null.
    static AudioClip* Load(std::string_view name);

    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    long samples() const { return samples_; }
    bool isStreamed() const { return streamed_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    long samples_ = 0;
    bool streamed_ = false;
};

}  // namespace platform
