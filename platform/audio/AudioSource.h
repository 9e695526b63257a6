#pragma once
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace platform {

// Plays clips on its object: one clip at a time (Play, Stop, loop, time) and any number of overlapping one-shots.
// Its state advances with the frame's real time whichever backend is heard, so tests read it headless.
class AudioSource final : public Component {
public:
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale = 1;
        double time = 0;
        uint64_t voiceId = 0;
    };

    template <class V>
    void Fields(V& v) {
        v("clip", clip_);
        v("outputAudioMixerGroup", output_);
        v("loop", loop_);
        v("volume", volume_);
        v("pitch", pitch_);
    }

    AudioClip* clip() const { return clip_.Get(); }
    // A new clip stops the one playing (one-shots go on).
    void SetClip(AudioClip* clip);
    AudioMixerGroup* outputAudioMixerGroup() const { return output_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    // True while the clip or a one-shot plays.
    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Plays the clip from the start (or from SetTime's position when stopped); nothing without a clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Plays a clip once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);

    bool isClipPlaying() const { return playing_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // Gain of the source's output: its volume times its groups' volumes.
    float OutputVolume() const;

    // Engine use: moves the playing clip and one-shots on by dt seconds, ending what has run out.
    void Advance(double dt);
    void CollectVoices(std::vector<AudioVoice>& out) const;

    void OnEnable() override;
    void OnDisable() override;
    ~AudioSource() override;

private:
    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> output_;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    bool playing_ = false;
    double time_ = 0;
    uint64_t voiceId_ = 0;
    std::vector<OneShot> oneShots_;
    bool registered_ = false;
};

}  // namespace platform
