/*
 * Checks scene loads requested while the game runs: when the load starts, what happens to a second
 * request, and how a missing scene ends. Each test first brings the game from the Init scene into
 * a level, then calls LoadScene and steps frames until the loading controller is idle. Event
 * subscriptions record the start and the order of the loads.
 */
#include "GameFixture.h"
#include "frame/kit/TovikApp.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/loading/LoadingController.h"
#include "frame/states/InGameControllerBase.h"
#include "progression/InterstitialsController.h"

namespace {

bool InGame() {
    auto* c = platform::Scene::FindObjectOfType<InGameControllerBase>();
    return c && c->GameState() == GameState::InGame;
}

}  // namespace

class LoadingControllerTest : public GameFixture {
protected:
    void StartInLevel() {
        UseGameResources();
        TovikApp::init();
        Game::Init();
        engine.Scenes().LoadScene("Init");
        ASSERT_TRUE(StepUntil(InGame));
        // A level can be in play while its loading is still finishing, and a request made then
        // would have to wait behind it.
        ASSERT_TRUE(StepUntil([] { return !Game::LoadingController()->IsLoading(); }));
    }
    LevelInfo* Level(const char* name) { return platform::Resources::Load<LevelInfo>(std::string("Levels/") + name); }
};

TEST_F(LoadingControllerTest, SceneLoadStartsAfterTheOfferedInterstitialOrAtOnce) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    InterstitialsController* interstitials = Game::InterstitialsController();
    // The first interstitial may come after 90 s of play.
    platform::Time::SetTimeScale(100);
    // 50 steps of 0.02 s at scale 100 make 100 s of play, past the 90 s.
    Steps(50);
    platform::Time::SetTimeScale(1);
    std::vector<double> waits;  // real seconds from the request to the scene load starting
    // The run without an offer comes first and gives the base time; both requests allow ads, so
    // the offer is the one difference.
    for (bool offer : {false, true}) {
        interstitials->info.showOnLevelCompleted = offer;
        // A negative value means the load has not started yet.
        double startAt = -1;
        auto sub =
            loading->OnBeforeSceleLoad.Subscribe([&](LevelInfo*) { startAt = platform::Time::unscaledTimeAsDouble(); });
        double requestAt = platform::Time::unscaledTimeAsDouble();
        loading->LoadScene(Level("Level2"), LoadingAdsOptions{true});
        ASSERT_TRUE(StepUntil([&] { return startAt >= 0; }));
        waits.push_back(startAt - requestAt);
        ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading() && InGame(); }, 1500));
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
        EXPECT_FALSE(loading->IsShowed());
    }
    // The same show animation both times; the offered interstitial adds its second.
    EXPECT_NEAR(waits[1] - waits[0], 1.0, 0.03);
    // The load must not start at once even without an ad, since the show animation comes first.
    EXPECT_GE(waits[0], 0.1);
}

TEST_F(LoadingControllerTest, ARequestDuringALoadWaitsForItsEnd) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    std::vector<std::string> loaded;
    auto sub = loading->OnSceleLoaded.Subscribe([&](LevelInfo* l) { loaded.push_back(l->SceneName()); });
    loading->LoadScene(Level("Level2"), LoadingAdsOptions{false});
    // Two frames are 0.04 s, less than the show animation takes, so the first load is still under
    // way.
    Steps(2);
    loading->LoadScene(Level("Level1"), LoadingAdsOptions{false});  // waits, never interleaves
    // Both conditions are needed, because the second loaded event may come before its loading has
    // ended.
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2 && !loading->IsLoading(); }, 1500));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level2", "Level1"}));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
}

TEST_F(LoadingControllerTest, AMissingSceneIsLoggedAndLaterLoadsStillWork) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    LevelInfo* broken = Level("Level2");
    // The test changes the level resource itself, so the real name is kept to be put back for the
    // second attempt.
    std::string sceneOfLevel2 = broken->SceneName();
    platform::LogCapture log;
    broken->sceneName = "NoSuchScene";
    loading->LoadScene(broken, LoadingAdsOptions{false});
    // Waits for the end of loading alone, because a failed load need not bring a level into play.
    ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading(); }, 1500));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "NoSuchScene"));
    // The loading screen must go away after a failure too, or it would cover the game for good.
    EXPECT_FALSE(loading->IsShowed());
    broken->sceneName = sceneOfLevel2;
    loading->LoadScene(broken, LoadingAdsOptions{false});
    ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading() && InGame(); }, 1500));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), sceneOfLevel2);
}
