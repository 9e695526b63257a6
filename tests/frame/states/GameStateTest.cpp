#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/states/DefaultGameStateController.h"
#include "frame/states/FinishingController.h"
#include "frame/states/IGameStateController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Registration.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class RecordingController : public InGameControllerBase {
protected:
    void BeforeGameStateChange(::GameState o, ::GameState n) override {
        calls.push_back(std::string("before ") + ToString(o) + ">" + ToString(n));
    }
    void AfterGameStateChange(::GameState o, ::GameState n) override {
        calls.push_back(std::string("after ") + ToString(o) + ">" + ToString(n));
    }
};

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
        calls.clear();
        TovikApp::init();
    }
};

TEST_F(GameStateTest, ChangesRunHooksAndEventInOrderAndNestedChangesFollow) {
    auto* go = platform::GameObject::Create("Level");
    auto* controller = go->AddComponent<RecordingController>();
    auto sub = controller->OnChangeInGameState.Subscribe([&](GameState s) {
        calls.push_back(std::string("event ") + ToString(s));
        if (s == GameState::InGame) controller->SetInGameState(GameState::Finished);
    });
    ASSERT_NE(go->GetComponent<DefaultGameStateController>(), nullptr);
    EXPECT_EQ(controller->GameState(), GameState::PrepareGame);
    Steps(1);  // the default controller starts play in the first frame
    controller->SetInGameState(GameState::Finished);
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
    Steps(95, 0.02);
    EXPECT_FALSE(finishing->BoardDue());
    Steps(10, 0.02);
    EXPECT_TRUE(finishing->BoardDue());
}
