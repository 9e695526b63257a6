/*
 * Drives a level's game state through the frame loop and checks who reacts to a change, and in
 * what order. Each test puts a controller on a "Level" object, steps frames and reads the state
 * back. The hooks of RecordingController and the event subscribers append to one shared log, so
 * its order is the order in which they ran. Where components must find each other on awakening,
 * the object stays inactive until they are all added.
 */
#include "bridgerace/InGameControllerBridge.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/states/DefaultGameStateController.h"
#include "frame/states/FinishingController.h"
#include "frame/states/IGameStateController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Registration.h"
#include "platform/input/Input.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"

#include <functional>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class RecordingController : public InGameControllerBase {
public:
    std::function<std::string()> note;  // appended to each hook's entry when set

protected:
    void BeforeGameStateChange(::GameState o, ::GameState n) override {
        calls.push_back(std::string("before ") + ToString(o) + ">" + ToString(n) + Note());
    }
    void AfterGameStateChange(::GameState o, ::GameState n) override {
        calls.push_back(std::string("after ") + ToString(o) + ">" + ToString(n) + Note());
    }

private:
    // Calling an empty std::function throws, so an unset note gives an empty string. The note is
    // evaluated while the hook runs and so shows the world at that moment.
    std::string Note() const { return note ? note() : ""; }
};

// Keeps the controller it is handed and never asks for a state change, so a level that has it
// stays in PrepareGame.
class OwnStateController : public platform::Component, public IGameStateController {
public:
    void Initialize(InGameControllerBase* c) override { controller = c; }
    void Release() override { controller = nullptr; }
    InGameControllerBase* controller = nullptr;
};

}  // namespace

class GameStateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The log is shared by the whole file; entries left by an earlier test would otherwise
        // stand at the front of this one's.
        calls.clear();
        TovikApp::init();
    }
};

TEST_F(GameStateTest, ChangesRunHooksAndEventInOrderAndNestedChangesFollow) {
    auto* go = platform::GameObject::Create("Level");
    auto* controller = go->AddComponent<RecordingController>();
    auto sub = controller->OnChangeInGameState.Subscribe([&](GameState s) {
        calls.push_back(std::string("event ") + ToString(s));
        // Asks for a second change while the first is still being announced, which makes the two
        // nest.
        if (s == GameState::InGame) controller->SetInGameState(GameState::Finished);
    });
    // No frame has run yet: the default controller is already there when AddComponent returns.
    ASSERT_NE(go->GetComponent<DefaultGameStateController>(), nullptr);
    EXPECT_EQ(controller->GameState(), GameState::PrepareGame);
    Steps(1);  // the default controller starts play in the first frame
    // The handler has already brought the level to Finished, so this repeated request must add
    // nothing to the log.
    controller->SetInGameState(GameState::Finished);
    // The inner change runs whole, from before-hook to after-hook, inside the outer one's event.
    // The outer after-hook comes last and still reports its own pair, PrepareGame>InGame.
    EXPECT_EQ(calls, (std::vector<std::string>{"before PrepareGame>InGame", "event InGame", "before InGame>Finished",
                                               "event Finished", "after InGame>Finished", "after PrepareGame>InGame"}));
    EXPECT_EQ(controller->GameState(), GameState::Finished);
}

TEST_F(GameStateTest, OwnStateControllerReplacesTheDefaultOne) {
    auto* go = platform::GameObject::Create("Level");
    go->SetActive(false);
    auto* own = go->AddComponent<OwnStateController>();
    auto* controller = go->AddComponent<InGameController>();
    go->SetActive(true);
    // A default controller would have started play in the first frame, so PrepareGame after two
    // frames shows that none was at work.
    Steps(2);
    EXPECT_EQ(go->GetComponent<DefaultGameStateController>(), nullptr);
    EXPECT_EQ(own->controller, controller);
    EXPECT_EQ(controller->GameState(), GameState::PrepareGame);
}

TEST_F(GameStateTest, FinishedStartsTheFinishAfterItsDelay) {
    auto* go = platform::GameObject::Create("Level");
    go->SetActive(false);
    auto* finishing = go->AddComponent<FinishingController>();
    auto* controller = go->AddComponent<InGameController>();
    go->SetActive(true);
    Steps(1);
    ASSERT_EQ(controller->GameState(), GameState::InGame);
    controller->SetInGameState(GameState::Finished);
    int due = 0;
    auto sub = finishing->OnBoardDue.Subscribe([&] {
        // BoardDue must already be true when the event fires, so that a handler can rely on it.
        EXPECT_TRUE(finishing->BoardDue());
        ++due;
    });
    // 95 frames of 0.02 s make 1.9 s, and the 10 below bring it to 2.1 s, so the board falls due
    // between the two. The count must then be exactly 1.
    Steps(95, 0.02);
    EXPECT_FALSE(finishing->BoardDue());
    EXPECT_EQ(due, 0);
    Steps(10, 0.02);
    EXPECT_TRUE(finishing->BoardDue());
    EXPECT_EQ(due, 1);
}

TEST_F(GameStateTest, ABridgeRaceStartsAtTheFirstTouch) {
    engine.GetOrAddSystem<platform::InputSystem>();
    auto* controller = platform::GameObject::Create("Level")->AddComponent<InGameControllerBridge>();
    // Five frames without input must leave the level waiting, where the default controller would
    // have started play in the first.
    Steps(5);
    EXPECT_EQ(controller->GameState(), GameState::PrepareGame);
    platform::Input::Queue({platform::InputEvent::Type::PointerDown, platform::KeyCode::None, 0, {360, 640}});
    Steps(2);
    EXPECT_EQ(controller->GameState(), GameState::InGame);
}

// The riding animals hear a change after the level's handlers and before the controller's own after-hook.
TEST_F(GameStateTest, FinishedTakesBackAnAdMountBetweenTheEventAndTheAfterHook) {
    UseGameResources();
    Game::Init();
    RidingAnimalsController* animals = Game::RidingAnimalsController();
    auto* pig = platform::Resources::Load<RidingAnimalAspectConfig>("Configs/Aspects/PigAspectConfig");
    // The mount must be one from ads for the test to mean anything; the null check comes first
    // because FromAds is read through the pointer.
    ASSERT_TRUE(pig && pig->FromAds);
    animals->AddMounts({pig}, false);
    ASSERT_EQ(animals->ActiveAnimal(), pig);

    auto* controller = platform::GameObject::Create("Level")->AddComponent<RecordingController>();
    // Looks up the active animal anew for each entry, so the log shows at which point the mount
    // disappears.
    controller->note = [animals] { return animals->ActiveAnimal() ? " mounted" : ""; };
    auto sub = controller->OnChangeInGameState.Subscribe(
        [&](GameState s) { calls.push_back(std::string("event ") + ToString(s) + controller->note()); });
    // This frame starts play; its entries are dropped so that the log holds the change to Finished
    // alone.
    Steps(1);
    calls.clear();
    controller->SetInGameState(GameState::Finished);
    EXPECT_EQ(calls, (std::vector<std::string>{"before InGame>Finished mounted", "event Finished mounted",
                                               "after InGame>Finished"}));
    EXPECT_EQ(animals->ActiveAnimal(), nullptr);
}

// The building level's controller brings the scene's look keeper when its object has none, and keeps the one
// authored there.
TEST_F(GameStateTest, BuildingLevelGetsOneEnvironmentController) {
    for (bool authored : {false, true}) {
        auto* go = platform::GameObject::Create("Level");
        go->SetActive(false);
        EnvironmentConfig look;
        // The address of look marks the authored component: finding it again below proves that
        // this one was kept, while a component brought by the controller has a null config.
        if (authored) go->AddComponent<EnvironmentController>()->defaultEnvironmentConfig = &look;
        go->AddComponent<InGameController>();
        go->SetActive(true);
        auto environments = go->GetComponents<EnvironmentController>();
        ASSERT_EQ(environments.size(), 1u) << authored;
        EXPECT_EQ(environments[0]->defaultEnvironmentConfig, authored ? &look : nullptr);
        // Destroyed at once, not at the end of a frame, because the component may hold a pointer
        // to look, which goes out of scope with this pass.
        platform::DestroyImmediate(go);
    }
}
