#include "QuestRoad.h"
#include "economy/constructions/BuildableConstruction.h"
#include "platform/ui/UiSystem.h"
#include "player/units/PlayerMovement.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/builders/CollectResourcesMonoQuestBuilder.h"
#include "quests/hud/QuestVisualBlock.h"
#include "quests/hud/QuestsPanel.h"
#include "quests/kinds/CreateFactoryQuest.h"
#include "quests/kinds/IQuestWithLockable.h"
#include "quests/planning/TimingCalculatorController.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/ads/AdsItemPanel.h"
#include "world/boosts/BackPackSpawner.h"
#include "world/boosts/RidingAnimalController.h"

#include "ScreenshotSupport.h"

#include <algorithm>

namespace {

using platform::LogLevel;

class BuildingQuestsLevelTest : public QuestRoad {
protected:
    static ThingConfig* Kind(const char* name) { return platform::Resources::Load<ThingConfig>(name); }
};

// The fourth level as it starts: its sawmill is a site, asked for in the chain that first needs planks and locked
// until the quests reach that chain. Its production times follow the level's two-step chain
// (wood mined, sawn into planks, joined into stairs); a kind nothing in it yields has none, with a logged error.
TEST_F(BuildingQuestsLevelTest, Level4LocksItsSitesAndEstimatesItsChain) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(4));
    ASSERT_TRUE(QuestsReady());
    const auto locks = Quests()->BuildingsLockController()->LockInfos();
    std::vector<std::string> asked;
    for (const auto& info : locks)
        for (ILockable* lockable : info.Lockables) {
            auto* building = dynamic_cast<Building*>(lockable);
            ASSERT_TRUE(building);
            asked.push_back(building->BuildingName());
            EXPECT_EQ(building->IsLocked().Value(), info.ChainIndex > Quests()->CurrentChainId()) << asked.back();
            EXPECT_FALSE(building->IsBuilt());
        }
    std::ranges::sort(asked);
    EXPECT_EQ(asked, (std::vector<std::string>{"Sawmill"}));

    TimingCalculatorController* timing = Game::TimingCalculator();
    auto stairs = timing->GetThingTiming(Kind("Things/Stairs"));
    ASSERT_TRUE(stairs);
    EXPECT_EQ(stairs->Layer, 2);
    EXPECT_EQ(stairs->CurrentItems, 2);
    EXPECT_FLOAT_EQ(stairs->TimePerItem, 2 * 2 + 1 * 2 + 1.5f);
    EXPECT_EQ(timing->GetThingTiming(Kind("Things/Wood"))->Layer, 0);
    EXPECT_FALSE(timing->GetThingTiming(Kind("Things/Brick")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No production time for Brick: nothing in the level yields it"));
}

// The fourth level's sawmill brings a quest along: its first planks, with the wood it saws them from, in a chain
// of their own right behind the chain that builds it. They are made by the builder on the sawmill's site and are
// no prerequisites of the sawmill's quest; nothing else of the level's chains changes.
TEST_F(BuildingQuestsLevelTest, Level4SawmillBringsItsFirstPlanks) {
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(4));
    ASSERT_TRUE(QuestsReady());
    using Chain = std::vector<std::string>;
    EXPECT_EQ(Chains(), (std::vector<Chain>{
                            {"CollectResource-Wood 6", "PutResourcesOnMain-Wood 6"},
                            {"CollectResource-Stone 13", "PutResourcesOnMain-Stone 13"},
                            {"CollectResource-Wood 4", "CreateFactory-Sawmill 1", "CollectResource-Wood 8",
                             "CollectResource-Planks 8", "CollectResource-Stairs 4", "PutResourcesOnMain-Stairs 4"},
                            {"CollectResource-Wood 4", "CollectResource-Planks 4"},
                            {"CollectResource-Wood 2", "CollectResource-Planks 2", "PutResourcesOnMain-Planks 2"},
                            {"PutResourcesOnMain-Planks 9"},
                            {"PutResourcesOnMain-Stairs 16"},
                            {"PutResourcesOnMain-Stone 46"},
                            {"PutResourcesOnMain-Wood 20"}}));
    const auto& chains = Quests()->QuestChains();
    ASSERT_GE(chains.size(), 4u);
    auto* sawmillQuest = dynamic_cast<CreateFactoryQuest*>(chains[2]->Quests[1].get());
    ASSERT_TRUE(sawmillQuest && sawmillQuest->Building());
    BaseQuest* planks = chains[3]->Quests.back().get();
    auto* owner = dynamic_cast<CollectResourcesMonoQuestBuilder*>(planks->QuestBuilder());
    ASSERT_TRUE(owner);
    EXPECT_EQ(owner->gameObject(), sawmillQuest->Building()->gameObject());
    for (const auto& quest : chains[3]->Quests)
        EXPECT_EQ(std::ranges::count(sawmillQuest->ChildQuests(), quest.get()), 0) << Describe(*quest);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The fourth level played by its quests through its own HUD up to the sawmill's first planks: the sawmill stands
// and the HUD shows the quest it brought; the frame goes to out/.
TEST_F(BuildingQuestsLevelTest, Level4ScreenshotOfTheSawmillsFirstPlanks) {
    standInHud = false;
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    platform::UiSystem::Get().SetScreenSizeSource(nullptr);
    ASSERT_TRUE(StartGameAt(4));
    ASSERT_TRUE(QuestsReady());
    // The pig that walks up with its offer and the backpack offer are put away: the frame is about the quests.
    platform::Scene::FindObjectOfType<RidingAnimalController>()->gameObject()->SetActive(false);
    platform::Scene::FindObjectOfType<BackPackSpawner>()->gameObject()->SetActive(false);
    const auto& chains = Quests()->QuestChains();
    ASSERT_GE(chains.size(), 4u);
    auto* sawmillQuest = dynamic_cast<CreateFactoryQuest*>(chains[2]->Quests[1].get());
    ASSERT_TRUE(sawmillQuest && sawmillQuest->Building());
    const auto brought = [&](const BaseQuest* quest) {
        return std::ranges::any_of(chains[3]->Quests, [&](const auto& q) { return q.get() == quest; });
    };
    for (int i = 0; i < 40000 && !brought(Quests()->ActiveQuest()); ++i)
        ASSERT_TRUE(QuestStep()) << Situation();
    ASSERT_TRUE(brought(Quests()->ActiveQuest())) << Situation();
    EXPECT_TRUE(sawmillQuest->Building()->IsBuilt());
    pilot.Release();
    // Beside the sawmill; an offer that the mining dropped on the way is turned down.
    Player()->GetComponent<PlayerMovement>()->TeleportTo(sawmillQuest->Building()->transform()->position() +
                                                         platform::Vector3(2, 0, -3));
    AdsItemPanel* offer = GameUIController::Instance()->AdsPanel();
    if (offer->IsActive()) offer->OnPressNoThanks();
    ASSERT_TRUE(StepUntil([&] { return !offer->IsActive(); }, 100));
    Steps(60, DT);  // the block shows the new quest
    EXPECT_FALSE(offer->IsActive());
    auto* hud = platform::Scene::FindObjectOfType<QuestsPanel>(true);
    ASSERT_TRUE(hud && hud->activeBlock);
    EXPECT_TRUE(brought(hud->activeBlock->ActiveQuest()));
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(TakeScreenshot(engine, DT, "level4-sawmill-first-planks.png", pixels, width, height));
}

}  // namespace
