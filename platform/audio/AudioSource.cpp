/*
 * Keeps the playing state of a sound source: one main clip and a list of one-shots, each with its
 * own time and voice id. Enabling registers the source with the AudioSystem, and disabling stops
 * its sounds and removes it. Advance moves the times on and drops what has ended, and
 * CollectVoices turns what is left into voices for the backend.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(AudioSource);

void AudioSource::SetClip(AudioClip* clip) {
    Resources::CheckNotFreed(clip, "AudioSource::SetClip");
    // Setting the same clip again leaves it playing where it is.
    if (clip == clip_.Get()) return;
    playing_ = false;
    time_ = 0;
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0;
    // Without a clip the length is 0, so the position becomes 0; set the clip before the time.
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Can't play a disabled audio source on \"{}\"", gameObject()->Name());
        return;
    }
    if (!clip_) return;
    if (playing_) time_ = 0;
    playing_ = true;
    // A fresh id on each call makes the backend start a new voice, even when the same clip is
    // restarted.
    voiceId_ = AudioSystem::NextVoiceId();
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip) return;
    Resources::CheckNotFreed(clip, "AudioSource::PlayOneShot");
    if (!isActiveAndEnabled()) {
        Log::Warning("Can't play a disabled audio source on \"{}\"", gameObject()->Name());
        return;
    }
    oneShots_.push_back({clip, volumeScale, 0, AudioSystem::NextVoiceId()});
}

float AudioSource::OutputVolume() const {
    return volume_ * (output_ ? output_->EffectiveVolume() : 1.0f);
}

void AudioSource::Advance(double dt) {
    // A negative pitch counts as 0, so time stands still and never runs backwards. At pitch 2, a
    // dt of 0.5 moves 1 second through the clip.
    const double step = dt * std::max(pitch_, 0.0f);
    if (playing_) {
        const double length = clip_ ? clip_->length() : 0;
        time_ += step;
        if (!clip_) {
            Stop();
        } else if (time_ >= length) {
            if (loop_ && length > 0) {
                // The overshoot carries into the next round: 3.2 in a 3-second clip becomes 0.2.
                // The length check above keeps fmod from dividing by zero.
                time_ = std::fmod(time_, length);
            } else if (!loop_) {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (OneShot& shot : oneShots_)
        shot.time += step;
    // One-shots whose clip is gone are dropped along with those that have run out.
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.clip || s.time >= s.clip->length(); });
}

void AudioSource::CollectVoices(std::vector<AudioVoice>& out) const {
    // The groups' volumes are read at each collection, so a mixer change also reaches sounds
    // already playing.
    const float gain = OutputVolume();
    if (playing_ && clip_) out.push_back({voiceId_, clip_.Get(), loop_, gain, pitch_, time_});
    for (const OneShot& s : oneShots_)
        if (s.clip) out.push_back({s.voiceId, s.clip.Get(), false, gain * s.volumeScale, pitch_, s.time});
}

void AudioSource::OnEnable() {
    AudioSystem::Get().Add(this);
    registered_ = true;
}

void AudioSource::OnDisable() {
    Stop();
    // There may be no current engine or audio system when this runs, so both are checked before
    // removal.
    if (auto* system = Engine::CurrentOrNull() ? Engine::Current().GetSystem<AudioSystem>() : nullptr)
        system->Remove(this);
    registered_ = false;
}

AudioSource::~AudioSource() {
    // OnDisable clears the flag, so this removes only a source destroyed while still registered,
    // whose pointer the system would otherwise keep.
    if (!registered_) return;
    if (auto* system = Engine::CurrentOrNull() ? Engine::Current().GetSystem<AudioSystem>() : nullptr)
        system->Remove(this);
}

}  // namespace platform
