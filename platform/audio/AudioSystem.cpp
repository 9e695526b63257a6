/*
 * Each frame moves the registered sources on, then gathers their voices into one list that the
 * backend matches its playback to. A voice is known by its id, and the ids of the frame before
 * tell which voices are new and worth logging. The process-wide device flag is read when a system
 * is constructed, so it has to be set before the first Get.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {
namespace {

bool g_useDevice = false;
uint64_t g_lastVoiceId = 0;

std::unique_ptr<AudioBackend> MakeBackend() {
    if (g_useDevice) {
        if (auto device = SdlAudioBackend::Open()) return device;
        Log::Warning("No sound device could be opened: audio stays silent");
    }
    return std::make_unique<AudioBackend>();
}

}  // namespace

void AudioSystem::SetUseDevice(bool on) {
    g_useDevice = on;
}
bool AudioSystem::UsesDevice() {
    return g_useDevice;
}

AudioSystem::AudioSystem() : AudioSystem(MakeBackend()) {}
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    // Sync and Backend() dereference the backend unchecked, so a null one is replaced by the
    // silent backend.
    if (!backend_) backend_ = std::make_unique<AudioBackend>();
}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void AudioSystem::Remove(AudioSource* source) {
    std::erase(sources_, source);
}

uint64_t AudioSystem::NextVoiceId() {
    return ++g_lastVoiceId;
}

void AudioSystem::OnInput() {
    const double dt = Time::unscaledDeltaTime();
    for (AudioSource* s : sources_)
        s->Advance(dt);
}

void AudioSystem::OnEndOfFrame() {
    voices_.clear();
    for (const AudioSource* s : sources_)
        s->CollectVoices(voices_);
    nowHeard_.clear();
    for (const AudioVoice& v : voices_) {
        // Silent voices are recorded too, so one that begins at volume 0 and fades in is not
        // logged later.
        nowHeard_.insert(v.id);
        if (!heard_.contains(v.id) && v.clip && v.volume > 0)
            Log::Info("Sound \"{}\" starts at volume {:.2f}, pitch {:.2f}", v.clip->Name(), v.volume, v.pitch);
    }
    heard_.swap(nowHeard_);
    backend_->Sync(voices_);
}

}  // namespace platform
