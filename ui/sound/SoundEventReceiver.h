#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "ui/sound/SoundEventConfig.h"

#include <map>
#include <memory>
#include <vector>

class SoundChannelConfig;

// Plays sound events on its channels: one audio source per channel, the default channel for events without one.
class SoundEventReceiver : public platform::Component {
public:
    struct ChannelAudioSource {
        SoundChannelConfig* SoundChannel = nullptr;
        platform::Ref<platform::AudioSource> AudioSource;

        template <class V>
        void Fields(V& v) {
            v("SoundChannel", SoundChannel);
            v("AudioSource", AudioSource);
        }
    };

    // One channel of a receiver: its source, its locks, its sequence counters and the event it is playing.
    class ChannelController {
    public:
        ChannelController(SoundEventReceiver* receiver, platform::AudioSource* source);
        ChannelController(const ChannelController&) = delete;
        ChannelController& operator=(const ChannelController&) = delete;

        // False when a lock keeps the event out.
        bool Play(SoundEventConfig* soundEvent);
        void Stop(SoundEventConfig* soundEvent);
        void Reset(SoundEventConfig* soundEvent);
        bool IsPlaying() const;
        platform::AudioSource* AudioSource() const { return source_.Get(); }
        SoundEventConfig* ActiveSoundEvent() const { return activeSoundEvent_; }

    private:
        platform::Routine EventRoutine(SoundEventConfig* soundEvent);
        platform::AudioClip* GetClip(const SoundEventConfig::ClipSet& clipSet);
        void PlayOnSource(const SoundEventConfig::ClipSet& clipSet, bool loop);

        SoundEventReceiver* receiver_;
        platform::Ref<platform::AudioSource> source_;
        std::map<const SoundEventConfig*, double> lockTimes_;
        std::map<const SoundEventConfig::ClipSet*, int> sequenceCounters_;
        SoundEventConfig* activeSoundEvent_ = nullptr;
        platform::RoutineHandle soundEventCroutine_;
    };

    platform::Ref<platform::AudioSource> defaultChannelAudioSource;
    std::vector<ChannelAudioSource> channelAudioSources;

    template <class V>
    void Fields(V& v) {
        v("defaultChannelAudioSource", defaultChannelAudioSource);
        v("channelAudioSources", channelAudioSources);
    }

    void Awake() override;

    // Empty events are ignored by all four.
    void Play(SoundEventConfig* soundEvent);
    void Stop(SoundEventConfig* soundEvent);
    // Sequence selection of the event's clip sets starts again at the first clip.
    void Reset(SoundEventConfig* soundEvent);
    // The event is what the default or a named channel plays as its start or loop.
    bool IsPlay(SoundEventConfig* soundEvent) const;
    // Some channel's source has a clip and plays.
    bool IsPlaying() const;

    // The last event Play took (not locked out); cleared when that event is stopped.
    SoundEventConfig* Active() const { return lastPlayed_; }
    ChannelController* DefaultChannel() const { return defaultChannel_.get(); }
    // The controller of a named channel, if the receiver has made it.
    ChannelController* Channel(SoundChannelConfig* channel) const;

private:
    void Init();
    ChannelController* GetChanelFor(SoundEventConfig* soundEvent);
    platform::AudioSource* AddSfxSource();

    std::unique_ptr<ChannelController> defaultChannel_;
    std::map<const SoundChannelConfig*, std::unique_ptr<ChannelController>> channels_;
    bool inited_ = false;
    SoundEventConfig* lastPlayed_ = nullptr;
};
