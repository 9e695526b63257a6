/*
 * Describes sound events as data for a receiver to play. An event names its channel, groups its
 * clips into sets and lists the events it holds back for a while. The tables after the enums pair
 * the enumerators with their text names.
 */
#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Resources.h"
#include "ui/sound/SoundChannelConfig.h"

#include <utility>
#include <vector>

// OneShot sets sound over the source's own clip; Default sets take the place of that clip and
// follow OrderType.
enum class ClipSetPlayType { Default = 0, OneShot = 10 };
// Start plays once, Loop then repeats until the event is stopped or replaced, and Ending is played
// by Stop.
enum class ClipSetOrderType { Start = 0, Loop = 10, Ending = 20 };
// Sequence goes through the clips in turn and wraps; each receiver channel keeps its own count.
enum class ClipSelectionType { Random = 0, Sequence = 10 };

// A new enumerator needs its pair in this table as well, or it has no name.
template <>
struct platform::EnumNames<ClipSetPlayType> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, ClipSetPlayType> values[] = {{"Default", ClipSetPlayType::Default},
                                                                            {"OneShot", ClipSetPlayType::OneShot}};
};
template <>
struct platform::EnumNames<ClipSetOrderType> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, ClipSetOrderType> values[] = {
        {"Start", ClipSetOrderType::Start}, {"Loop", ClipSetOrderType::Loop}, {"Ending", ClipSetOrderType::Ending}};
};
template <>
struct platform::EnumNames<ClipSelectionType> {
    static constexpr bool defined = true;
    static inline const std::pair<const char*, ClipSelectionType> values[] = {
        {"Random", ClipSelectionType::Random}, {"Sequence", ClipSelectionType::Sequence}};
};

// A sound event: which clips to play, in which order, how to pick among them and which events it locks out.
class SoundEventConfig : public platform::DataAsset {
public:
    // Channel controllers keep sequence counts by the address of a set, so sets have to stay in
    // place for a sequence to go on.
    struct ClipSet {
        ClipSetPlayType PlayType = ClipSetPlayType::Default;
        ClipSetOrderType OrderType = ClipSetOrderType::Start;  // Default sets only
        float VolumeScale = 1;
        ::ClipSelectionType ClipSelectionType = ::ClipSelectionType::Random;
        std::vector<platform::AudioClip*> Clips;  // a missing clip reads as null and plays nothing

        template <class V>
        void Fields(V& v) {
            v("PlayType", PlayType);
            v("OrderType", OrderType);
            v("VolumeScale", VolumeScale);
            v("ClipSelectionType", ClipSelectionType);
            v("Clips", Clips);
        }
    };

    struct LockRule {
        // May be the event itself, which sets a least time between two plays; a null entry is
        // skipped.
        SoundEventConfig* EventToLock = nullptr;
        float LockTime = 0;  // seconds of real time

        template <class V>
        void Fields(V& v) {
            v("EventToLock", EventToLock);
            v("LockTime", LockTime);
        }
    };

    SoundChannelConfig* SoundChannel = nullptr;  // none: the receiver's default channel
    std::vector<ClipSet> ClipSets;
    std::vector<LockRule> LockRules;

    template <class V>
    void Fields(V& v) {
        v("SoundChannel", SoundChannel);
        v("ClipSets", ClipSets);
        v("LockRules", LockRules);
    }
};
