/*
 * Tests how quest chains keep lockable objects closed until their turn comes. The first test
 * builds chains by hand, reduces them to lock infos and checks the rule over a table of modes and
 * active positions. The second lets a running controller make its chains from two placed builders,
 * finishes the first quest and watches the votes on both locks change.
 */
#include "FakeQuests.h"
#include "ScriptedQuestsPanel.h"
#include "frame/GameFixture.h"
#include "frame/remote/ParsedRemoteData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/QuestsGroup.h"

#include <gtest/gtest.h>

namespace {

using Mode = QuestsBuildingsLockMode;

// Chains: 0 (root of group 0, one lock met twice), 1 (no lock), 2 (root of group 2), 3 (root without a group).
class QuestsBuildingsLockTest : public GameFixture {
protected:
    // A null entry in locks makes a quest that holds no lock, and a negative group leaves the data
    // without a group. A chain's index is the order of the calls.
    void Chain(std::vector<ILockable*> locks, int group) {
        chains.push_back(std::make_shared<QuestsChain>());
        QuestGenerationData data;
        if (group >= 0) data.QuestsGroup = std::make_shared<QuestsGroup>(QuestsGroup{group});
        for (ILockable* lock : locks)
            chains.back()->Quests.push_back(
                lock ? std::make_shared<LockingFakeQuest>(&builder, data, "q", lock)
                     : std::static_pointer_cast<BaseQuest>(std::make_shared<FakeQuest>(&builder, data, "q")));
    }

    // Declared before chains, so it is destroyed after the quests that were given its address.
    FakeBuilder builder{"q"};
    QuestChainList chains;
    FakeLockable a, b, c;
};

TEST_F(QuestsBuildingsLockTest, LockRulesByMode) {
    Chain({&a, nullptr, &a}, 0);
    Chain({nullptr}, 1);
    Chain({&b}, 2);
    Chain({&c}, -1);
    auto infos = QuestsBuildingsLockController::CollectLockInfos(chains);
    // Four chains give three infos: chain 1 has no lock, and a is listed once though two quests
    // hold it. From here on an info's position differs from its chain's index.
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].Lockables, (std::vector<ILockable*>{&a}));
    EXPECT_EQ(infos[1].ChainIndex, 2);
    EXPECT_EQ(infos[2].GroupIndex, -1);

    struct Case {
        Mode mode;
        int chain, group;
        // An info is expected locked while its own index is greater than the active one: with
        // chain 2 active, chains 0 and 2 are open and 3 is locked. By stage, group -1 is never
        // greater, so it stays open.
        std::vector<bool> locked;  // per info: chains 0, 2, 3
    } cases[] = {
        {Mode::ByChain, 0, -1, {false, true, true}},       {Mode::ByChain, 2, -1, {false, false, true}},
        {Mode::ByChain, 4, -1, {false, false, false}},  // after the last quest
        {Mode::ByStage, 0, -1, {true, true, false}},    // nothing active yet: a root without a group stays open
        {Mode::ByStage, 0, 0, {false, true, false}},       {Mode::ByStage, 0, 2, {false, false, false}},
        {Mode::WithoutLock, 0, -1, {false, false, false}},
    };
    for (const Case& k : cases)
        for (size_t i = 0; i < infos.size(); ++i)
            EXPECT_EQ(QuestsBuildingsLockController::IsLocked(k.mode, infos[i], k.chain, k.group), k.locked[i])
                << "mode " << static_cast<int>(k.mode) << " chain " << k.chain << " group " << k.group << " info " << i;
}

// The controller votes when the chains are made and as the active quest moves on; other holders of a lock keep
// their votes; without locks nothing changes with the active quest.
TEST_F(QuestsBuildingsLockTest, FollowsTheControllerAsQuestsMoveOn) {
    InitGameOnAuthoredResources();
    for (Mode mode : {Mode::ByChain, Mode::ByStage, Mode::WithoutLock}) {
        Game::ParsedRemoteData()->questsBuildingsLockMode = mode;
        platform::GameObject* go = platform::GameObject::Create("Quests");
        auto* controller = go->AddComponent<QuestsController>();
        std::vector<FakeMonoBuilder*> builders;
        for (auto [type, lock] : {std::pair{QuestsGenerator::CustomStage::CustomAddType::BeforeAll, &a},
                                  std::pair{QuestsGenerator::CustomStage::CustomAddType::BeforeEndQuests, &b}}) {
            auto* builder = go->AddComponent<FakeMonoBuilder>();
            builder->names = {"build"};
            builder->locks["build"] = lock;
            QuestsGenerator::CustomStage stage;
            stage.AddType = type;
            stage.MonoQuset = builder;
            controller->questsGenerator.sceneCustomStages.push_back(stage);
            builders.push_back(builder);
        }
        platform::GameObject* hud = platform::GameObject::Create("Hud");
        hud->AddComponent<ScriptedQuestsPanel>();
        Steps(6);
        ASSERT_TRUE(controller->IsInited());
        EXPECT_FALSE(a.locked.Value());
        // b belongs to the second chain while the first is active.
        EXPECT_EQ(b.locked.Value(), mode != Mode::WithoutLock) << static_cast<int>(mode);

        // This vote goes in before the quest ends, so b stays locked when the controller drops its
        // own. Once it is withdrawn, b can open only if the controller's vote is gone too.
        b.locked.SetValue(true, "someone else");
        builders[0]->made[0]->FinishImmideatelly();
        Steps(3);
        EXPECT_EQ(controller->CurrentChainId(), 1);
        EXPECT_EQ(controller->BuildingsLockController()->ActiveGroup(), mode == Mode::WithoutLock ? -1 : 1);
        EXPECT_TRUE(b.locked.Value()) << "another holder's vote stays";
        b.locked.SetValue(false, "someone else");
        EXPECT_FALSE(b.locked.Value()) << static_cast<int>(mode);

        // The locks and the engine last through all three rounds, so this controller and HUD must
        // go before the next pair is made.
        platform::Destroy(go);
        platform::Destroy(hud);
        engine.Step(0.02);
        platform::Prefs::DeleteAll();  // the next round starts without this one's quest progress
    }
}

}  // namespace
