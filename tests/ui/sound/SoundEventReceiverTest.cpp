/*
 * Checks how a SoundEventReceiver turns event configs into playback on audio sources, covering
 * clip sets, channels, locks and missing assets. The fixture writes clips, a mixer and configs
 * into scoped resource folders; Event adds an event as JSON and loads it, and the tests hand it to
 * Play, Stop or Reset and read the source behind its channel. Play acts on the source at once,
 * while a loop that follows a start clip, or the end of a lock, needs time to pass through Frames.
 * The active event, the sequence counters and the locks belong to a channel, and an event that
 * names no channel uses the receiver's default one.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "ui/sound/AudioController.h"
#include "ui/sound/SoundChannelConfig.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/sound/SoundGlobalConfig.h"

#include <set>
#include <string>
#include <vector>

using platform::AudioClip;
using platform::AudioSource;
using platform::Resources;

namespace {

// Clips a, b, c (0.1 s), start (2 s), loop (1 s) and end (0.5 s), a mixer with an Sfx group named by the global
// config, a receiver on an active object and frames of 0.1 s of real time.
class SoundEventReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
                 {"a", 0.1}, {"b", 0.1}, {"c", 0.1}, {"start", 2}, {"loop", 1}, {"end", 0.5}}) {
            auto bytes = audiotest::WavBytes(seconds);
            folders.resources.Write("audio/" + name + ".wav", std::string(bytes.begin(), bytes.end()));
        }
        folders.resources.Write("audio/Mixer.json", R"({"type": "AudioMixer", "fields": {"groups": [
            {"name": "Master"}, {"name": "Sfx", "parent": "Master", "exposedVolume": "SfxVolume"}]}})");
        folders.resources.Write(
            "SoundGlobalConfig.json",
            R"({"type": "SoundGlobalConfig", "fields": {"SfxAudioMixerGroup": "audio/Mixer/Sfx"}})");
        folders.resources.Write("Channels/A.json", R"({"type": "SoundChannelConfig"})");
        folders.resources.Write("Channels/B.json", R"({"type": "SoundChannelConfig"})");
        // The files above have to exist by now: adding the receiver to an active object already
        // looks up the global config and takes the mixer group from it. Speaker has no source of
        // its own, so the receiver also makes its default one here, ready to be read on the next
        // line.
        receiver = platform::GameObject::Create("Speaker")->AddComponent<SoundEventReceiver>();
        source = receiver->defaultChannelAudioSource.Get();
    }

    // An event asset of that name with these fields.
    SoundEventConfig* Event(const std::string& name, const std::string& fields) {
        // Fields left out of the JSON keep their defaults. For a clip set these are a normal clip
        // rather than a one-shot, played as the start, with the clip picked at random.
        folders.resources.Write("Sounds/" + name + ".json",
                                R"({"type": "SoundEventConfig", "fields": )" + fields + "}");
        SoundEventConfig* e = Resources::Load<SoundEventConfig>("Sounds/" + name);
        // This check does not end the test, so a failed load still returns null to the caller.
        EXPECT_TRUE(e) << name;
        return e;
    }
    static AudioClip* Clip(const std::string& name) { return AudioClip::Load("audio/" + name); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.1);
    }

    // Declared before the engine, so the folders exist when the engine starts and are removed only
    // after it has been destroyed.
    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
    SoundEventReceiver* receiver = nullptr;
    AudioSource* source = nullptr;
};

// Each case plays one event on a reset source, compares the source, then stops the event and
// compares again. No frame passes in between, so what is seen is the direct effect of the two
// calls.
TEST_F(SoundEventReceiverTest, ClipSetsPlayByTypeAndOrder) {
    struct Case {
        const char* what;
        std::string fields;
        // after Play
        const char* clip;  // "" for none
        // The source's own loop flag and volume. One-shots carry their scale themselves, so a case
        // with nothing but one-shots leaves both as the reset set them.
        bool loop;
        float volume;
        size_t oneShots;
        bool active;
        // after Stop
        const char* clipAfterStop;
        // Stopping without an ending set clears the clip but leaves loop and volume as Play set
        // them, so a stopped loop still reads true here. An ending clip sets both anew, as with
        // false and 0.3 in the third case.
        bool loopAfterStop;
        float volumeAfterStop;
    };
    // PlayType is accepted as a name or as a number: the set with 10 adds the second one-shot of
    // its case. An event is active only if Play started a clip on the source, so one-shots alone,
    // or an ending alone, leave it inactive, and Stop then has no ending to play.
    const Case cases[] = {
        {"start", R"({"ClipSets": [{"VolumeScale": 0.5, "Clips": ["audio/a"]}]})", "a", false, 0.5f, 0, true, "", false,
         0.5f},
        {"loop", R"({"ClipSets": [{"OrderType": "Loop", "VolumeScale": 0.7, "Clips": ["audio/loop"]}]})", "loop", true,
         0.7f, 0, true, "", true, 0.7f},
        {"loop, ending on stop",
         R"({"ClipSets": [{"OrderType": "Loop", "Clips": ["audio/loop"]},
                          {"OrderType": "Ending", "VolumeScale": 0.3, "Clips": ["audio/end"]}]})",
         "loop", true, 1, 0, true, "end", false, 0.3f},
        {"one-shots only, every set in order",
         R"({"ClipSets": [{"PlayType": "OneShot", "VolumeScale": 0.4, "Clips": ["audio/a"]},
                          {"PlayType": 10, "Clips": ["audio/b"]}]})",
         "", false, 1, 2, false, "", false, 1},
        {"only the first start set; a set without clips is skipped",
         R"({"ClipSets": [{"Clips": []}, {"Clips": ["audio/b"]}, {"Clips": ["audio/c"]}]})", "b", false, 1, 0, true, "",
         false, 1},
        {"ending alone plays only on stop of an active event",
         R"({"ClipSets": [{"OrderType": "Ending", "Clips": ["audio/end"]}]})", "", false, 1, 0, false, "", false, 1},
        {"no clip sets", R"({"ClipSets": []})", "", false, 1, 0, false, "", false, 1},
        {"no field at all", "{}", "", false, 1, 0, false, "", false, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Without this reset a case would inherit from the one before: the volume of 0.3 left by
        // the ending clip would show up in the one-shot case, which expects 1, and its two
        // one-shots would be counted in the case after it.
        source->Stop();
        source->SetClip(nullptr);
        source->SetLoop(false);
        source->SetVolume(1);
        // The counter gives each case an asset name of its own, so no case loads the event of
        // another.
        SoundEventConfig* e = Event("case" + std::to_string(n++), c.fields);
        receiver->Play(e);
        auto clipName = [](AudioSource* s) { return s->clip() ? s->clip()->path() : std::string(); };
        auto expected = [](const char* name) { return *name ? Clip(name)->path() : std::string(); };
        EXPECT_EQ(clipName(source), expected(c.clip)) << c.what;
        // A name of "" starts with the terminating zero, so this expects a playing clip exactly
        // when the case names one.
        EXPECT_EQ(source->isClipPlaying(), *c.clip != 0) << c.what;
        EXPECT_EQ(source->loop(), c.loop) << c.what;
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.what;
        EXPECT_EQ(source->oneShots().size(), c.oneShots) << c.what;
        EXPECT_EQ(receiver->IsPlay(e), c.active) << c.what;

        receiver->Stop(e);
        EXPECT_EQ(clipName(source), expected(c.clipAfterStop)) << c.what;
        EXPECT_EQ(source->isClipPlaying(), *c.clipAfterStop != 0) << c.what;
        EXPECT_EQ(source->loop(), c.loopAfterStop) << c.what;
        EXPECT_FLOAT_EQ(source->volume(), c.volumeAfterStop) << c.what;
        // Holds even while an ending clip is still sounding: the event stops being active as soon
        // as Stop is called.
        EXPECT_FALSE(receiver->IsPlay(e)) << c.what;
    }
}

TEST_F(SoundEventReceiverTest, OneShotsOverlapAndAnEventWithoutSetsLeavesTheSourceAlone) {
    SoundEventConfig* shot = Event("Shot", R"({"ClipSets": [{"PlayType": "OneShot", "VolumeScale": 0.25,
                                                            "Clips": ["audio/a"]}]})");
    SoundEventConfig* looping = Event("Looping", R"({"ClipSets": [{"OrderType": "Loop", "Clips": ["audio/loop"]}]})");
    SoundEventConfig* empty = Event("Empty", "{}");
    receiver->Play(looping);
    // Playing an event without sets changes only which event is active on the channel. The loop
    // goes on sounding, though neither event counts as playing.
    receiver->Play(empty);
    EXPECT_EQ(source->clip(), Clip("loop")) << "an event without clip sets does not touch the source";
    EXPECT_TRUE(source->isClipPlaying());
    EXPECT_FALSE(receiver->IsPlay(empty));
    EXPECT_FALSE(receiver->IsPlay(looping)) << "but it takes the channel over";

    // Makes the loop the active event again, so that the one-shot event has something to cut. The
    // second shot then joins the first instead of replacing it.
    receiver->Play(looping);
    receiver->Play(shot);
    receiver->Play(shot);
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.25f);
    EXPECT_EQ(source->clip(), nullptr) << "a one-shot event still cuts the channel's loop";
    EXPECT_FALSE(receiver->IsPlaying()) << "one-shots alone are not the channel playing";
    receiver->Stop(looping);
    EXPECT_EQ(source->oneShots().size(), 2u) << "stopping an event that is no longer active does nothing";
}

TEST_F(SoundEventReceiverTest, StartClipRunsOnRealTimeThenTheLoopFollows) {
    // The loop set is listed first and still plays second: OrderType decides the sequence, not the
    // place in the list.
    SoundEventConfig* e = Event("StartLoop", R"({"ClipSets": [
        {"OrderType": "Loop", "VolumeScale": 0.6, "Clips": ["audio/loop"]},
        {"OrderType": "Start", "Clips": ["audio/start"]}]})");
    platform::Time::SetTimeScale(0);
    receiver->Play(e);
    EXPECT_TRUE(receiver->IsPlay(e));
    EXPECT_TRUE(receiver->IsPlaying());
    EXPECT_EQ(source->clip(), Clip("start"));
    EXPECT_FALSE(source->loop());
    // The start clip lasts 2 s. After 19 frames, 1.9 s, it must still be there, and after 21
    // frames, 2.1 s, the loop must have taken over. The frame that falls right on 2 s is not
    // checked, as rounding could put it on either side.
    Frames(19);
    EXPECT_EQ(source->clip(), Clip("start"));
    EXPECT_TRUE(receiver->IsPlay(e));
    Frames(2);
    EXPECT_EQ(source->clip(), Clip("loop")) << "the wait runs on real time while the game is paused";
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    // Three seconds are three rounds of the 1 s loop, so the event must stay active past the end
    // of its clip.
    Frames(30);
    EXPECT_TRUE(receiver->IsPlay(e));
    EXPECT_TRUE(source->isClipPlaying());

    // A start-only event is active until its start clip has run.
    SoundEventConfig* once = Event("Once", R"({"ClipSets": [{"Clips": ["audio/end"]}]})");
    receiver->Play(once);
    EXPECT_TRUE(receiver->IsPlay(once));
    // The end clip lasts 0.5 s, and six frames are 0.6 s. The time scale is still 0, so this wait
    // runs on real time as well.
    Frames(6);
    EXPECT_FALSE(receiver->IsPlay(once));
    EXPECT_FALSE(receiver->IsPlaying());
}

TEST_F(SoundEventReceiverTest, SequencePicksInTurnAndResetStartsAgain) {
    SoundEventConfig* e = Event("Seq", R"({"ClipSets": [{"ClipSelectionType": "Sequence",
                                                        "Clips": ["audio/a", "audio/b", "audio/c"]}]})");
    std::vector<AudioClip*> heard;
    // No frame runs between the calls, so each Play replaces a clip that has just begun. The
    // counter moves per call and not per finished clip, and the fourth call wraps round to a.
    for (int i = 0; i < 4; ++i) {
        receiver->Play(e);
        heard.push_back(source->clip());
    }
    EXPECT_EQ(heard, (std::vector<AudioClip*>{Clip("a"), Clip("b"), Clip("c"), Clip("a")}));
    // After four plays the next clip would be b, so hearing a shows that the counter was cleared.
    receiver->Reset(e);
    receiver->Play(e);
    EXPECT_EQ(source->clip(), Clip("a"));

    // The counter belongs to the channel: another receiver starts at the first clip.
    auto* other = platform::GameObject::Create("Other")->AddComponent<SoundEventReceiver>();
    other->Play(e);
    EXPECT_EQ(other->defaultChannelAudioSource->clip(), Clip("a"));
}

TEST_F(SoundEventReceiverTest, RandomSelectionDrawsFromTheSharedRandom) {
    SoundEventConfig* e = Event("Rnd", R"({"ClipSets": [{"Clips": ["audio/a", "audio/b", "audio/c"]}]})");
    const std::vector<AudioClip*> clips = {Clip("a"), Clip("b"), Clip("c")};
    // The expected picks are drawn first, then the same seed is set again for the receiver. The
    // lists match only if Play takes exactly one Range(0, 3) per call and uses it as it comes,
    // repeats included; one extra draw would shift the rest. The upper bound is exclusive, giving
    // indices 0 to 2.
    platform::Random::Seed(7);
    std::vector<AudioClip*> expected;
    for (int i = 0; i < 12; ++i)
        expected.push_back(clips[platform::Random::Range(0, 3)]);
    platform::Random::Seed(7);
    std::vector<AudioClip*> heard;
    for (int i = 0; i < 12; ++i) {
        receiver->Play(e);
        heard.push_back(source->clip());
    }
    EXPECT_EQ(heard, expected);
    // Guards against a match that proves little, such as both lists holding the same clip
    // throughout.
    EXPECT_EQ(std::set<AudioClip*>(heard.begin(), heard.end()).size(), 3u);
}

TEST_F(SoundEventReceiverTest, EventsShareTheirChannelAndPlaySideBySideOnOthers) {
    SoundEventConfig* x = Event("X", R"({"SoundChannel": "Channels/A",
        "ClipSets": [{"OrderType": "Loop", "Clips": ["audio/loop"]}]})");
    SoundEventConfig* y = Event("Y", R"({"SoundChannel": "Channels/A",
        "ClipSets": [{"Clips": ["audio/a"]}, {"PlayType": "OneShot", "Clips": ["audio/b"]}]})");
    SoundEventConfig* z = Event("Z", R"({"SoundChannel": "Channels/B",
        "ClipSets": [{"OrderType": "Loop", "Clips": ["audio/c"]}]})");
    SoundEventConfig* plain = Event("Plain", R"({"ClipSets": [{"OrderType": "Loop", "Clips": ["audio/end"]}]})");
    auto* channelA = Resources::Load<SoundChannelConfig>("Channels/A");
    auto* channelB = Resources::Load<SoundChannelConfig>("Channels/B");

    // Three loops on three channels: the default one, A and B. None cuts another, and all three
    // events stay active together.
    receiver->Play(plain);
    receiver->Play(x);
    receiver->Play(z);
    // Nothing was set up for A or B, so the receiver adds a source for each to its own object and
    // routes it to the Sfx group, like the default source.
    AudioSource* a = receiver->Channel(channelA)->AudioSource();
    AudioSource* b = receiver->Channel(channelB)->AudioSource();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a != b && a != source && b != source);
    EXPECT_EQ(a->gameObject(), receiver->gameObject());
    EXPECT_EQ(a->outputAudioMixerGroup(), Resources::Load<platform::AudioMixerGroup>("audio/Mixer/Sfx"));
    EXPECT_EQ(source->outputAudioMixerGroup(), a->outputAudioMixerGroup());
    EXPECT_TRUE(receiver->IsPlay(plain) && receiver->IsPlay(x) && receiver->IsPlay(z));

    // On the shared channel y puts its clip in place of x's loop and adds its one-shot on top. The
    // other two channels must not notice.
    receiver->Play(y);
    EXPECT_EQ(a->clip(), Clip("a")) << "y cuts x's loop on their shared channel";
    EXPECT_EQ(a->oneShots().size(), 1u);
    EXPECT_FALSE(receiver->IsPlay(x));
    receiver->Stop(x);
    EXPECT_EQ(a->clip(), Clip("a")) << "x is no longer active there";
    EXPECT_EQ(b->clip(), Clip("c"));
    EXPECT_EQ(source->clip(), Clip("end"));
    EXPECT_TRUE(receiver->IsPlay(z) && receiver->IsPlay(plain));
}

TEST_F(SoundEventReceiverTest, AuthoredChannelSourcesAreUsedAndKeepTheirOutput) {
    auto* go = platform::GameObject::Create("Authored");
    // Kept inactive while the sources are assigned. On an active object the receiver would set
    // itself up inside AddComponent, before these fields are filled, and add a default source as
    // it does in SetUp.
    go->SetActive(false);
    auto* own = go->AddComponent<AudioSource>();
    auto* named = go->AddComponent<AudioSource>();
    auto* authored = go->AddComponent<SoundEventReceiver>();
    authored->defaultChannelAudioSource = own;
    // The second entry has no channel; it must do no harm and bring in no further source.
    authored->channelAudioSources = {{Resources::Load<SoundChannelConfig>("Channels/A"), named}, {nullptr, own}};
    go->SetActive(true);
    SoundEventConfig* x = Event("X", R"({"SoundChannel": "Channels/A", "ClipSets": [{"Clips": ["audio/a"]}]})");
    SoundEventConfig* plain = Event("Plain", R"({"ClipSets": [{"Clips": ["audio/b"]}]})");
    authored->Play(x);
    authored->Play(plain);
    EXPECT_EQ(named->clip(), Clip("a"));
    EXPECT_EQ(own->clip(), Clip("b"));
    // An authored source keeps its output, here none, and is not moved to the Sfx group as the
    // receiver's own sources are.
    EXPECT_EQ(own->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(go->GetComponents<AudioSource>().size(), 2u) << "no source is added";
}

TEST_F(SoundEventReceiverTest, SelfLockIsAMinimumRepeatIntervalOnRealTime) {
    // The event locks itself for 0.25 s whenever it plays. With a call every 0.1 s, those at 0.1
    // and 0.2 s are refused and the one at 0.3 s goes through, so ten calls play four times.
    // Refused calls must not renew the lock, or only the first would ever play.
    SoundEventConfig* step = Event("Step", R"({"ClipSets": [{"PlayType": "OneShot", "Clips": ["audio/a"]},
        {"OrderType": "Loop", "Clips": ["audio/loop"]}],
        "LockRules": [{"EventToLock": "Sounds/Step", "LockTime": 0.25}]})");
    platform::Time::SetTimeScale(0);
    std::set<uint64_t> voices;
    uint64_t loopVoice = 0;
    std::set<uint64_t> loopVoices;
    for (int frame = 0; frame < 10; ++frame) {
        receiver->Play(step);
        // Voice ids tell separate starts apart, and the set keeps one entry per start however many
        // frames it is seen in. They are collected right after Play because a one-shot lasts only
        // 0.1 s, one frame.
        for (const auto& shot : source->oneShots())
            voices.insert(shot.voiceId);
        // The loop's voice is found by its loop flag. A refused call leaves the same voice
        // running, so its id adds nothing new; a restart would bring a new id.
        std::vector<platform::AudioVoice> playing;
        source->CollectVoices(playing);
        for (const auto& v : playing)
            if (v.loop) loopVoice = v.id;
        loopVoices.insert(loopVoice);
        Frames(1);
    }
    EXPECT_EQ(voices.size(), 4u) << "played at 0, 0.3, 0.6 and 0.9 s";
    EXPECT_EQ(loopVoices.size(), 4u) << "a locked call does not restart the loop either";
    EXPECT_TRUE(receiver->IsPlay(step));
}

TEST_F(SoundEventReceiverTest, LockRulesMeetOnlyTheirOwnChannel) {
    SoundEventConfig* plain = Event("Plain", R"({"ClipSets": [{"Clips": ["audio/end"]}]})");
    SoundEventConfig* target = Event("Target", R"({"SoundChannel": "Channels/B",
        "ClipSets": [{"Clips": ["audio/b"]}]})");
    // Rules name their event by asset path, so Target and Plain are written before the events that
    // lock them. The rule with a null event must simply be passed over.
    SoundEventConfig* locker = Event("Locker", R"({"SoundChannel": "Channels/A", "ClipSets": [{"Clips": ["audio/a"]}],
        "LockRules": [{"EventToLock": "Sounds/Target", "LockTime": 5}, {"EventToLock": null, "LockTime": 5}]})");
    SoundEventConfig* sameChannel = Event("Same", R"({"SoundChannel": "Channels/A",
        "ClipSets": [{"Clips": ["audio/c"]}], "LockRules": [{"EventToLock": "Sounds/Plain", "LockTime": 5}]})");
    receiver->Play(locker);
    receiver->Play(target);
    EXPECT_TRUE(receiver->IsPlay(target)) << "the lock was set on channel A, the target plays on B";
    receiver->Play(sameChannel);
    receiver->Play(plain);
    EXPECT_TRUE(receiver->IsPlay(plain)) << "a lock on channel A does not reach the default channel";

    // On the locking channel the lock holds until its real time has passed, and is then gone.
    SoundEventConfig* late = Event("Late", R"({"ClipSets": [{"Clips": ["audio/a"]}],
        "LockRules": [{"EventToLock": "Sounds/Plain", "LockTime": 0.5}]})");
    receiver->Stop(plain);
    receiver->Play(late);
    receiver->Play(plain);
    EXPECT_FALSE(receiver->IsPlay(plain));
    // The refused call changes nothing: late stays active instead of being cut by an event that
    // may not play.
    EXPECT_EQ(receiver->Active(), late);
    // Six frames are 0.6 s, just past the 0.5 s lock.
    Frames(6);
    receiver->Play(plain);
    EXPECT_TRUE(receiver->IsPlay(plain));
}

TEST_F(SoundEventReceiverTest, MissingClipIsLoggedAndSilentAndEmptyEventsAreIgnored) {
    // The capture starts before the event is loaded, because the missing clip is reported during
    // loading and not at Play.
    platform::LogCapture logs;
    SoundEventConfig* e = Event("Broken", R"({"ClipSets": [{"Clips": ["audio/missing"]},
        {"PlayType": "OneShot", "Clips": ["audio/missing"]}]})");
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "audio/missing"));
    receiver->Play(e);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    // Both sets lack a clip, so nothing starts and the event does not become active.
    EXPECT_FALSE(receiver->IsPlay(e));
    Frames(2);

    receiver->Play(nullptr);
    receiver->Stop(nullptr);
    receiver->Reset(nullptr);
    // No event is active at this point, yet null must not count as a match for that empty state.
    EXPECT_FALSE(receiver->IsPlay(nullptr));
    EXPECT_FALSE(receiver->IsPlaying());
}

TEST_F(SoundEventReceiverTest, GlobalReceiversSurviveSceneLoadsAndTheConfigIsKept) {
    SoundGlobalConfig* config = AudioController::SoundGlobalConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(AudioController::SoundGlobalConfig(), config);
    // The fixture's config file sets neither volume, so these are the defaults of the type.
    EXPECT_FLOAT_EQ(config->MusicVolume, 0.5f);
    EXPECT_FLOAT_EQ(config->SfxVolume, 1);
    SoundEventReceiver* global = AudioController::CreateGlobalSoundEventReceiver("[GlobalSoundEventReceiver]");
    ASSERT_TRUE(global);
    EXPECT_EQ(global->gameObject()->Name(), "[GlobalSoundEventReceiver]");
    // What is checked is that the object belongs to the persistent scene; no other scene is loaded
    // here.
    EXPECT_EQ(global->gameObject()->scene(), engine.Scenes().PersistentScene());
}

// Sets up its own folders and engine instead of using the fixture, whose SetUp would write the
// very config that has to be absent.
TEST(SoundGlobalConfigTest, MissingConfigIsLoggedAndReceiversStillPlay) {
    testing_support::ScopedGameFolders folders;
    platform::Engine engine;
    auto bytes = audiotest::WavBytes(0.1);
    folders.resources.Write("audio/a.wav", std::string(bytes.begin(), bytes.end()));
    folders.resources.Write("Sounds/E.json", R"({"type": "SoundEventConfig",
        "fields": {"ClipSets": [{"Clips": ["audio/a"]}]}})");
    platform::LogCapture logs;
    // Adding the receiver is enough to log the error. It still gets a working source, only without
    // a mixer group.
    auto* receiver = platform::GameObject::Create("Speaker")->AddComponent<SoundEventReceiver>();
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "SoundGlobalConfig"));
    receiver->Play(Resources::Load<SoundEventConfig>("Sounds/E"));
    EXPECT_TRUE(receiver->IsPlaying());
    EXPECT_EQ(receiver->defaultChannelAudioSource->outputAudioMixerGroup(), nullptr);
}

}  // namespace
