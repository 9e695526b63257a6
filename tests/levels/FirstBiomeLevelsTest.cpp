#include "LevelRoad.h"
#include "frame/PlayerData.h"
#include "frame/PlayerMoneyController.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/loading/LoadingController.h"
#include "ui/panels/MineGameFinishPanel.h"

#include <filesystem>
#include <string>

namespace {

using platform::LogLevel;

struct LevelCase {
    int index;
    const char* scene;
    const char* next;
};

class FirstBiomeLevelTest : public LevelRoad, public testing::WithParamInterface<LevelCase> {};

// Each level, started at its index as a returning player would: its zones are mined, the things carried to the
// site until the main construction is full, the level ends and the next one loads.
TEST_P(FirstBiomeLevelTest, IsBuiltToTheEndAndLeadsToTheNextLevel) {
    const LevelCase level = GetParam();
    platform::LogCapture log;
    ASSERT_TRUE(StartGameAt(level.index));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), level.scene);
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Site(), nullptr);
    EXPECT_FALSE(Site()->TotalThingCount().Empty());
    EXPECT_EQ(Site()->FillRate(), 0);

    ASSERT_TRUE(BuildSite(600)) << "fill " << Site()->FillRate();
    ASSERT_TRUE(StepUntil([] { return Level()->GameState() == GameState::Finished; }, 200));

    // The level-end panel pays the completion reward, counts the level as done and offers the next one.
    auto* panel = platform::Scene::FindObjectOfType<MineGameFinishPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 500));
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), Game::LevelsController()->Current()->CompletionReward);
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), level.index + 1);
    ASSERT_TRUE(StepUntil([&] { return panel->proceedGroup->alpha() >= 1; }, 500));
    Tap(panel, "NextButton");
    ASSERT_TRUE(StepUntil([&] { return engine.Scenes().ActiveSceneName() == level.next && InGame(); }, 2000));
    EXPECT_EQ(Site()->FillRate(), 0) << "the next level starts with an empty site";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Meadow, FirstBiomeLevelTest,
                         testing::Values(LevelCase{0, "Level1", "Level2"}, LevelCase{1, "Level2", "Level3"},
                                         LevelCase{2, "Level3", "Level4"}, LevelCase{3, "Level4", "Level1"}),
                         [](const auto& info) { return std::string(info.param.scene); });

class FirstBiomeRestartTest : public LevelRoad {};

// A player who quits half-way through the second level comes back to it with the same money, the site as far
// as it was built, and save files on disk.
TEST_F(FirstBiomeRestartTest, RestartInTheMiddleOfALevelKeepsItsIndexMoneyAndSite) {
    platform::Prefs::SetInt(PlayerMoneyController::playerPrefsKey, 250);
    ASSERT_TRUE(StartGameAt(1));
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    for (int i = 0; i < 20000 && Site()->FillRate() < 0.5f; ++i)
        ASSERT_TRUE(PlayStep());
    pilot.Release();
    Steps(150, DT);  // things in flight land; the autosave comes round
    const float built = Site()->FillRate();
    ASSERT_GE(built, 0.5f);
    ASSERT_LT(built, 1);

    bool saveFiles = false;
    for (const auto& entry : std::filesystem::directory_iterator(folders.data.path()))
        saveFiles |= entry.path().extension() == ".dat";
    EXPECT_TRUE(saveFiles);

    // The process ends: everything in memory goes; the preferences are read back from their file.
    Game::Clear();
    InGameContext::SetCurrent(nullptr);
    VxManager::ResetInstance();
    platform::Prefs::Open(folders.data.File("prefs.json"));
    ASSERT_TRUE(StartGame());
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 1);
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 250);
    EXPECT_NEAR(Site()->FillRate(), built, 1e-4f);
}

}  // namespace
