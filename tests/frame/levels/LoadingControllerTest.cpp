/*
 * Runs the loading screen and the scene changes behind it in the started game. Most tests first
 * reach a playable level with StartInLevel, then make a request and step until IsLoading is false,
 * because a load spreads over many frames. Events of the controller and the scene system record
 * what was loaded and when. The last test renders the screen itself and samples its pixels.
 */
#include "frame/GameFixture.h"
#include "frame/levels/LevelInfo.h"
#include "frame/levels/LevelsController.h"
#include "frame/levels/LevelsWithBiomsConfig.h"
#include "frame/levels/LoadingController.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "progression/InterstitialsController.h"

#include "ScreenshotSupport.h"

#include <cstdlib>
#include <filesystem>

namespace {

// During a scene change there may be no controller at all, so the pointer is tested before its
// state is read.
bool InGame() {
    auto* c = platform::Scene::FindObjectOfType<InGameControllerBase>();
    return c && c->GameState() == GameState::InGame;
}

}  // namespace

class LoadingControllerTest : public GameFixture {
protected:
    // Waits for play to begin and then for the loading to end, as the two need not fall in the
    // same frame. Returns void because an ASSERT leaves its function with a plain return.
    void StartInLevel() {
        UseGameResources();
        StartGame(engine);
        ASSERT_TRUE(StepUntil(InGame));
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
    // At scale 100, 0.9 s of real time is enough for the 90 s of play. The scale goes back to 1
    // before anything is measured.
    Steps(50);
    platform::Time::SetTimeScale(1);
    std::vector<double> waits;  // real seconds from the request to the scene load starting
    // The pass without an offer gives the base time, which is then subtracted from the pass with
    // one.
    for (bool offer : {false, true}) {
        interstitials->info.showOnLevelCompleted = offer;
        // Negative until the scene load starts; unscaled time is used so that the time scale
        // cannot distort the wait.
        double startAt = -1;
        auto sub =
            loading->OnBeforeSceleLoad.Subscribe([&](LevelInfo*) { startAt = platform::Time::unscaledTimeAsDouble(); });
        double requestAt = platform::Time::unscaledTimeAsDouble();
        loading->LoadScene(Level("Level2"), LoadingAdsOptions{true});
        ASSERT_TRUE(StepUntil([&] { return startAt >= 0; }));
        waits.push_back(startAt - requestAt);
        // The pass ends only when play is running again, so the second request does not meet a
        // load still in progress.
        ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading() && InGame(); }, 1500));
        EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level2");
        EXPECT_FALSE(loading->IsShowed());
    }
    // The same show animation both times; the offered interstitial adds its second.
    EXPECT_NEAR(waits[1] - waits[0], 1.0, 0.03);
    EXPECT_GE(waits[0], 0.1);
}

TEST_F(LoadingControllerTest, ARequestDuringALoadWaitsForItsEnd) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    std::vector<std::string> loaded;
    auto sub = loading->OnSceleLoaded.Subscribe([&](LevelInfo* l) { loaded.push_back(l->SceneName()); });
    loading->LoadScene(Level("Level2"), LoadingAdsOptions{false});
    // Two frames put the first load under way before the second request arrives.
    Steps(2);
    loading->LoadScene(Level("Level1"), LoadingAdsOptions{false});  // waits, never interleaves
    // Both loads must have been reported, since IsLoading alone could be read between the first
    // and the second.
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2 && !loading->IsLoading(); }, 1500));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level2", "Level1"}));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level1");
}

TEST_F(LoadingControllerTest, ShowingAtOnceEndsAShowStillAnimating) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    std::vector<std::string> loaded;
    auto sub = loading->OnSceleLoaded.Subscribe([&](LevelInfo* l) { loaded.push_back(l->SceneName()); });
    // A load whose show animation the start-up's immediate show cuts short still loads.
    loading->LoadScene(Level("Level2"), LoadingAdsOptions{false});
    // No step lies between the request and this call, so the show animation cannot have finished.
    loading->ShowImmediatelly();
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty() && !loading->IsLoading(); }, 1500));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level2"}));
}

TEST_F(LoadingControllerTest, AMissingSceneIsLoggedAndLaterLoadsStillWork) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    LevelInfo* broken = Level("Level2");
    std::string sceneOfLevel2 = broken->SceneName();
    platform::LogCapture log;
    // Changes the loaded asset itself, so the old name is kept above and put back before the
    // second attempt.
    broken->sceneName = "NoSuchScene";
    loading->LoadScene(broken, LoadingAdsOptions{false});
    ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading(); }, 1500));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "NoSuchScene"));
    // A failed load must also take the screen down and clear IsLoading; otherwise the player would
    // stay behind the screen and later requests would be held up.
    EXPECT_FALSE(loading->IsShowed());
    broken->sceneName = sceneOfLevel2;
    loading->LoadScene(broken, LoadingAdsOptions{false});
    ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading() && InGame(); }, 1500));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), sceneOfLevel2);
}

TEST_F(LoadingControllerTest, RestartReloadsTheLevelBehindTheScreenAndIgnoresASecondRequest) {
    StartInLevel();
    LoadingController* loading = Game::LoadingController();
    const std::string scene = engine.Scenes().ActiveSceneName();
    // Kept only to compare addresses; the object belongs to the level being replaced and must not
    // be used after the reload.
    InGameControllerBase* before = platform::Scene::FindObjectOfType<InGameControllerBase>();
    int loads = 0;
    auto sub = engine.Scenes().sceneLoaded.Subscribe([&](platform::Scene&) { ++loads; });
    platform::LogCapture log;
    Game::LevelsController()->RestartLevel();
    // Checked without a step in between: the screen covers the level within the same call.
    EXPECT_TRUE(loading->IsShowed());
    // A second restart is refused with an error and not queued as a second LoadScene is, so the
    // count of loaded scenes stays at one.
    loading->RestartScene();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "RestartScene"));
    ASSERT_TRUE(StepUntil([&] { return !loading->IsLoading() && InGame(); }, 1500));
    ASSERT_TRUE(StepUntil([&] { return !loading->IsShowed(); }));
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), scene);
    EXPECT_NE(platform::Scene::FindObjectOfType<InGameControllerBase>(), before) << "a fresh level";
    EXPECT_EQ(loading->PercentText(), "100%");
}

TEST_F(LoadingControllerTest, WorldMapLoadsItsLevelAndItsAbsenceIsLogged) {
    StartInLevel();
    auto* config = platform::Resources::Load<LevelsWithBiomsConfig>("Configs/LevelsWithBiomsConfig");
    ASSERT_NE(config, nullptr);
    LevelInfo* authored = config->mapMetaInfo;
    ASSERT_NE(authored, nullptr) << "the game authors its world map";
    // Edits the shared config in place; the authored map is put back at the end of the test.
    config->mapMetaInfo = nullptr;
    const std::string scene = engine.Scenes().ActiveSceneName();
    platform::LogCapture log;
    Game::LevelsController()->LoadMapMeta();
    // Nothing is expected to happen, so there is no condition to wait for; the frames give a
    // wrongly started load time to show itself.
    Steps(100);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no world-map level"));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), scene);
    EXPECT_FALSE(Game::LoadingController()->IsShowed());

    LevelInfo* map = Level("Level3");  // stands in for the map's level
    config->mapMetaInfo = map;
    Game::LevelsController()->LoadMapMeta();
    ASSERT_TRUE(StepUntil([&] { return !Game::LoadingController()->IsLoading() && InGame(); }, 1500));
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Level3");
    // Loading the map also makes it the current level, compared here by pointer and not by name.
    EXPECT_EQ(Game::LevelsController()->Current(), map);
    config->mapMetaInfo = authored;
}

// The loading screen as the player sees it in portrait; the frame goes to out/ for a look.
TEST_F(LoadingControllerTest, LoadingScreenScreenshot) {
    // Opened before the game starts. A machine without a GL context skips the test and does not
    // fail it.
    if (!OpenGameWindow(engine)) GTEST_SKIP() << "no GL context";
    StartInLevel();
    Game::LoadingController()->ShowImmediatelly();
    Steps(2);

    std::vector<unsigned char> frame;
    int w = 0, h = 0;
    ASSERT_TRUE(TakeScreenshot(engine, 0.02, "loading-screen.png", frame, w, h));
    const unsigned char* px = frame.data();
    // The fixed sample points below hold for this size alone, so another size ends the test before
    // any pixel is read.
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    struct Rgb {
        int r, g, b;
    };
    // The frame is packed as three bytes per pixel with row 0 at the top. The cast widens the row
    // offset before the multiplication.
    auto at = [&](int x, int y) {
        const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
        return Rgb{p[0], p[1], p[2]};
    };
    // Allows each channel to be off by up to 15, so 0x2b (43) accepts 28 to 58 and small
    // differences in rendering pass.
    auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) < 16 && std::abs(got.g - want.g) < 16 && std::abs(got.b - want.b) < 16;
    };
    EXPECT_TRUE(near(at(360, 40), {0x2b, 0x6c, 0xb0})) << "blue backdrop at the top";
    EXPECT_TRUE(near(at(60, 1200), {0x6f, 0xa8, 0x4f})) << "green ground along the bottom";
    // Row through the middle of "LOADING" (55 % up the screen) and of the percent (45 % up).
    auto whiteInRow = [&](int y) {
        int white = 0;
        for (int x = 0; x < w; ++x)
            if (const Rgb c = at(x, y); c.r > 230 && c.g > 230 && c.b > 230) ++white;
        return white;
    };
    EXPECT_GT(whiteInRow(576), 20) << "the title";
    EXPECT_GT(whiteInRow(704), 10) << "the percent";
    // A row without text has no white pixel, which shows that the counts above come from the
    // lettering and not from the backdrop.
    EXPECT_EQ(whiteInRow(100), 0);
}
