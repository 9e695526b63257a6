/*
 * Steps an animator through fixed amounts of time and checks its states, poses and events. The
 * fixture writes one controller as JSON and MakeHero builds a figure that plays it; tests then set
 * parameters or call Play, step the engine and read the state info, the arm's transform or the
 * event probe. A frame that takes a transition leaves the new state at time 0, so later steps
 * count from there, while a state chosen by Play between frames already advances in the next step.
 * Expected numbers follow from the keys and lengths in the JSON, so editing it shifts several
 * tests.
 */
#include "AnimTestSupport.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSlot.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"

#include <functional>

using namespace platform;

namespace {

// Records the animation events it receives with the frame they came in.
class AnimEventProbe : public Component {
public:
    // Method name and frame count, in the order received, so tests can check both how often and
    // exactly when an event came.
    std::vector<std::pair<std::string, long>> calls;
    // Makes the first event switch off and destroy the probe's own object while the animator is
    // still in the frame that sent it.
    bool destroyOnStep = false;
    void OnStepA() { Record("OnStepA"); }
    void OnStepB() { Record("OnStepB"); }
    void FinishShow() { Record("FinishShow"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& c : calls)
            n += c.first == name ? 1 : 0;
        return n;
    }
    // The frame numbers of one event, in order. An event sent twice in a frame gives that number
    // twice, so duplicates show up in a comparison.
    std::vector<long> Frames(const std::string& name) const {
        std::vector<long> out;
        for (auto& c : calls)
            if (c.first == name) out.push_back(c.second);
        return out;
    }

private:
    void Record(const char* name) {
        // Recorded before the object is switched off, so the event that triggers the destruction
        // is itself counted.
        calls.emplace_back(name, Time::frameCount());
        if (destroyOnStep) {
            gameObject()->SetActive(false);
            Destroy(gameObject());
        }
    }
};
// The templates/Walker asset names this component by its type, and the clips below name its
// methods as text; these registrations tie those strings to the code, so the spellings must match.
BLOCKYARD_REGISTER(AnimEventProbe);
BLOCKYARD_REGISTER_METHOD(AnimEventProbe, OnStepA);
BLOCKYARD_REGISTER_METHOD(AnimEventProbe, OnStepB);
BLOCKYARD_REGISTER_METHOD(AnimEventProbe, FinishShow);

// Details the tests lean on: Jump has no clip but a length of 0.5, so its exit time 1 means 0.5 s.
// Show does not loop and has its event at its very end, where its exit transition is due too. The
// Any transition is listed after Idle to Walk, which lets a test tell precedence from list order.
// Face has weight 1 but no clips, and Over starts at weight 0, so neither changes the arm until
// Over's weight is raised.
const char* kController = R"({"type": "AnimatorController", "fields": {
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
                 {"name": "Jump", "type": "trigger"}, {"name": "Mode", "type": "int"}],
  "clips": [
    {"name": "Walk", "length": 1, "loop": true,
     "curves": [{"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [2, 0, 0]}]},
                {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]}],
     "events": [{"time": 0, "function": "OnStepA"}, {"time": 0.5, "function": "OnStepB"}]},
    {"name": "Show", "length": 1, "events": [{"time": 1, "function": "FinishShow"}]},
    {"name": "Hold", "curves": [{"path": "Arm", "property": "position", "keys": [{"time": 0, "value": [10, 0, 0]}]}]}],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Jump", "length": 0.5},
                {"name": "Show", "clip": "Show"}, {"name": "Swim"}, {"name": "Rest"}],
     "transitions": [
       {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
       {"from": "Walk", "to": "Idle", "duration": 0.4, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
       {"from": "Walk", "to": "Rest", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Mode", "mode": "Equals", "threshold": 5}]},
       {"from": "Any", "to": "Jump", "conditions": [{"parameter": "Jump", "mode": "If"}, {"parameter": "Grounded", "mode": "If"}]},
       {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1},
       {"from": "Idle", "to": "Swim", "conditions": [{"parameter": "Mode", "mode": "Equals", "threshold": 2}]},
       {"from": "Show", "to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Face", "weight": 1, "states": [{"name": "Blank"}, {"name": "Blink"}]},
    {"name": "Over", "weight": 0, "states": [{"name": "Hold", "clip": "Hold"}]}]}})";

// Gives the tests a figure whose object and part names match the controller. The two pointers
// belong to the hero made last and dangle once it is destroyed.
class AnimatorTest : public AnimTest {
protected:
    void SetUp() override {
        // Must come first: the base creates the temporary folder and points the resources root at
        // it, and WriteAsset writes into that folder.
        AnimTest::SetUp();
        WriteAsset("Animators/Hero", kController);
    }
    // A figure with an "Arm" part, its animator and an event probe.
    Animator* MakeHero(bool keepState = false) {
        GameObject* go = GameObject::Create("Hero");
        // The name has to be "Arm", because the curves find the part by that path below the
        // animator's object.
        arm = GameObject::Create("Arm");
        arm->transform()->SetParent(go->transform(), false);
        // Placed on the same object as the animator, where the clip events look for their
        // receiver.
        probe = go->AddComponent<AnimEventProbe>();
        auto* a = go->AddComponent<Animator>();
        a->keepAnimatorStateOnDisable = keepState;
        a->SetRuntimeAnimatorController(Resources::Load<AnimatorController>("Animators/Hero"));
        return a;
    }
    // Compares by bare state name here; the state info also accepts the name with its layer in
    // front, such as "Face.Blink".
    static bool InState(Animator& a, const char* name, int layer = 0) {
        return a.GetCurrentAnimatorStateInfo(layer).IsName(name);
    }
    GameObject* arm = nullptr;
    AnimEventProbe* probe = nullptr;
};

// One step from the default state per case, each on a fresh hero, so no parameter or trigger
// carries over from the case before.
TEST_F(AnimatorTest, TransitionTable) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* expected;
    };
    // The threshold case depends on float comparison: 0.1f is slightly above 0.1 as a double, so a
    // threshold kept in double precision would count as exceeded and lead to Walk. The any-state
    // case sets Speed to 1 as well, so Idle to Walk is also open and only precedence makes Jump
    // win.
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "Idle"},
        {"speed above threshold", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Walk"},
        {"speed at threshold is not greater", [](Animator& a) { a.SetFloat("Speed", 0.1f); }, "Idle"},
        {"int equals", [](Animator& a) { a.SetInteger("Mode", 2); }, "Swim"},
        {"int differs", [](Animator& a) { a.SetInteger("Mode", 3); }, "Idle"},
        {"trigger and bool", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"trigger without bool",
         [](Animator& a) {
             a.SetTrigger("Jump");
             // Grounded defaults to true, so it has to be cleared to leave the trigger as the only
             // condition met.
             a.SetBool("Grounded", false);
         },
         "Idle"},
        {"any-state transitions come first",
         [](Animator& a) {
             a.SetFloat("Speed", 1);
             a.SetTrigger("Jump");
         },
         "Jump"},
        {"by hashed id", [](Animator& a) { a.SetFloat(Animator::StringToHash("Speed"), 0.5f); }, "Walk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* a = MakeHero();
        c.set(*a);
        engine.Step(0.1);
        EXPECT_TRUE(InState(*a, c.expected));
        // Immediate, so that the old hero and its arm are gone before the next case creates
        // objects with the same names.
        DestroyImmediate(a->gameObject());
    }
}

// Follows one trigger through being blocked, reset, used and cleared. GetBool also reads triggers,
// which is how the test sees whether one is still set.
TEST_F(AnimatorTest, TriggersAreConsumedOnlyByTheTransitionTaken) {
    Animator* a = MakeHero();
    a->SetBool("Grounded", false);
    a->SetTrigger("Jump");
    StepFrames(3, 0.1);
    EXPECT_TRUE(a->GetBool("Jump")) << "an unused trigger stays set";
    // Reset before Grounded turns true; the trigger is still pending and would otherwise cause a
    // jump in the next step.
    a->ResetTrigger("Jump");
    a->SetBool("Grounded", true);
    engine.Step(0.1);
    EXPECT_TRUE(InState(*a, "Idle"));

    a->SetTrigger("Jump");
    engine.Step(0.1);
    EXPECT_TRUE(InState(*a, "Jump"));
    // Taking the transition cleared the trigger. Without that, the any-state transition would be
    // open again in later frames.
    EXPECT_FALSE(a->GetBool("Jump"));
    StepFrames(4, 0.1);  // 0.4 s of 0.5
    EXPECT_TRUE(InState(*a, "Jump"));
    engine.Step(0.1);  // exit time 1 reached
    EXPECT_TRUE(InState(*a, "Idle"));
    StepFrames(3, 0.1);
    EXPECT_TRUE(InState(*a, "Idle")) << "the consumed trigger does not jump again";
}

// An exit time below 1 comes round once per loop, here at 0.5, 1.5 and so on. Mode is set at 0.7,
// after the first of these points, so the transition must wait for 1.5 instead of firing at once
// because 0.7 is past 0.5. Speed stays at 1 to keep Walk to Idle closed.
TEST_F(AnimatorTest, ExitTimeBelowOneWaitsForTheNextLoopPoint) {
    Animator* a = MakeHero();
    a->SetFloat("Speed", 1);
    engine.Step(0.1);
    ASSERT_TRUE(InState(*a, "Walk"));
    StepFrames(7, 0.1);  // Walk at 0.7
    a->SetInteger("Mode", 5);
    StepFrames(7, 0.1);  // 1.4: past 0.5 of this loop's start but before 1.5
    EXPECT_TRUE(InState(*a, "Walk"));
    engine.Step(0.1);  // 1.5
    EXPECT_TRUE(InState(*a, "Rest"));
}

// Walk to Idle lasts 0.4 s, and Walk keeps running while it fades. Two steps in, the fade is at
// 0.2 / 0.4 = 0.5; Walk at 0.8 gives x 1.6, and half of that towards the rest position 0 is 0.8.
// Two more steps complete it.
TEST_F(AnimatorTest, CrossFadeBlendsThePoseAndEnds) {
    Animator* a = MakeHero();
    a->SetFloat("Speed", 1);
    engine.Step(0.1);
    StepFrames(5, 0.1);  // Walk at 0.5: arm at x 1, turned 45 degrees
    EXPECT_NEAR(arm->transform()->localPosition().x, 1.0f, 1e-4);
    EXPECT_NEAR(arm->transform()->localEulerAngles().y, 45.0f, 1e-2);

    a->SetFloat("Speed", 0);
    engine.Step(0.1);  // Walk at 0.6 → transition to Idle begins
    EXPECT_TRUE(a->IsInTransition(0));
    // While the fade runs, its target is read through the next state info; it becomes the current
    // state once the fade is over.
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Idle"));
    StepFrames(2, 0.1);  // half-way: Walk at 0.8 (x 1.6) blended halfway to the rest pose
    EXPECT_NEAR(arm->transform()->localPosition().x, 0.8f, 1e-3);
    StepFrames(2, 0.1);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(InState(*a, "Idle"));
}

// An event at time t fires in the frame whose step reaches t, and one at time 0 fires in the first
// frame after Play. With steps of 0.1, OnStepA comes in frame 1, then at 1.0 and 2.0 in frames 10
// and 20, while OnStepB comes at 0.5, 1.5 and 2.5.
TEST_F(AnimatorTest, LoopEventsFireOncePerLoopOnTheirFrame) {
    Animator* a = MakeHero();
    // Speed defaults to 0, which would meet the Walk to Idle condition and end the walk at once.
    a->SetFloat("Speed", 1);
    a->Play("Walk");
    StepFrames(25, 0.1);
    EXPECT_EQ(probe->Frames("OnStepA"), (std::vector<long>{1, 10, 20}));
    EXPECT_EQ(probe->Frames("OnStepB"), (std::vector<long>{5, 15, 25}));

    // Cleared so that the counts below belong to the restarted walk alone.
    probe->calls.clear();
    a->Play("Walk");
    // 119/60 is about 1.98, so the starts at 0 and 1 and the steps at 0.5 and 1.5 have passed, two
    // of each.
    StepFrames(119, 1.0 / 60);  // up to 119/60 s after the restart
    EXPECT_EQ(probe->Count("OnStepA"), 2);
    EXPECT_EQ(probe->Count("OnStepB"), 2);
    // 1/60 has no exact binary form, so the summed time may miss 2 by a rounding error. The event
    // must still come in this frame and not one later.
    engine.Step(1.0 / 60);  // exactly 2 s: the third loop's start
    EXPECT_EQ(probe->Count("OnStepA"), 3);
}

// The event at time 1 and the exit transition fall due in the same frame. Leaving the state must
// not swallow the event, and it must not come again afterwards. Steps of 0.25 are exact in binary,
// so the end is hit precisely at frame 4.
TEST_F(AnimatorTest, EndEventFiresOnceWithTheExitTransition) {
    Animator* a = MakeHero();
    a->Play("Show");
    StepFrames(3, 0.25);
    EXPECT_EQ(probe->Count("FinishShow"), 0);
    engine.Step(0.25);
    EXPECT_EQ(probe->Frames("FinishShow"), (std::vector<long>{4}));
    EXPECT_TRUE(InState(*a, "Idle"));
    StepFrames(8, 0.25);
    EXPECT_EQ(probe->Count("FinishShow"), 1);

    // Layer -1 leaves the choice of layer to the animator, and the last argument is the start as a
    // fraction of the state's length. The state info shows the new position before any step.
    a->Play("Show", -1, 0.5f);  // from half-way, the end comes after 0.5 s
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    StepFrames(2, 0.25);
    EXPECT_EQ(probe->Count("FinishShow"), 2);
}

// A missing receiver costs an error in the log but does not stop the state's time.
TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedAndPlayGoesOn) {
    Animator* a = MakeHero();
    // Removes just the component; the hero stays. The fixture's probe pointer must not be used
    // after this.
    DestroyImmediate(probe);
    LogCapture log;
    a->SetFloat("Speed", 1);
    a->Play("Walk");
    StepFrames(12, 0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AnimationEvent \"OnStepA\" on \"Hero\" has no receiver"));
    // Normalized time counts completed loops too: 12 steps of 0.1 in a clip of length 1 give 1.2,
    // not 0.2.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.2f, 1e-4);
}

// The receiver tears down its own object in the middle of event delivery, so the animator must
// cope with being switched off between two events of one step.
TEST_F(AnimatorTest, ReceiverThatDeactivatesItsObjectGetsNoMoreEvents) {
    Animator* a = MakeHero();
    probe->destroyOnStep = true;
    // A Ref turns false once its object is destroyed, whereas the raw pointer could not be tested
    // afterwards.
    Ref<GameObject> hero(a->gameObject());
    a->SetFloat("Speed", 1);
    a->Play("Walk");
    engine.Step(0.6);  // passes both events; the first switches the object off and destroys it
    EXPECT_FALSE(hero);
    engine.Step(0.1);
    // The animation system must have dropped the animator as well, or a later step would reach a
    // destroyed object.
    EXPECT_EQ(engine.GetSystem<AnimationSystem>()->AnimatorCount(), 0);
}

// Without a layer, Play searches from the bottom: Base has no Blink, so Face at index 1 takes it
// and Base stays in Idle.
TEST_F(AnimatorTest, PlayPicksTheFirstLayerThatHasTheState) {
    Animator* a = MakeHero();
    engine.Step(0.1);
    a->Play("Blink");
    EXPECT_TRUE(InState(*a, "Blink", 1));
    EXPECT_TRUE(InState(*a, "Idle", 0));

    LogCapture log;
    // Naming a layer turns the search off. Blink exists in Face, but asking for it in layer 0
    // gives a warning and leaves that layer as it was.
    a->Play("Blink", 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be found"));
    EXPECT_TRUE(InState(*a, "Idle", 0));
    EXPECT_EQ(a->GetLayerIndex("Face"), 1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
}

// A layer mixes its pose over the result of those below by its weight: 1 + (10 - 1) * 0.5 = 5.5.
TEST_F(AnimatorTest, LayerWeightBlendsOverTheLayersBelow) {
    Animator* a = MakeHero();
    a->SetFloat("Speed", 1);
    engine.Step(0.1);
    StepFrames(5, 0.1);  // Walk at 0.5: x 1
    EXPECT_NEAR(arm->transform()->localPosition().x, 1.0f, 1e-4);
    a->SetLayerWeight(a->GetLayerIndex("Over"), 0.5f);
    // Holds Walk at 0.5 while the next step still writes the pose, so the new weight is the one
    // thing that changes x.
    a->SetSpeed(0);
    engine.Step(0.1);
    EXPECT_NEAR(arm->transform()->localPosition().x, 5.5f, 1e-4);  // half-way from 1 to the top layer's 10
}

// Runs the same sequence with both settings. The first of the four steps enters Walk, so three of
// them count and the state stands at 0.3 when the animator is switched off.
TEST_F(AnimatorTest, DisableResetsUnlessStateIsKept) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "reset");
        Animator* a = MakeHero(keep);
        a->SetFloat("Speed", 1);
        StepFrames(4, 0.1);  // Walk at 0.3
        a->SetEnabled(false);
        StepFrames(5, 0.1);  // no time passes while off
        a->SetEnabled(true);
        // Checked straight after enabling, without a step, since a step with Speed still set would
        // move on and blur the difference.
        if (keep) {
            EXPECT_TRUE(InState(*a, "Walk"));
            EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4);
            EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.0f);
        } else {
            EXPECT_TRUE(InState(*a, "Idle"));
            EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
            EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
            // Grounded goes back to true, its authored default, which shows that the reset does
            // not simply zero the parameters.
            EXPECT_TRUE(a->GetBool("Grounded")) << "parameters go back to their defaults";
        }
        DestroyImmediate(a->gameObject());
    }
}

// SetSpeed scales playback, while the "Speed" parameter just selects Walk. After the entry frame,
// two steps of 0.1 at speed 2 give 0.4, and speed 0 holds it there.
TEST_F(AnimatorTest, PlaybackSpeedScalesStateTime) {
    Animator* a = MakeHero();
    a->SetFloat("Speed", 1);
    engine.Step(0.1);  // into Walk
    a->SetSpeed(2);
    StepFrames(2, 0.1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
    a->SetSpeed(0);
    StepFrames(3, 0.1);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4);
}

// A file that is not JSON loads as null. One that parses but has bad references still loads, logs
// each problem and keeps its good parts working.
TEST_F(AnimatorTest, BrokenControllerDataIsLoggedAndPlayGoesOn) {
    WriteAsset("Animators/Broken", "{not json");
    WriteAsset("Animators/Partial", std::string(R"({"type": "AnimatorController", "fields": {
      "parameters": [{"name": "Speed", "type": "float"}],
      "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "Animations/Missing"}, {"name": "Run"}],
        "transitions": [{"from": "Idle", "to": "Nowhere"},
                        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Spede", "mode": "Greater"}]},
                        {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 1}]}]}]}})"));
    // Has to exist before the loads, because the errors about the data are logged while loading.
    LogCapture log;
    EXPECT_EQ(Resources::Load<AnimatorController>("Animators/Broken"), nullptr);
    auto* partial = Resources::Load<AnimatorController>("Animators/Partial");
    ASSERT_NE(partial, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not valid JSON"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing clip \"Animations/Missing\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names a missing state"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing parameter \"Spede\""));

    GameObject* go = GameObject::Create("Runner");
    auto* a = go->AddComponent<Animator>();
    engine.Step(0.1);  // no controller: nothing happens
    a->SetRuntimeAnimatorController(partial);
    a->SetFloat("Nope", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not exist"));
    // Reading an unknown parameter gives 0, even after the attempt to set it.
    EXPECT_FLOAT_EQ(a->GetFloat("Nope"), 0.0f);
    a->SetFloat("Speed", 2);
    // The one intact transition needs Speed above 1, so 2 takes Idle to Run although Idle's clip
    // is missing.
    engine.Step(0.1);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

// The controller is given by resource name and resolves to the same object that Load returns.
// Playback speed 2 comes from the template too: the first step enters Walk, and two more give 2 *
// 0.1 * 2 = 0.4, so x is 2 * 0.4 = 0.8.
TEST_F(AnimatorTest, AuthoredAnimatorReadsItsControllerByName) {
    WriteAsset("templates/Walker", R"({"object": {"id": 1, "name": "Walker", "children": [{"id": 2, "name": "Arm"}],
        "components": [{"type": "AnimEventProbe", "id": 3},
                       {"type": "Animator", "id": 4, "fields": {"controller": "Animators/Hero", "speed": 2,
                                                                "keepAnimatorStateOnDisable": true}}]}})");
    GameObject* go = Instantiate(Resources::LoadTemplate("templates/Walker"));
    ASSERT_NE(go, nullptr);
    auto* a = go->GetComponent<Animator>();
    EXPECT_EQ(a->runtimeAnimatorController(), Resources::Load<AnimatorController>("Animators/Hero"));
    EXPECT_TRUE(a->keepAnimatorStateOnDisable);
    a->SetFloat("Speed", 1);
    engine.Step(0.1);
    StepFrames(2, 0.1);  // twice as fast: Walk at 0.4, the arm at x 0.8
    EXPECT_NEAR(go->transform()->Find("Arm")->localPosition().x, 0.8f, 1e-4);
    EXPECT_EQ(go->GetComponent<AnimEventProbe>()->Count("OnStepA"), 1);
}

// Changing the slot disables the animator that was active, enables the new one and then leaves it
// as Active. Listeners hear of the first assignment as well as the switch.
TEST_F(AnimatorTest, SlotSwitchesAnimatorsAndTellsListeners) {
    Animator* own = MakeHero();
    Animator* mount = GameObject::Create("Mount")->AddComponent<Animator>();
    AnimatorSlot slot;
    std::vector<Animator*> seen;
    auto sub = slot.changed().Subscribe([&](Animator* a) { seen.push_back(a); });
    slot.Change(own);
    slot.Change(mount);
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(mount->enabled());
    EXPECT_EQ(slot.Active(), mount);
    EXPECT_EQ(seen, (std::vector<Animator*>{own, mount}));
}

}  // namespace
