/*
 * Plays authored timelines in steps of 0.25 s and compares what tracks, clips and markers did with
 * the expected order. Probe clips and marker receivers append lines to one shared list, g_calls,
 * which SetUp empties; tests compare it whole or count entries in it. SetUp loads the standard
 * timeline and binds its three tracks to scene objects, and a test then plays it or a timeline of
 * its own. Play itself processes no frame: the first step afterwards shows time 0, and the later
 * ones advance.
 */
#include "AnimTestSupport.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <functional>

using namespace platform;

namespace {

// Global because the behaviours are created inside the playing graph, where a test holds no
// pointer to them. It outlives a single test, hence the clear in SetUp.
std::vector<std::string> g_calls;  // what the probe behaviours and receivers saw, in order

// A track with no binding yields "none", so the missing object shows in the recorded text instead
// of being dereferenced.
std::string NameOf(Object* o) {
    GameObject* go = BoundGameObject(o);
    return go ? go->Name() : "none";
}

// A marker with a readable label, so that recorded lines tell which marker fired.
class AnimTestMarker : public Marker {
public:
    std::string label;
    // Lists the authored fields for the loader; the string is the key used under "fields" in the
    // JSON.
    template <class V>
    void Fields(V& v) {
        v("label", label);
    }
};
BLOCKYARD_REGISTER(AnimTestMarker);

// Hears markers; pauses its director on the marker labelled "pause".
class MarkerProbe : public Component, public INotificationReceiver {
public:
    void OnNotify(PlayableDirector& origin, Marker& marker) override {
        // The reference cast throws on any other marker type, so timelines heard by this probe may
        // contain AnimTestMarker markers only.
        auto& m = dynamic_cast<AnimTestMarker&>(marker);
        // The receiver's name shows the routing: markers of the timeline arrive at the director's
        // object, markers of a track at the object bound to it.
        g_calls.push_back(fmt::format("marker {} {} at {}", m.label, gameObject()->Name(), origin.time()));
        // Pauses from inside the notification, while the director is still working on the frame.
        if (m.label == "pause") origin.Pause();
    }
};

// Writes one line per callback. Tests compare these strings exactly, so a change in wording or
// number format breaks them.
class ProbeBehaviour : public PlayableBehaviour {
public:
    std::string tag;
    bool stopInProcess = false;
    void OnGraphStart(const Playable&) override { g_calls.push_back("start " + tag); }
    void OnBehaviourPlay(const Playable&, const FrameData&) override { g_calls.push_back("play " + tag); }
    void OnBehaviourPause(const Playable&, const FrameData& info) override {
        // A wrong play state in the frame data is written as "pause? ", which matches no expected
        // line and so fails the comparison.
        g_calls.push_back(std::string(info.effectivePlayState == PlayState::Paused ? "pause " : "pause? ") + tag);
    }
    void ProcessFrame(const Playable& p, const FrameData&, Object* bound) override {
        // The time is local to the clip: B starts at 1 on the timeline, so it reports 0 there and
        // 0.25 at 1.25.
        g_calls.push_back(fmt::format("process {} {} {}", tag, NameOf(bound), p.GetTime()));
        // Comes after the line is recorded, so the entries caused by stopping follow the process
        // entry.
        if (stopInProcess) p.director->Stop();
    }
    void OnPlayableDestroy(const Playable&) override { g_calls.push_back("destroy " + tag); }
};

class ProbeClipAsset : public PlayableAsset {
public:
    std::string tag;
    bool stopInProcess = false;
    template <class V>
    void Fields(V& v) {
        v("tag", tag);
        v("stopInProcess", stopInProcess);
    }
    // Makes a new behaviour per call, owned by the caller. Tag and flag are copied into it, so it
    // needs nothing from the asset later on.
    std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph&, GameObject*) override {
        auto b = std::make_unique<ProbeBehaviour>();
        b->tag = tag;
        b->stopInProcess = stopInProcess;
        return b;
    }
};
BLOCKYARD_REGISTER(ProbeClipAsset);

// Adds nothing to its base; it gives the JSON a registered track type that can carry probe clips.
class ProbeTrack : public TrackAsset {};
BLOCKYARD_REGISTER(ProbeTrack);

class WaveProbe : public Component {
public:
    int waves = 0;
    void OnWave() { ++waves; }
};
// The clip's event names the method as text, so it needs registering; the component itself is
// added in code.
BLOCKYARD_REGISTER_METHOD(WaveProbe, OnWave);

// The arm's x runs from 0 to 1 in one second, so its value can be read directly as the clip's
// time.
const char* kWave = R"({"type": "AnimationClip", "fields": {"length": 1,
  "curves": [{"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [1, 0, 0]}]}],
  "events": [{"time": 0.5, "function": "OnWave"}]}})";

// 2 s: the door shows from 0.5 to 1, the hero waves for the first second, unit clips A then B, markers at 0.75 and
// 1.5 on the timeline and one at 0.25 on the unit track.
const char* kCut = R"({"type": "TimelineAsset", "fields": {
  "markers": [{"type": "AnimTestMarker", "time": 1.5, "fields": {"label": "b"}},
              {"type": "AnimTestMarker", "time": 0.75, "fields": {"label": "a"}}],
  "tracks": [
    {"type": "ActivationTrack", "name": "Door", "fields": {"postPlaybackState": "Revert"},
     "clips": [{"start": 0.5, "duration": 0.5}]},
    {"type": "AnimationTrack", "name": "Hero",
     "clips": [{"start": 0, "duration": 1, "asset": {"type": "AnimationPlayableAsset", "fields": {"clip": "Animations/Wave"}}}]},
    {"type": "ProbeTrack", "name": "Unit",
     "clips": [{"start": 1, "duration": 1, "asset": {"type": "ProbeClipAsset", "fields": {"tag": "B"}}},
               {"start": 0, "duration": 1, "asset": {"type": "ProbeClipAsset", "fields": {"tag": "A"}}}],
     "markers": [{"type": "AnimTestMarker", "time": 0.25, "fields": {"label": "u"}}]}]}})";

// Sets up a director with the standard timeline, playing nothing yet, and objects for its tracks.
// The Director object has no say in the unit track's markers, as each of the two carries its own
// MarkerProbe.
class TimelineTest : public AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        g_calls.clear();
        // Both files are written before the load, since the timeline refers to this clip by name.
        WriteAsset("Animations/Wave", kWave);
        WriteAsset("Timelines/Cut", kCut);
        cut = Resources::Load<TimelineAsset>("Timelines/Cut");
        // A fatal failure in SetUp keeps the test body from running, so tests may use cut without
        // checking it.
        ASSERT_NE(cut, nullptr);
        GameObject* go = GameObject::Create("Director");
        go->AddComponent<MarkerProbe>();
        director = go->AddComponent<PlayableDirector>();
        director->playableAsset = cut;
        door = GameObject::Create("Door");
        hero = GameObject::Create("Hero");
        arm = GameObject::Create("Arm");
        arm->transform()->SetParent(hero->transform(), false);
        wave = hero->AddComponent<WaveProbe>();
        unit = GameObject::Create("Unit");
        unit->AddComponent<MarkerProbe>();
        // Bindings are set per track object, so the tracks must come from the timeline that is
        // going to play.
        director->SetGenericBinding(cut->FindTrack("Door"), door);
        director->SetGenericBinding(cut->FindTrack("Hero"), hero);
        director->SetGenericBinding(cut->FindTrack("Unit"), unit);
    }
    // Frames of 0.25 s: the first processed frame is at time 0, frame n at (n - 1) / 4.
    void Frames(int n) { StepFrames(n, 0.25); }
    // Counts entries equal to the whole text; part of a line does not match.
    int CountCalls(const std::string& text) const {
        return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), text));
    }

    TimelineAsset* cut = nullptr;
    PlayableDirector* director = nullptr;
    GameObject *door = nullptr, *hero = nullptr, *arm = nullptr, *unit = nullptr;
    WaveProbe* wave = nullptr;
};

// Play takes effect before any frame has run. Frame 8 is at (8 - 1) / 4 = 1.75, and frame 9
// reaches the duration 2, which stops playback and puts the time back to 0.
TEST_F(TimelineTest, PlaysAtOnceAndEndsBackAtZero) {
    int played = 0, stopped = 0;
    auto s1 = director->played.Subscribe([&](PlayableDirector&) { ++played; });
    auto s2 = director->stopped.Subscribe([&](PlayableDirector&) { ++stopped; });
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    director->Play();
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(played, 1);
    Frames(8);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 1.75);
    Frames(1);  // reaches 2: ends in this frame
    EXPECT_FALSE(director->IsPlaying());
    // There is no separate stopped state: a finished director reports Paused, so the time and the
    // stopped signal tell the two apart.
    EXPECT_EQ(director->state(), PlayState::Paused);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_EQ(stopped, 1);
    // Further frames must not report the end again.
    Frames(2);
    EXPECT_EQ(stopped, 1);
}

// Hold keeps playing at the end: 12 frames would give 2.75, which is held at 2 until Stop sets it
// to 0. Loop wraps round instead.
TEST_F(TimelineTest, WrapModesAtTheEnd) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    Frames(12);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 2.0);
    director->Stop();
    EXPECT_DOUBLE_EQ(director->time(), 0.0);

    // The Hold run passed the same markers, so its entries would spoil the counts below.
    g_calls.clear();
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    Frames(10);  // 9 steps of 0.25 after the first frame: 2.25 wraps to 0.25
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    // Passed at 0.25 in the first round and again after the wrap, so markers are armed anew for
    // every loop, while 1.5 has been reached just once.
    EXPECT_EQ(CountCalls("marker u Unit at 0.25"), 2);
    EXPECT_EQ(CountCalls("marker b Director at 1.5"), 1);
}

// The clip includes its start but not its end: the door is on at 0.5 and already off at 1. It was
// active before playback, so Revert switches it on again when the timeline ends in the ninth
// frame.
TEST_F(TimelineTest, ActivationTrackFollowsItsClipsAndReverts) {
    director->Play();
    std::vector<bool> active;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        active.push_back(door->activeSelf());
    }
    // 0, 0.25 off; 0.5, 0.75 on; 1 and later off.
    EXPECT_EQ(active, (std::vector<bool>{false, false, true, true, false, false, false, false}));
    Frames(1);
    EXPECT_TRUE(door->activeSelf()) << "reverted to its state before playback";
}

// At time 0.5 the arm is at x 0.5, and the clip's event at 0.5 fires in that same frame. Six more
// frames run past the clip to the end of the timeline without sending it again.
TEST_F(TimelineTest, AnimationTrackPosesAndSendsEventsOnce) {
    director->Play();
    Frames(3);  // time 0.5
    EXPECT_NEAR(arm->transform()->localPosition().x, 0.5f, 1e-5);
    EXPECT_EQ(wave->waves, 1);
    Frames(6);
    EXPECT_EQ(wave->waves, 1);
}

// Pins down the full order of callbacks. All behaviours start before the first one plays, and A
// comes before B although the JSON lists B first, so clips run by start time and not by authored
// order.
TEST_F(TimelineTest, ClipBehavioursSeeTheirClipAndBinding) {
    director->Play();
    Frames(5);  // 0 .. 1: A ends and B begins at 1
    std::vector<std::string> expected = {"start A",
                                         "start B",
                                         "play A",
                                         "process A Unit 0",
                                         "process A Unit 0.25",
                                         "marker u Unit at 0.25",  // markers come after the clips of their frame
                                         "process A Unit 0.5",
                                         "process A Unit 0.75",
                                         "marker a Director at 0.75",
                                         "pause A",
                                         "play B",
                                         "process B Unit 0"};  // the clip that ends hands back first
    EXPECT_EQ(g_calls, expected);

    g_calls.clear();
    GameObject* other = GameObject::Create("Other");
    // Takes effect in the next frame without restarting the clip: B goes on at local time 0.25
    // with the new object.
    director->SetGenericBinding(cut->FindTrack("Unit"), other);  // rebinding while playing
    Frames(4);                                                   // 1.25, 1.5, 1.75, then 2 ends playback
    // The frame that reaches 2 processes nothing more; it pauses B and then destroys both
    // behaviours. A was paused at 1 but lived until the graph ended.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"process B Other 0.25", "process B Other 0.5", "marker b Director at 1.5",
                                        "process B Other 0.75", "pause B", "destroy A", "destroy B"}));
}

// Pausing tells just the clips that are playing: at 0.5 that is A, while B has not begun and hears
// nothing.
TEST_F(TimelineTest, PauseFreezesTimeAndTellsPlayingClips) {
    int pauses = 0;
    auto sub = director->paused.Subscribe([&](PlayableDirector&) { ++pauses; });
    director->Play();
    Frames(3);  // 0.5
    g_calls.clear();
    director->Pause();
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"pause A"}));
    Frames(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Resume();
    EXPECT_TRUE(director->IsPlaying());
    // The first frame after Resume moves on by a full step, from 0.5 to 0.75, unlike the first
    // frame after Play, which stays at time 0.
    Frames(1);
    EXPECT_DOUBLE_EQ(director->time(), 0.75);
    // Directly behind "pause A", which also shows that nothing was processed during the four
    // paused frames.
    EXPECT_EQ(g_calls[1], "play A");
}

// A marker stops playback from within, and the test then jumps ahead. The timeline has no tracks,
// so its length comes from the explicit duration of 3.
TEST_F(TimelineTest, MarkerPausePointAndJumpToTheNextMarker) {
    WriteAsset("Timelines/Pauses", R"({"type": "TimelineAsset", "fields": {"duration": 3, "markers": [
        {"type": "AnimTestMarker", "time": 0.5, "fields": {"label": "pause"}},
        {"type": "AnimTestMarker", "time": 1.5, "fields": {"label": "continue"}},
        {"type": "AnimTestMarker", "time": 1.0, "fields": {"label": "skipped"}}]}})");
    auto* pauses = Resources::Load<TimelineAsset>("Timelines/Pauses");
    ASSERT_EQ(pauses->markerTrack()->GetMarkers().size(), 3u);
    // Index 1 holds the marker at 1.5 and not the one at 1.0, so GetMarkers keeps the authored
    // order and callers must not take it as sorted by time.
    EXPECT_EQ(dynamic_cast<AnimTestMarker&>(*pauses->markerTrack()->GetMarkers()[1]).label, "continue");
    std::vector<std::string> heard;
    auto sub = director->notified.Subscribe(
        [&](PlayableDirector&, Marker& m) { heard.push_back(dynamic_cast<AnimTestMarker&>(m).label); });
    director->Play(pauses);
    // Eight frames would lead to 1.75, but the marker at 0.5 stops the clock in the third.
    Frames(8);
    EXPECT_EQ(director->state(), PlayState::Paused) << "the marker paused it";
    EXPECT_DOUBLE_EQ(director->time(), 0.5);

    // Going on at the next continue marker: pause, jump, resume.
    director->Pause();
    // Jumps over the marker at 1.0 and lands exactly on the one at 1.5. The next step covers the
    // time after 1.5 up to 1.75, so neither of them fires.
    director->SetTime(1.5);
    director->Resume();
    Frames(1);
    EXPECT_DOUBLE_EQ(director->time(), 1.75);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"})) << "markers jumped over or jumped to do not fire";
    // Five steps from 1.75 reach 3, the end.
    Frames(5);
    EXPECT_FALSE(director->IsPlaying());
}

// Destroying the director in mid-play must wind down the graph as Stop does: the playing clip A is
// paused once, then both behaviours are destroyed, including B, which had been created but not yet
// played.
TEST_F(TimelineTest, DestroyingAPlayingDirectorReleasesItsClips) {
    director->Play();
    Frames(2);
    g_calls.clear();
    Destroy(director->gameObject());
    Frames(1);
    EXPECT_EQ(g_calls.back(), "destroy B");
    EXPECT_EQ(CountCalls("pause A"), 1);
    EXPECT_EQ(CountCalls("destroy A"), 1);
}

// The clip stops its own director during ProcessFrame, which ends the graph that is being
// processed. Pause and destroy must follow once each, and the second frame must add nothing.
TEST_F(TimelineTest, StopFromInsideAClipIsSafe) {
    WriteAsset("Timelines/Stopper", R"({"type": "TimelineAsset", "fields": {"tracks": [{"type": "ProbeTrack",
        "clips": [{"start": 0, "duration": 1, "asset": {"type": "ProbeClipAsset", "fields": {"tag": "S", "stopInProcess": true}}}]}]}})");
    director->Play(Resources::Load<TimelineAsset>("Timelines/Stopper"));
    Frames(2);
    EXPECT_FALSE(director->IsPlaying());
    // The track has no binding, hence "none" as the bound object.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start S", "play S", "process S none 0", "pause S", "destroy S"}));
}

// No Play call is made: the instantiated director is already playing. Its binding names the track
// as text and the target by the id of the child in the template.
TEST_F(TimelineTest, AuthoredDirectorPlaysOnAwakeWithItsBindings) {
    WriteAsset("templates/Cutscene",
               R"({"object": {"id": 1, "name": "Cutscene", "children": [{"id": 3, "name": "Gate"}],
        "components": [{"type": "PlayableDirector", "id": 2, "fields": {"playableAsset": "Timelines/Cut",
          "bindings": [{"track": "Door", "target": {"ref": 3}}]}}]}})");
    GameObject* go = Instantiate(Resources::LoadTemplate("templates/Cutscene"));
    ASSERT_NE(go, nullptr);
    auto* d = go->GetComponent<PlayableDirector>();
    EXPECT_TRUE(d->IsPlaying());
    GameObject* gate = go->transform()->Find("Gate")->gameObject();
    // Works with the fixture's cut because loading the same name gives the same timeline, and so
    // the same track objects.
    EXPECT_EQ(d->GetGenericBinding(cut->FindTrack("Door")), gate);
    Frames(1);
    // The first frame is at time 0, before the door clip starts at 0.5, so the gate is switched
    // off.
    EXPECT_FALSE(gate->activeSelf());
}

// Bad markers and tracks are left out with an error each, and the remaining track still loads and
// plays.
TEST_F(TimelineTest, BadTimelineDataIsLoggedAndTheRestPlays) {
    WriteAsset("Timelines/Odd", R"({"type": "TimelineAsset", "fields": {
        "markers": [{"type": "NoSuchMarker", "time": 1}, {"time": 2}],
        "tracks": [{"type": "NoSuchTrack", "name": "X"}, {"type": "AnimTestMarker"},
                   {"type": "ActivationTrack", "name": "Door", "clips": [{"start": 0.5, "duration": 0.5}]}]}})");
    LogCapture log;
    auto* odd = Resources::Load<TimelineAsset>("Timelines/Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown marker type \"NoSuchMarker\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a marker needs a \"type\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown track type \"NoSuchTrack\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"AnimTestMarker\" is not a track type"));
    ASSERT_EQ(odd->GetOutputTracks().size(), 1u);
    // With no duration authored, the length is the end of the last clip, 0.5 + 0.5 = 1. The
    // rejected markers at 1 and 2 do not extend it.
    EXPECT_DOUBLE_EQ(odd->duration(), 1.0);

    // Binding names are matched against the timeline when it is played, so the warning comes from
    // Play and not from adding the entry.
    director->bindings.push_back({"Nowhere", Ref<Object>(door)});
    director->Play(odd);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the timeline has no track \"Nowhere\""));
    // Set after Play but before the first frame, which is early enough for that frame to switch
    // the door off.
    director->SetGenericBinding(odd->FindTrack("Door"), door);
    Frames(1);
    EXPECT_FALSE(door->activeSelf());

    auto* empty = GameObject::Create("Empty")->AddComponent<PlayableDirector>();
    // Without a timeline, Play gives a warning and the director stays as it was.
    empty->Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no timeline to play"));
    EXPECT_FALSE(empty->IsPlaying());
}

}  // namespace
