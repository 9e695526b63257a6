#include "GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveController.h"
#include "frame/kit/TovikApp.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameController.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"

#include <cstdio>
#include <cstdlib>

using platform::LogLevel;

namespace {

InGameController* LevelController() {
    return platform::Scene::FindObjectOfType<InGameController>();
}
bool InGame() {
    auto* c = LevelController();
    return c && c->GameState() == GameState::InGame;
}

}  // namespace

class StartupTest : public GameFixture {};

TEST_F(StartupTest, WaitsForTheKitThenLoadsTheStoredLevelAndPlays) {
    UseGameResources();
    folders.data.Write("kit_settings.json", R"({"initDelaySeconds": 0.5})");
    folders.data.Write("kit_remote_config.json", R"({"saveVersion": 7})");
    platform::Prefs::SetInt("PP_CLDNX", 1);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    TovikApp::init();
    Game::Init();
    platform::LogCapture log;
    engine.Scenes().LoadScene("Init");
    Steps(10);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Init") << "still waiting for the kit";
    EXPECT_EQ(GameSaveData::SaveVersion, 5);

    ASSERT_TRUE(StepUntil(InGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(GameSaveData::SaveVersion, 7);
    EXPECT_EQ(Game::LevelsController()->Current()->Name(), "Level2");
    EXPECT_EQ(Game::LoadingController()->PercentText(), "100%");
    EXPECT_EQ(AnalyticsCount("application_loaded"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(platform::Prefs::GetInt("RateUsState", 0), 3) << "the prompt is tried on the second level";

    // The level ends; the level-end panel completes it and loads the next one.
    LevelController()->SetInGameState(GameState::Finished);
    Game::LevelsController()->CompleteCurrent();
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 2);
    EXPECT_TRUE(Game::CloudSaveController()->NeedForceSave());
    Game::LevelsController()->LoadNext(true, true);
    // After the second level comes the bridge race, which waits for the first touch.
    ASSERT_TRUE(StepUntil([&] {
        auto* race = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return engine.Scenes().ActiveSceneName() == "BridgeRace1" && race &&
               race->GameState() == GameState::PrepareGame;
    }));
    EXPECT_EQ(Game::LevelsController()->Current()->Name(), "BridgeRace1");
    EXPECT_EQ(AnalyticsCount("application_loaded"), 1) << "once per process";
    ASSERT_TRUE(StepUntil([] { return !Game::LoadingController()->IsShowed(); }));
}

TEST_F(StartupTest, HostilePreferencesAreLoggedBoundedAndPlayGoesOn) {
    UseGameResources();
    folders.data.Write("prefs.json", R"({"int": {"Fpsfmnk": 1e20, "spcntscnt": 2147483647, "RDNSM_CNT": 2147483647,)"
                                     R"( "PP_CLDNX": 1, "BMS_CLDKN": 1, "PP_Intr": 1099511627776}})");
    platform::LogCapture log;
    platform::Prefs::Open(folders.data.File("prefs.json"));
    TovikApp::init();
    Game::Init();
    engine.Scenes().LoadScene("Init");
    ASSERT_TRUE(StepUntil(InGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2") << "the good keys are kept";
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 0) << "money out of range keeps its default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Fpsfmnk\" in \"int\" is dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"PP_Intr\" in \"int\" is dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stored count of boosts 2147483647"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stored count of riding animals 2147483647"));

    Game::PlayerData()->SetCurrentLevelIndex(2147483647);
    Game::PlayerData()->IncreaseCurrentLevelIndex();
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 2147483647) << "the last index saturates";
}

TEST_F(StartupTest, FirstLoadFromInitOffersNoInterstitialAndLevelZeroNoPrompt) {
    UseGameResources();
    TovikApp::init();
    Game::Init();
    engine.Scenes().LoadScene("Init");
    ASSERT_TRUE(StepUntil(InGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
    EXPECT_EQ(AnalyticsCount("interstitial_shown") + AnalyticsCount("interstitial"), 0);
    EXPECT_FALSE(platform::Prefs::HasKey("RateUsState"));
    EXPECT_EQ(platform::Prefs::GetInt("PP_ta-010_loading_finished", 0), 1);
}

TEST_F(StartupTest, MissingGameConfigIsLoggedAndStartUpStaysOnInit) {
    folders.resources.Write("scenes/Init.json", R"({"objects": [{"id": 1, "components": [{"type": "GameStarter"}]}]})");
    TovikApp::init();
    platform::LogCapture log;
    Game::Init();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameConfig"));
    engine.Scenes().LoadScene("Init");
    Steps(30);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Init");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no level to load"));
}

TEST(StartupEndToEnd, HeadlessBinaryReachesInGame) {
    testing_support::TempDir data;
    std::string logFile = data.File("out.txt");
    std::string command = std::string(BLOCKYARD_BINARY) + " --headless --frames 250 --fixed-dt 0.02 --data-dir " +
                          data.str() + " > " + logFile + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(logFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Game state InGame"), std::string::npos) << text;
    EXPECT_EQ(text.find("error"), std::string::npos) << text;
}
