/*
 * Runs the game from start-up and checks which scene it reaches, what it stores and logs on the
 * way, and what a second engine in the same process inherits. Preferences and config files are
 * written before StartGame, because start-up reads them; the engine is then stepped, as leaving
 * the Init scene takes many frames and waits for the kit. The last test runs the built binary as a
 * process of its own and judges it by its exit status and printed text.
 */
#include "GameFixture.h"
#include "frame/PlayerData.h"
#include "frame/cloud/CloudSaveController.h"
#include "frame/kit/VxManager.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LoadingController.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

using platform::LogLevel;

namespace {

// Searches the scene on each call, so no pointer is kept across a scene load. The caller
// dereferences the result, so a level has to be loaded first.
InGameController* LevelController() {
    return platform::Scene::FindObjectOfType<InGameController>();
}

}  // namespace

class StartupTest : public GameFixture {};

TEST_F(StartupTest, WaitsForTheKitThenLoadsTheStoredLevelAndPlays) {
    UseGameResources();
    // The delay has to outlast the 10 steps below, or the Init scene would already be left when it
    // is checked.
    folders.data.Write("kit_settings.json", R"({"initDelaySeconds": 0.5})");
    folders.data.Write("kit_remote_config.json", R"({"saveVersion": 7})");
    // Indexes count from 0, so 1 is the second level and Level2 is the scene to expect.
    platform::Prefs::SetInt("PP_CLDNX", 1);
    platform::Prefs::SetInt("BMS_CLDKN", 1);
    platform::LogCapture log;
    StartGame(engine);
    Steps(10);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Init") << "still waiting for the kit";
    // The version is 5 during the wait and 7, the remote config's value, once the level runs; the
    // pair shows that the config is applied in between.
    EXPECT_EQ(GameSaveData::SaveVersion(), 5);

    ASSERT_TRUE(StepUntil(BuildingLevelInGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
    EXPECT_EQ(GameSaveData::SaveVersion(), 7);
    EXPECT_EQ(Game::LevelsController()->Current()->Name(), "Level2");
    EXPECT_EQ(Game::LoadingController()->PercentText(), "100%");
    EXPECT_EQ(AnalyticsCount("application_loaded"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(platform::Prefs::GetInt("RateUsState", 0), 3) << "the prompt is tried on the second level";

    // The level ends; the level-end panel completes it and loads the next one.
    LevelController()->SetInGameState(GameState::Finished);
    // The index goes from 1 to 2 and a forced cloud save is requested before LoadNext is called,
    // so progress does not depend on the next scene loading.
    Game::LevelsController()->CompleteCurrent();
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), 2);
    EXPECT_TRUE(Game::CloudSaveController()->NeedForceSave());
    Game::LevelsController()->LoadNext(true, true);
    // After the second level comes the bridge race, which waits for the first touch.
    ASSERT_TRUE(StepUntil([&] {
        // The search can come up empty while scenes change, so race is tested before its state is
        // read.
        auto* race = platform::Scene::FindObjectOfType<InGameControllerBase>();
        return engine.Scenes().ActiveSceneName() == "BridgeRace1" && race &&
               race->GameState() == GameState::PrepareGame;
    }));
    EXPECT_EQ(Game::LevelsController()->Current()->Name(), "BridgeRace1");
    EXPECT_EQ(AnalyticsCount("application_loaded"), 1) << "once per process";
    // The race can reach PrepareGame with the loading screen still up, so the end of that screen
    // is awaited separately.
    ASSERT_TRUE(StepUntil([] { return !Game::LoadingController()->IsShowed(); }));
}

TEST_F(StartupTest, HostilePreferencesAreLoggedBoundedAndPlayGoesOn) {
    UseGameResources();
    // 1e20 and 1099511627776 (2 to the power of 40) do not fit a 32-bit int, so those keys are
    // dropped on reading. 2147483647 does fit, so the two counts get through and are reported by
    // the game's own checks.
    folders.data.Write("prefs.json", R"({"int": {"Fpsfmnk": 1e20, "spcntscnt": 2147483647, "RDNSM_CNT": 2147483647,)"
                                     R"( "PP_CLDNX": 1, "BMS_CLDKN": 1, "PP_Intr": 1099511627776}})");
    // Capturing starts before Open, so errors logged while the file is read are caught too.
    platform::LogCapture log;
    platform::Prefs::Open(folders.data.File("prefs.json"));
    StartGame(engine);
    ASSERT_TRUE(StepUntil(BuildingLevelInGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2") << "the good keys are kept";
    EXPECT_EQ(Game::PlayerMoneyController()->MoneyCount(), 0) << "money out of range keeps its default";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Fpsfmnk\" in \"int\" is dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"PP_Intr\" in \"int\" is dropped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stored count of boosts 2147483647"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stored count of riding animals 2147483647"));

    // Adding 1 to 2147483647 would overflow a signed int, which is undefined behaviour, so the
    // increase has to leave the index as it is.
    Game::PlayerData()->SetCurrentLevelIndex(2147483647);
    Game::PlayerData()->IncreaseCurrentLevelIndex();
    EXPECT_EQ(platform::Prefs::GetInt("PP_CLDNX"), 2147483647) << "the last index saturates";
}

TEST_F(StartupTest, AStoredLevelIndexOutOfRangeIsLoggedAndTheLastPlayableIndexPlays) {
    UseGameResources();
    // This index is a valid int and survives reading; the range check on the level index then puts
    // 1000000 in its place.
    folders.data.Write("prefs.json", R"({"int": {"PP_CLDNX": 2147483647, "BMS_CLDKN": 2}})");
    platform::LogCapture log;
    platform::Prefs::Open(folders.data.File("prefs.json"));
    StartGame(engine);
    ASSERT_TRUE(StepUntil(BuildingLevelInGame)) << "the level start counts past the index without overflowing";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The stored level index 2147483647 is outside 0 to 1000000; 1000000"));
    EXPECT_EQ(Game::PlayerData()->CurrentLevelIndex(), PlayerData::MAX_LEVEL_INDEX);
}

TEST_F(StartupTest, FirstLoadFromInitOffersNoInterstitialAndLevelZeroNoPrompt) {
    UseGameResources();
    StartGame(engine);
    ASSERT_TRUE(StepUntil(BuildingLevelInGame));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
    // Counts cannot be negative, so a sum of 0 means that neither event was sent.
    EXPECT_EQ(AnalyticsCount("interstitial_shown") + AnalyticsCount("interstitial"), 0);
    // The key is absent here, while the start at index 1 in the first test leaves a 3 in it.
    EXPECT_FALSE(platform::Prefs::HasKey("RateUsState"));
    EXPECT_EQ(platform::Prefs::GetInt("PP_ta-010_loading_finished", 0), 1);
}

TEST_F(StartupTest, MissingGameConfigIsLoggedAndStartUpStaysOnInit) {
    folders.resources.Write("scenes/Init.json", R"({"objects": [{"id": 1, "components": [{"type": "GameStarter"}]}]})");
    platform::LogCapture log;
    StartGame(engine, "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GameConfig"));
    // The scene written above holds just a GameStarter. Loading it by hand lets start-up run on
    // without a config, and the 30 steps give it time to leave Init if it could.
    engine.Scenes().LoadScene("Init");
    Steps(30);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Init");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no level to load"));
}

// The start the app, the tests and the benchmarks share leaves the engine as the app's first frame finds it.
TEST_F(StartupTest, TheSharedStartSetsUpTheEngineAsTheAppDoes) {
    UseGameResources();
    StartGame(engine);
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_globalWidthScale"), 1) << "outlines are drawn at their width";
    EXPECT_TRUE(Game::IsInitialized());
    EXPECT_NE(engine.GetSystem<platform::InputSystem>(), nullptr);
    auto* sparks = platform::GameObject::Create("Sparks");
    sparks->AddComponent<platform::ParticleSystem>();
    EXPECT_NE(ObjectsPoolHelper::FindParticleEffect(sparks), nullptr) << "pooled particle systems are watched";
    Steps(1);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Init");
}

// A new engine is a new run: the level tests start many in one process, and none may see what the last one left.
TEST(GameRunTest, ASecondEngineStartsWithACleanGame) {
    testing_support::ScopedGameFolders folders;
    platform::Resources::SetRoot(std::string(BLOCKYARD_SOURCE_DIR) + "/resources");
    // The optional lets one engine be destroyed and another built in the same scope, while the
    // statics checked below live on outside both.
    std::optional<platform::Engine> engine(std::in_place);
    StartGame(*engine);
    // At 0.02 seconds a step, 1000 steps allow 20 seconds of game time; the assertion after the
    // loop turns running out of steps into a failure.
    for (int i = 0; i < 1000 && !BuildingLevelInGame(); ++i)
        engine->Step(0.02);
    ASSERT_TRUE(BuildingLevelInGame());
    // These are preconditions: state that was not set before the reset would prove nothing by
    // being clear after it.
    ASSERT_NE(InGameContext::Current(), nullptr);
    ASSERT_TRUE(VxManager::Instance().IsInitialized());
    ASSERT_TRUE(TovikSceneAnalHelper::IsStarted());
    // Raised to 9 so that falling back to LOCAL_SAVE_VERSION shows as a change.
    GameSaveData::RaiseSaveVersion(9);

    engine.reset();
    // StartGame is not called for this engine, so the clean state has to come from ending the
    // first one or building the second.
    engine.emplace();
    EXPECT_FALSE(Game::IsInitialized());
    EXPECT_EQ(Game::PlayerData(), nullptr);
    EXPECT_EQ(Game::LoadingController(), nullptr);
    EXPECT_EQ(InGameContext::Current(), nullptr);
    EXPECT_FALSE(ObjectsPool::IsExist());
    EXPECT_EQ(platform::Shader::GetGlobalFloat("_globalWidthScale"), 0);
    EXPECT_EQ(GameSaveData::SaveVersion(), GameSaveData::LOCAL_SAVE_VERSION);
    EXPECT_FALSE(TovikSceneAnalHelper::IsStarted()) << "no level is timed yet";
    EXPECT_FALSE(VxManager::Instance().IsInitialized()) << "the kit starts anew";
}

TEST(StartupEndToEnd, HeadlessBinaryReachesInGame) {
    testing_support::TempDir data;
    std::string logFile = data.File("out.txt");
    // 250 frames of 0.02 seconds give the binary 5 seconds of game time to reach the level. Both
    // output streams go to one file, so the searches below cover what it prints to either.
    std::string command = std::string(BLOCKYARD_BINARY) + " --headless --frames 250 --fixed-dt 0.02 --data-dir " +
                          data.str() + " > " + logFile + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(logFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Game state InGame"), std::string::npos) << text;
    // The search matches the lower-case word anywhere in the output, so even a harmless line that
    // contains it fails the test.
    EXPECT_EQ(text.find("error"), std::string::npos) << text;
}
