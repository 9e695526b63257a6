#include "LevelRoad.h"
#include "frame/PlayerData.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::LogLevel;

struct LevelCase {
    int index;
    const char* scene;
    const char* next;
    std::vector<std::string> factories;
};

class FirstBiomeLevelTest : public LevelRoad, public testing::WithParamInterface<LevelCase> {};

// Each level, started at its index as a returning player would: its factories are sites to build first, each
// asked for by a quest; its zones are mined, the things carried to the site or through the level's factories, whose
// products the main construction needs, until it is full; the level ends and the next one loads (after the biome's
// last, the world map).
TEST_P(FirstBiomeLevelTest, IsBuiltToTheEndAndLeadsToTheNextLevel) {
    const LevelCase level = GetParam();
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(level.index));
    FactoryWatch watch;
    ASSERT_NO_FATAL_FAILURE(ExpectLevelAtStart(level.scene, level.factories, watch));
    ASSERT_TRUE(BuildSite(900)) << "fill " << Site()->FillRate();
    ExpectFactoriesBuiltAndWorked(level.factories, watch);
    EndsAndLeadsTo(level.index, level.next);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Level3 and Level4, the longest plays, are played once, by their quests: QuestsPlayTest makes these checks there.
INSTANTIATE_TEST_SUITE_P(Meadow, FirstBiomeLevelTest,
                         testing::Values(LevelCase{0, "Level1", "Level2", {}},
                                         LevelCase{1, "Level2", "BridgeRace1", {"Sawmill"}}),
                         [](const auto& info) { return std::string(info.param.scene); });

class FirstBiomeRestartTest : public LevelRoad {};

// A player who quits half-way through the second level, with things at its sawmill, comes back to it with the
// same money, the site as far as it was built, the factory's stocks and the backpack's load, and save files on
// disk.
TEST_F(FirstBiomeRestartTest, RestartInTheMiddleOfALevelKeepsItsIndexMoneyAndSite) {
    platform::Prefs::SetInt(PlayerMoneyController::playerPrefsKey, 250);
    ASSERT_TRUE(StartGameAt(1));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    auto atSawmill = [] {
        if (Factories().empty()) return 0;  // its site is not built yet
        return Stocked(Factories().at(0)->AllInThings()) + Stocked(Factories().at(0)->AllOutThings());
    };
    for (int i = 0; i < 20000 && (Site()->FillRate() < 0.4f || atSawmill() == 0); ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    ASSERT_FALSE(Factories().empty()) << "the sawmill's site is built; main at " << Site()->FillRate()
                                      << ", working on "
                                      << (TargetSite() ? TargetSite()->gameObject()->Name() : "nothing");
    // Things in flight land, the factory ends its cycles, the autosave comes round.
    ASSERT_TRUE(StepUntil([] { return !Producing(Factories().at(0)); }, 2000));
    Steps(150, DT);
    const float built = Site()->FillRate();
    ASSERT_GE(built, 0.4f);
    ASSERT_LT(built, 1);
    const int sawmillIn = Stocked(Factories().at(0)->AllInThings());
    const int sawmillOut = Stocked(Factories().at(0)->AllOutThings());
    ASSERT_GT(sawmillIn + sawmillOut, 0);
    const int carried = Backpack()->Count();
    const int money = Game::PlayerMoneyController()->MoneyCount();  // with what the quests paid on the way

    bool saveFiles = false;
    for (const auto& entry : std::filesystem::directory_iterator(folders.data.path()))
        saveFiles |= entry.path().extension() == ".dat";
    EXPECT_TRUE(saveFiles);

    ASSERT_TRUE(RestartProcess(folders.data.File("prefs.json")));
    Steps(2, DT);  // the restored site stands its sawmill, which then loads its stocks
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), money);
    EXPECT_NEAR(Site()->FillRate(), built, 1e-4f);
    ASSERT_EQ(Factories().size(), 1u);
    EXPECT_EQ(Stocked(Factories()[0]->AllInThings()), sawmillIn);
    EXPECT_EQ(Stocked(Factories()[0]->AllOutThings()), sawmillOut);
    EXPECT_EQ(Backpack()->Count(), carried);
}

}  // namespace
