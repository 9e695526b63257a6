#include "QuestRoad.h"
#include "economy/constructions/BuildableConstruction.h"
#include "quests/IQuestWithLockable.h"
#include "quests/QuestsBuildingsLockController.h"
#include "quests/TimingCalculatorController.h"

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

}  // namespace
