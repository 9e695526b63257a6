/*
 * Turns sound events into playing clips. A receiver sends each event to the controller of its
 * sound channel, which keeps the running routine, the active event, the lock times and the
 * sequence counters for one source. Play checks the locks and starts a routine that fires the
 * one-shots, plays a Start clip, waits for its length and leaves a Loop clip running; Stop puts an
 * Ending clip in its place. A new event on a channel ends the routine of the one before, while
 * other channels play on.
 */
#include "ui/sound/SoundEventReceiver.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/SoundGlobalConfig.h"

BLOCKYARD_REGISTER(SoundEventReceiver);

using platform::AudioClip;
using ClipSet = SoundEventConfig::ClipSet;

namespace {

// The first Default set of that order that has clips.
const ClipSet* FirstDefaultSet(const SoundEventConfig& soundEvent, ClipSetOrderType order) {
    for (const ClipSet& set : soundEvent.ClipSets)
        if (set.PlayType == ClipSetPlayType::Default && set.OrderType == order && !set.Clips.empty()) return &set;
    return nullptr;
}

}  // namespace

// ---- channel ----

SoundEventReceiver::ChannelController::ChannelController(SoundEventReceiver* receiver, platform::AudioSource* source)
    : receiver_(receiver), source_(source) {}

bool SoundEventReceiver::ChannelController::Play(SoundEventConfig* soundEvent) {
    const double now = platform::Time::unscaledTimeAsDouble();
    // A locked event returns before anything is touched, so the sound already running on the
    // channel goes on.
    if (auto it = lockTimes_.find(soundEvent); it != lockTimes_.end() && it->second > now) return false;
    receiver_->StopRoutine(soundEventCroutine_);
    soundEventCroutine_ = receiver_->StartRoutine(EventRoutine(soundEvent));
    // Set after the check, so an event that locks itself still plays now: played at 10 s with a
    // LockTime of 0.5, it is refused until 10.5 s. The locks sit in this channel's map and hold
    // back plays on this channel.
    for (const SoundEventConfig::LockRule& rule : soundEvent->LockRules)
        if (rule.EventToLock) lockTimes_[rule.EventToLock] = now + rule.LockTime;
    return true;
}

platform::Routine SoundEventReceiver::ChannelController::EventRoutine(SoundEventConfig* soundEvent) {
    if (soundEvent->ClipSets.empty()) {
        activeSoundEvent_ = nullptr;
        co_return;
    }
    activeSoundEvent_ = soundEvent;
    platform::AudioSource* source = source_.Get();
    if (!source) {
        activeSoundEvent_ = nullptr;
        co_return;
    }
    // All one-shot sets with clips sound together, whereas just the first Default set with clips
    // is used for each order.
    for (const ClipSet& set : soundEvent->ClipSets)
        if (set.PlayType == ClipSetPlayType::OneShot && !set.Clips.empty())
            source->PlayOneShot(GetClip(set), set.VolumeScale);
    // An event of one-shots alone leaves the clip empty, so it does not stay active and a later
    // Stop passes it over.
    source->SetClip(nullptr);

    if (const ClipSet* start = FirstDefaultSet(*soundEvent, ClipSetOrderType::Start)) {
        PlayOnSource(*start, false);
        // Waits in real time, whatever the game's time scale. A null or zero-length Start clip
        // leads straight on to the loop.
        if (AudioClip* clip = source->clip(); clip && clip->length() > 0)
            co_await platform::RealSeconds{clip->length()};
    }
    // The source may have been destroyed during the wait, so it is fetched and checked again.
    source = source_.Get();
    if (!source) {
        activeSoundEvent_ = nullptr;
        co_return;
    }
    // Without this the Start clip would remain on the source, and an event with no loop would
    // still count as active below.
    source->SetClip(nullptr);
    if (const ClipSet* loop = FirstDefaultSet(*soundEvent, ClipSetOrderType::Loop)) PlayOnSource(*loop, true);
    // With a loop clip in place the event stays active after the routine has ended, which is how
    // Stop can still find it.
    if (!source->clip()) activeSoundEvent_ = nullptr;
}

// The source must exist: the routine and Stop both check it before calling.
void SoundEventReceiver::ChannelController::PlayOnSource(const ClipSet& clipSet, bool loop) {
    platform::AudioSource* source = source_.Get();
    source->SetLoop(loop);
    source->SetVolume(clipSet.VolumeScale);
    source->SetClip(GetClip(clipSet));
    source->Play();
}

void SoundEventReceiver::ChannelController::Stop(SoundEventConfig* soundEvent) {
    // An event that another has replaced on the channel is no longer active, so a late Stop for it
    // leaves the newer sound alone.
    if (!soundEvent || soundEvent != activeSoundEvent_) return;
    if (platform::AudioSource* source = source_.Get()) {
        source->SetClip(nullptr);
        if (const ClipSet* ending = FirstDefaultSet(*activeSoundEvent_, ClipSetOrderType::Ending))
            PlayOnSource(*ending, false);
    }
    // Ends a pending Start wait; otherwise the routine would wake up, clear the Ending clip and
    // begin the loop.
    receiver_->StopRoutine(soundEventCroutine_);
    // Cleared last because the Ending set is looked up through it; the Ending clip then plays with
    // no active event.
    activeSoundEvent_ = nullptr;
}

void SoundEventReceiver::ChannelController::Reset(SoundEventConfig* soundEvent) {
    // The counters are keyed by the address of the set; with them erased, the next Sequence pick
    // is clip 0 again.
    for (const ClipSet& set : soundEvent->ClipSets)
        sequenceCounters_.erase(&set);
}

bool SoundEventReceiver::ChannelController::IsPlaying() const {
    const platform::AudioSource* source = source_.Get();
    // The clip test leaves out one-shots, which sound without being the source's clip.
    return source && source->clip() && source->isPlaying();
}

AudioClip* SoundEventReceiver::ChannelController::GetClip(const ClipSet& clipSet) {
    const int count = static_cast<int>(clipSet.Clips.size());
    if (count == 0) return nullptr;
    switch (clipSet.ClipSelectionType) {
        case ClipSelectionType::Random:
            return clipSet.Clips[platform::Random::Range(0, count)];
        case ClipSelectionType::Sequence: {
            // The first use gives 0 and later ones count up: with 3 clips the picks are 0, 1, 2,
            // 0.
            auto [it, first] = sequenceCounters_.try_emplace(&clipSet, 0);
            if (!first) ++it->second;
            return clipSet.Clips[it->second % count];
        }
    }
    return nullptr;
}

// ---- receiver ----

void SoundEventReceiver::Awake() {
    Init();
}

// Takes effect once, from Awake or from the first Play, whichever comes first.
void SoundEventReceiver::Init() {
    if (inited_) return;
    inited_ = true;
    if (!defaultChannelAudioSource) defaultChannelAudioSource = AddSfxSource();
    defaultChannel_ = std::make_unique<ChannelController>(this, defaultChannelAudioSource.Get());
    // Entries lacking a channel or a source are passed over; such a channel gets its own source on
    // first use. For a channel listed twice the later entry wins.
    for (const ChannelAudioSource& entry : channelAudioSources)
        if (entry.SoundChannel && entry.AudioSource)
            channels_[entry.SoundChannel] = std::make_unique<ChannelController>(this, entry.AudioSource.Get());
}

platform::AudioSource* SoundEventReceiver::AddSfxSource() {
    auto* source = gameObject()->AddComponent<platform::AudioSource>();
    if (::SoundGlobalConfig* config = AudioController::SoundGlobalConfig())
        source->SetOutputAudioMixerGroup(config->SfxAudioMixerGroup);
    return source;
}

SoundEventReceiver::ChannelController* SoundEventReceiver::GetChanelFor(SoundEventConfig* soundEvent) {
    if (!soundEvent->SoundChannel) return defaultChannel_.get();
    // The lookup inserts an empty slot that is filled right away, so the loops over the channels
    // can do without a null check.
    auto& slot = channels_[soundEvent->SoundChannel];
    if (!slot) slot = std::make_unique<ChannelController>(this, AddSfxSource());
    return slot.get();
}

// Looks up without creating: null for a channel that has no controller so far.
SoundEventReceiver::ChannelController* SoundEventReceiver::Channel(SoundChannelConfig* channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? nullptr : it->second.get();
}

void SoundEventReceiver::Play(SoundEventConfig* soundEvent) {
    if (!soundEvent) return;
    // A routine can't run on an inactive receiver, nor its sources play.
    if (!isActiveAndEnabled()) return;
    Init();
    // An event refused by a lock is not recorded, so lastPlayed_ keeps the earlier one.
    if (GetChanelFor(soundEvent)->Play(soundEvent)) lastPlayed_ = soundEvent;
}

void SoundEventReceiver::Stop(SoundEventConfig* soundEvent) {
    if (!soundEvent) return;
    if (soundEvent == lastPlayed_) lastPlayed_ = nullptr;
    if (ChannelController* channel = GetChanelFor(soundEvent)) channel->Stop(soundEvent);
}

void SoundEventReceiver::Reset(SoundEventConfig* soundEvent) {
    if (!soundEvent) return;
    if (ChannelController* channel = GetChanelFor(soundEvent)) channel->Reset(soundEvent);
}

// Asks about the active event, not about audible sound: true during the Start clip and the loop,
// false once Stop has begun the Ending clip.
bool SoundEventReceiver::IsPlay(SoundEventConfig* soundEvent) const {
    if (!soundEvent) return false;
    if (defaultChannel_ && defaultChannel_->ActiveSoundEvent() == soundEvent) return true;
    for (const auto& [channel, controller] : channels_)
        if (controller->ActiveSoundEvent() == soundEvent) return true;
    return false;
}

// Asks about the sources' clips instead: an Ending clip counts here although no event is active.
bool SoundEventReceiver::IsPlaying() const {
    if (defaultChannel_ && defaultChannel_->IsPlaying()) return true;
    for (const auto& [channel, controller] : channels_)
        if (controller->IsPlaying()) return true;
    return false;
}
