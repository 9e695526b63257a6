#include "FakeQuests.h"
#include "ScriptedQuestsPanel.h"
#include "frame/GameFixture.h"
#include "platform/core/GameObject.h"
#include "quests/QuestsController.h"

#include <gtest/gtest.h>

namespace {

// A controller alone in a scene, whose one chain comes from a placed builder (there is no main construction).
class QuestsControllerTest : public GameFixture {
protected:
    QuestsController* Make(std::vector<std::string> names) {
        platform::GameObject* go = platform::GameObject::Create("Quests");
        builder = go->AddComponent<FakeMonoBuilder>();
        builder->names = std::move(names);
        QuestsGenerator::CustomStage stage;
        stage.MonoQuset = builder;
        controller = go->AddComponent<QuestsController>();
        controller->questsGenerator.sceneCustomStages.push_back(stage);
        changes = controller->OnActiveQuestChanged.Subscribe([this] { active.push_back(Name()); });
        return controller;
    }
    std::string Name() const {
        BaseQuest* q = controller->ActiveQuest();
        return q ? q->QuestName() : "none";
    }
    FakeQuest& Quest(int i) { return *builder->made.at(i); }

    FakeMonoBuilder* builder = nullptr;
    QuestsController* controller = nullptr;
    std::vector<std::string> active;  // the active quest at each change
    platform::Subscription changes;
};

// Nothing is active before the start-up's three frames; then quests become active in chain order as the HUD pays
// them, a quest that asks to be skipped is passed over without listening, and one that is not ready holds the
// controller at its paid predecessor until it is.
TEST_F(QuestsControllerTest, RunsTheChainAsTheHudAllows) {
    platform::LogCapture log;
    Make({"a", "skipped", "b", "waits"});
    engine.Step(0.02);
    EXPECT_FALSE(controller->IsInited());
    EXPECT_EQ(controller->ActiveQuest(), nullptr);
    Steps(4);
    ASSERT_TRUE(controller->IsInited());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Can't find InGameController!"));
    EXPECT_EQ(controller->GetQuestAt(-1, 0), nullptr);
    EXPECT_EQ(controller->GetQuestAt(0, 4), nullptr);
    Quest(1).skip = true;
    Quest(3).ready = false;
    auto* panel = platform::GameObject::Create("Hud")->AddComponent<ScriptedQuestsPanel>();
    Steps(2);
    EXPECT_EQ(active, (std::vector<std::string>{"none", "a"}));
    EXPECT_TRUE(Quest(0).IsActive());

    Quest(0).FinishImmideatelly();
    Steps(3);
    EXPECT_EQ(active.back(), "b");
    EXPECT_TRUE(Quest(1).calls.empty()) << "a skipped quest never listens";
    EXPECT_EQ(controller->GetActiveQuestIndex(), 2);

    Quest(2).FinishImmideatelly();
    Steps(3);
    EXPECT_EQ(Name(), "b") << "the next quest is not ready";
    EXPECT_TRUE(Quest(2).IsRewardTaken());
    Quest(3).ready = true;
    Steps(2);
    EXPECT_EQ(Name(), "waits");
    Quest(3).FinishImmideatelly();
    Steps(3);
    EXPECT_TRUE(controller->AllQuestsDone());
    EXPECT_EQ(active, (std::vector<std::string>{"none", "a", "b", "waits", "none"}));
    EXPECT_EQ(panel->paid, (std::vector<std::string>{"a 1", "b 1", "waits 1"}));
}

// Without the HUD the controller never moves on.
TEST_F(QuestsControllerTest, WaitsForTheHud) {
    Make({"a"});
    Steps(10);
    ASSERT_TRUE(controller->IsInited());
    EXPECT_EQ(controller->ActiveQuest(), nullptr);
    EXPECT_EQ(active, std::vector<std::string>{"none"});
}

}  // namespace
