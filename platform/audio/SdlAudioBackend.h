#pragma once
#include "platform/audio/AudioBackend.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

// The sound device through SDL2_mixer. Short clips are decoded once into memory and played on mixer channels;
// streamed clips (music) play through SDL2_mixer's music stream, which reads the file on the audio thread. One
// streamed voice is heard at a time: a newer one takes over. A short clip heard at another pitch plays from a
// resampled copy kept per clip and pitch (in hundredths); streamed clips play at their own pitch.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int CHANNELS = 32;

    // Null (with the reason logged) when no device opens.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Sync(const std::vector<AudioVoice>& voices) override;
    const char* Name() const override { return "SDL2_mixer"; }

    // Voices the device is sounding now.
    int SoundingVoices() const;
    // Bytes of the decoded samples a clip plays from at a pitch; 0 when it has not been played so.
    long DecodedBytes(const AudioClip* clip, float pitch) const;

private:
    SdlAudioBackend();
    struct Sounding {
        int channel = -1;  // -1: the music stream
        float volume = -1;
        bool done = false;  // ended, could not start or was taken over
    };
    void Start(const AudioVoice& voice, Sounding& out);
    void Halt(uint64_t id, const Sounding& s);
    void ApplyVolume(Sounding& s, float volume);
    Mix_Chunk* ChunkFor(const AudioClip* clip);
    Mix_Chunk* ChunkFor(const AudioClip* clip, float pitch);
    _Mix_Music* MusicFor(const AudioClip* clip);

    std::unordered_map<uint64_t, Sounding> sounding_;  // by voice id
    std::vector<uint64_t> channelOwner_;               // voice id per mixer channel
    uint64_t musicOwner_ = 0;
    std::unordered_map<uint64_t, Mix_Chunk*> chunks_;         // by clip instance id; null when it can't be decoded
    std::map<std::pair<uint64_t, int>, Mix_Chunk*> pitched_;  // by clip instance id and pitch in hundredths
    std::unordered_map<uint64_t, _Mix_Music*> music_;
    std::unordered_map<uint64_t, bool> wanted_;
    bool reportedBusy_ = false;
};

}  // namespace platform
