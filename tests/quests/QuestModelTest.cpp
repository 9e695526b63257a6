#include "FakeQuests.h"
#include "frame/GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "platform/core/GameObject.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsSaveLoadController.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/hud/DestinationArrowRemoteDataController.h"

#include <gtest/gtest.h>

namespace {

class QuestModelTest : public GameFixture {
protected:
    // Made with a fresh chain list; children made through the builders land in the quests' ChildQuests.
    QuestGenerationData Data(int goal = 10) {
        QuestGenerationData data;
        data.QuestChains = &chains;
        chains.push_back(std::make_shared<QuestsChain>());
        data.TargetChain = chains.back();
        data.DestinationValue = goal;
        data.GenerateChildQuests = true;
        data.MadeQuests = &made;
        return data;
    }
    std::vector<std::vector<std::string>> Names() const {
        std::vector<std::vector<std::string>> names;
        for (const auto& chain : chains) {
            names.emplace_back();
            for (const auto& quest : chain->Quests)
                names.back().push_back(quest->QuestName());
        }
        return names;
    }

    QuestChainList chains;
    std::vector<std::shared_ptr<BaseQuest>> made;
    FakeBuilder builder{"q"};
};

struct Counter {
    explicit Counter(BaseQuest& quest)
        : changed(quest.OnChangeCurrentValue.Subscribe([this](BaseQuest*) { ++changes; })),
          completed(quest.OnCompleted.Subscribe([this](BaseQuest*) { ++completions; })),
          rewarded(quest.OnRewardTaken.Subscribe([this](BaseQuest*) { ++rewards; })) {}
    int changes = 0, completions = 0, rewards = 0;
    platform::Subscription changed, completed, rewarded;
};

// Reaching the goal completes a listening quest once and ends its listening; values past the goal are kept;
// a quest paid before it was finished completes without a completion event.
TEST_F(QuestModelTest, ReachingTheGoalCompletesOnce) {
    FakeQuest quest(&builder, Data(10), "q");
    Counter count(quest);
    quest.SetIsActive(true);
    quest.SetQuestCurrentValue(9);
    EXPECT_EQ(count.completions, 0);
    quest.SetQuestCurrentValue(12);
    EXPECT_EQ(quest.QuestCurrentValue(), 12);
    EXPECT_TRUE(quest.IsCompleted());
    EXPECT_FALSE(quest.IsActive());
    quest.SetQuestCurrentValue(14);
    EXPECT_EQ(count.changes, 3);
    EXPECT_EQ(count.completions, 1);
    EXPECT_EQ(quest.calls, (std::vector<std::string>{"StartListen", "StopListen"}));

    FakeQuest unfinished(&builder, Data(5), "u");
    Counter early(unfinished);
    unfinished.MarkAsRewardTaken();
    EXPECT_TRUE(unfinished.IsCompleted());
    EXPECT_EQ(early.completions, 0);
    EXPECT_EQ(early.rewards, 1);
}

// Gathering a root's reward adds and closes its unpaid prerequisites, depth first, and leaves the active quest
// and what is below it alone; a paid prerequisite adds nothing.
TEST_F(QuestModelTest, RewardsGatherAroundTheActiveQuest) {
    FakeQuest root(&builder, Data(), "root");
    QuestGenerationData child = Data();
    child.ParentQuest = &root;
    FakeQuest a(&builder, child, "a"), active(&builder, child, "active"), paid(&builder, child, "paid");
    QuestGenerationData below = Data();
    below.ParentQuest = &a;
    FakeQuest aa(&builder, below, "aa");
    below.ParentQuest = &active;
    FakeQuest underActive(&builder, below, "underActive");
    for (BaseQuest* q : std::vector<BaseQuest*>{&root, &a, &active, &paid, &aa, &underActive})
        q->SetCompletitionReward(10);
    paid.MarkAsRewardTaken();
    ASSERT_EQ(root.ChildQuests(), (std::vector<BaseQuest*>{&a, &active, &paid}));

    EXPECT_EQ(BaseQuest::FinishParallelAndGetReward(0, &root, &active), 30);
    EXPECT_TRUE(a.IsRewardTaken());
    EXPECT_TRUE(aa.IsRewardTaken());
    EXPECT_FALSE(active.IsRewardTaken());
    EXPECT_FALSE(underActive.IsRewardTaken());
    EXPECT_FALSE(root.IsRewardTaken()) << "the root itself is paid by the HUD";
}

// The arrow's mode is read from the remote settings on every call: the simple mode only rebuilds; stopping
// twice hides the arrow once.
TEST_F(QuestModelTest, ArrowHooksFollowTheRemoteMode) {
    folders.data.Write("kit_remote_config.json", R"({"arrowData": "{\"arrowType\": 1}"})");
    UseGameResources();
    TovikApp::init();
    Game::Init();
    Game::OnTovikInitialized();
    ASSERT_EQ(Game::DestinationArrowRemoteDataController()->Data().arrowType, 1);
    auto* arrow = platform::GameObject::Create("Arrow")->AddComponent<DestinationArrow>();
    FakeQuest quest(&builder, Data(), "q");
    arrow->SetQuest(&quest);
    quest.StopWorkWithArrow();
    quest.StopWorkWithArrow();
    EXPECT_EQ(quest.calls, (std::vector<std::string>{"Simple", "StopSimple"}));
    EXPECT_EQ(quest.Arrow(), nullptr);
}

// Each quest goes to the front of its chain after its parent: the deepest prerequisite first, the subtree of
// the last child builder before the first's; with NewChainAfter every quest of a request gets a chain of its
// own after the target, the last one's first; fake quests are typed by the builder that made them.
TEST_F(QuestModelTest, GenerationOrdersChainsDeepestFirst) {
    struct Case {
        const char* name;
        std::function<void(FakeBuilder&, FakeBuilder&, FakeBuilder&)> setUp;
        std::vector<std::vector<std::string>> chains;
    };
    const std::vector<Case> cases = {
        {"TwoChildBuilders",
         [](FakeBuilder& root, FakeBuilder& first, FakeBuilder& second) {
             root.children = {&first, &second};
         },
         {{"second1", "first1", "root1"}}},
        {"NestedChildren",
         [](FakeBuilder& root, FakeBuilder& first, FakeBuilder& second) {
             root.children = {&first};
             first.children = {&second};
         },
         {{"second1", "first1", "root1"}}},
        {"NewChainAfterWithTwoQuests",
         [](FakeBuilder& root, FakeBuilder&, FakeBuilder&) {
             root.count = 2;
             root.insertion = QuestInsertionType::NewChainAfter;
         },
         {{}, {"root2"}, {"root1"}}},
        {"RefusedChild",
         [](FakeBuilder& root, FakeBuilder& first, FakeBuilder&) {
             root.children = {&first};
             first.able = false;
         },
         {{"root1"}}},
    };
    for (const Case& c : cases) {
        chains.clear();
        FakeBuilder root("root"), first("first"), second("second");
        c.setUp(root, first, second);
        root.GenerateQuests(Data());
        EXPECT_EQ(Names(), c.chains) << c.name;
    }
}

// The progress block: a count, then each quest's value (16 bits) and paid flag; any flag byte but 0 reads as
// paid; values beyond 16 bits are kept as 65535 rather than wrapped.
TEST(QuestProgressBlockTest, EncodesCountValuesAndFlags) {
    using Entry = QuestsSaveLoadController::QuestSaveData;
    std::vector<Entry> forty(40, Entry{true, 7});
    EXPECT_EQ(QuestsSaveLoadController::Encode(forty).size(), 122u);
    EXPECT_EQ(QuestsSaveLoadController::Encode({{true, 300}, {false, 70000}}),
              (std::vector<uint8_t>{2, 0, 44, 1, 1, 0xFF, 0xFF, 0}));
    std::vector<Entry> read;
    ASSERT_TRUE(QuestsSaveLoadController::Decode({2, 0, 44, 1, 7, 5, 0, 0}, read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[0].IsRewardTaken);
    EXPECT_EQ(read[0].CurrentValue, 300);
    EXPECT_FALSE(read[1].IsRewardTaken);
    EXPECT_EQ(read[1].CurrentValue, 5);
    EXPECT_FALSE(QuestsSaveLoadController::Decode({2, 0, 44, 1, 7}, read));
    EXPECT_FALSE(QuestsSaveLoadController::Decode({1}, read));
}

}  // namespace
