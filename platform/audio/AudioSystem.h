#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {

class AudioSource;

// Moves every enabled audio source on with the frame's real time and hands the voices to the backend: the sound
// device (SDL2_mixer) when the app asks for it, else the silent backend. Each voice that starts audible is logged
// at info level with its clip, whichever backend hears it.
class AudioSystem final : public EngineSystem {
public:
    // Process-wide choice for audio systems made from now on; off by default (headless, tests).
    static void SetUseDevice(bool on);
    static bool UsesDevice();

    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    // The current engine's audio system, made on first use.
    static AudioSystem& Get();

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    const std::vector<AudioSource*>& Sources() const { return sources_; }
    AudioBackend& Backend() { return *backend_; }
    static uint64_t NextVoiceId();

    void OnInput() override;
    void OnEndOfFrame() override;
    SystemOrder Order() const override { return SystemOrder::Audio; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioVoice> voices_;
    std::unordered_set<uint64_t> heard_;  // the voice ids of the last frame
    std::unordered_set<uint64_t> nowHeard_;
};

}  // namespace platform
