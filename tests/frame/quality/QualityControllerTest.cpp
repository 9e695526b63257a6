/*
 * Tests the choice of a rendering quality step and its automatic lowering when play is slow.
 * QualityController picks a step at start from the stored one, applies its level and frame-rate
 * cap, stores it and tells subscribers of changes. FpsMeter averages frame times, and
 * InGameQualityController uses such a meter during a level to move the controller one step down.
 * The tests drive the controller directly, then the meter alone, then a running level with
 * scripted frame times. The kit must be started with its remote configuration before the
 * controller is built.
 */
#include "frame/GameFixture.h"
#include "frame/GlobalConstants.h"
#include "frame/kit/TovikApp.h"
#include "frame/quality/QualityController.h"
#include "frame/quality/QualityControllerConfig.h"
#include "frame/quality/QualityVisualBlock.h"
#include "frame/quality/ShadowOptionsChanger.h"
#include "frame/states/InGameControllerBase.h"
#include "frame/states/InGameQualityController.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::Prefs;
using platform::QualitySettings;

// Four steps: each cheaper than the last, with its own frame-rate cap and minimum.
std::unique_ptr<QualityControllerConfig> FourSteps() {
    auto config = std::make_unique<QualityControllerConfig>();
    // Each row holds the name, the frame-rate cap, the rendering level and the minimum frame rate:
    // Ultra is capped at 60, uses level 5 and needs 50. The last step has a minimum of 0, as there
    // is nothing cheaper to fall to.
    config->Qualities = {{"Ultra", 60, 5, 50}, {"High", 50, 3, 30}, {"Medium", 40, 1, 20}, {"Low", 30, 0, 0}};
    return config;
}

class QualityControllerTest : public GameFixture {
protected:
    // The file is written before init, so the kit starts with this remote configuration.
    void Kit(const std::string& remote) {
        folders.data.Write("kit_remote_config.json", remote);
        TovikApp::init();
    }
    // Owned by the fixture because the controllers are given only a raw pointer to it.
    std::unique_ptr<QualityControllerConfig> config = FourSteps();
};

// The step a start applies: one better than the one stored (the nearest step for a stored one out of range, which is
// logged), stored at once, with its rendering level and frame-rate cap.
TEST_F(QualityControllerTest, StartsOneStepBetterThanStoredWithinTheList) {
    Kit("{}");
    struct Case {
        std::optional<int> stored;
        int start;
        bool logged;
    };
    // A stored 2 starts at 1, but 9 is brought back to 3 and used as it is, not improved again to
    // 2.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, 0, false}, {2, 1, false}, {0, 0, false}, {3, 2, false}, {9, 3, true}, {-4, 0, true}}) {
        Prefs::DeleteAll();
        if (c.stored) Prefs::SetInt(GlobalConstants::SELECTED_QUALITY, *c.stored);
        // The cap and vertical sync get values that no row expects, so the checks below can pass
        // only if the constructor has set both.
        platform::Application::SetTargetFrameRate(0);
        QualitySettings::SetVSyncCount(1);
        platform::LogCapture log;
        QualityController quality(config.get());
        const std::string at = "stored " + (c.stored ? std::to_string(*c.stored) : std::string("none"));
        EXPECT_EQ(quality.CurrentIndex(), c.start) << at;
        EXPECT_EQ(Prefs::GetInt(GlobalConstants::SELECTED_QUALITY, -1), c.start) << at;
        EXPECT_EQ(QualitySettings::GetQualityLevel(), config->Qualities[c.start].QualityIndex) << at;
        EXPECT_EQ(platform::Application::targetFrameRate(), config->Qualities[c.start].MaxFPS) << at;
        EXPECT_EQ(QualitySettings::vSyncCount(), 0) << at;
        EXPECT_EQ(log.Count(platform::LogLevel::Error) > 0, c.logged) << at;
    }
}

TEST_F(QualityControllerTest, ChangesClampRaiseOncePerNewStepAndKeepTheCapWhenSwitchedOff) {
    // With this switch, the cap applied at start stays at 60 whatever step is chosen later.
    Kit(R"({"disableQualityTargetFps": 1})");
    QualityController quality(config.get());
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    int raised = 0;
    auto sub = quality.OnQualityChanged.Subscribe([&] { ++raised; });
    quality.ChangeQuality(0);
    EXPECT_EQ(raised, 0) << "the same step again";
    // 7 is past the end of the list and becomes 3, the last step; this is the first event raised.
    quality.ChangeQuality(7);
    EXPECT_EQ(quality.CurrentIndex(), 3);
    EXPECT_TRUE(quality.IsLowestQuality());
    EXPECT_EQ(quality.CurrentQualityInfo().Name, "Low");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(platform::Application::targetFrameRate(), 60) << "the remote switch keeps the cap";
    // Up to step 2 and down to 3 raise two more events. The last downgrade has nowhere to go and
    // raises none, which makes 3 in all.
    quality.UpgradeQuality();
    quality.DowngradeQuality();
    quality.DowngradeQuality();
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(Prefs::GetInt(GlobalConstants::SELECTED_QUALITY), 3);
}

TEST_F(QualityControllerTest, MissingOrEmptyStepListIsLoggedAndOneStepServes) {
    Kit("{}");
    QualityControllerConfig empty;
    for (QualityControllerConfig* c : {static_cast<QualityControllerConfig*>(nullptr), &empty}) {
        // A stored 5 is outside the single step that serves in place of a list, so the start must
        // come down to 0.
        Prefs::SetInt(GlobalConstants::SELECTED_QUALITY, 5);
        platform::LogCapture log;
        QualityController quality(c);
        EXPECT_GE(log.Count(platform::LogLevel::Error), 1);
        EXPECT_EQ(quality.CurrentIndex(), 0);
        EXPECT_TRUE(quality.IsLowestQuality());
        quality.DowngradeQuality();
        EXPECT_EQ(quality.CurrentIndex(), 0);
    }
}

TEST(FpsMeterTest, LeavesOutLongFramesAndAveragesTheRest) {
    FpsMeter meter;
    // With no counted time there is nothing to divide by, so a fixed high value is returned. It
    // lies above every minimum in FourSteps.
    EXPECT_FLOAT_EQ(meter.AverageFps(), 99.99f) << "no counted time";
    for (int i = 0; i < 10; ++i)
        meter.AddFrame(0.25f);
    EXPECT_EQ(meter.FrameCount, 0);
    EXPECT_FLOAT_EQ(meter.AverageFps(), 99.99f) << "a window of hitches never completes";
    for (int i = 0; i < 20; ++i)
        meter.AddFrame(0.05f);
    // A frame of exactly 0.2 s still counts: 20 × 0.05 + 0.2 = 1.2 s over 21 frames, or 17.5 fps.
    meter.AddFrame(0.2f);
    EXPECT_EQ(meter.FrameCount, 21);
    EXPECT_NEAR(meter.AverageFps(), 21 / 1.2f, 1e-3f);
    meter.Reset();
    EXPECT_EQ(meter.FrameCount, 0);
    EXPECT_EQ(meter.PassedTime, 0);
}

// A level controller in a bare scene, the quality service in Game's slot and a scripted series of frame times.
class InGameQualityTest : public QualityControllerTest {
public:
    // The order matters: wiped preferences make the start step 0, and the kit and the quality
    // service exist before the level that relies on them. A failed ASSERT here leaves just this
    // method, not the calling test.
    void Start(const std::string& remote = "{}") {
        Prefs::DeleteAll();
        Kit(remote);
        Game::SetQualityController(std::make_unique<QualityController>(config.get()));
        level = platform::GameObject::Create("[InGameController]")->AddComponent<InGameControllerBase>();
        // The level component brings the quality component with it; the test does not add one
        // itself.
        meter = level->GetComponent<InGameQualityController>();
        ASSERT_NE(meter, nullptr);
        engine.Step(0.02);  // the level's state controller starts play
        ASSERT_EQ(level->GameState(), GameState::InGame);
    }
    // Frames of the given real length for the given seconds of real time.
    void Frames(double seconds, double dt) {
        // Adding 0.5 rounds to the nearest frame, so 0.96 / 0.04 gives 24 even if the division
        // lands slightly below it.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i)
            engine.Step(dt);
    }
    static int Step() { return Game::QualityController()->CurrentIndex(); }
    InGameControllerBase* level = nullptr;
    InGameQualityController* meter = nullptr;
};

}  // namespace

// 25 fps against a minimum of 50: a full window of 5 s counted moves one step down, stores it, then 1 s passes
// unmeasured; fast frames never move back up, and each step's own minimum rules the next window.
TEST_F(InGameQualityTest, StepsDownAfterAFullSlowWindowAndNeverUp) {
    Start();
    Frames(4.9, 0.04);
    EXPECT_EQ(Step(), 0) << "the window is not full yet";
    // Stops at the very frame of the change, so that the 1 s pause checked next is counted from
    // there.
    for (int i = 0; i < 5 && Step() == 0; ++i)
        engine.Step(0.04);
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(Prefs::GetInt(GlobalConstants::SELECTED_QUALITY), 1);
    Frames(0.96, 0.04);
    EXPECT_EQ(meter->Meter().FrameCount, 0) << "locked for 1 s after the change";
    // Two more frames bring the time since the change to 1.04 s, past the pause, and measuring
    // starts again.
    Frames(0.08, 0.04);
    EXPECT_GT(meter->Meter().FrameCount, 0);
    Frames(30, 1.0 / 120);
    EXPECT_EQ(Step(), 1) << "quality never goes up during play";
    Frames(6, 0.04);
    EXPECT_EQ(Step(), 2) << "25 fps is below step 1's minimum of 30 too";
    Frames(12, 0.04);
    EXPECT_EQ(Step(), 2) << "and enough for step 2's 20";
}

// Slow frames that are not measured: outside play, without focus, with the remote switch, frames longer than
// 0.2 s, and at the last step.
TEST_F(InGameQualityTest, MeasuresOnlyWhilePlayedFocusedAndWhileACheaperStepRemains) {
    struct Case {
        const char* name;
        const char* remote;
        // Runs after Start, so it acts on a level that is already in play.
        std::function<void(InGameQualityTest&)> arrange;
        double dt;
        int step;
    };
    const std::vector<Case> cases{
        {"not in play", "{}", [](InGameQualityTest& t) { t.level->SetInGameState(GameState::Finished); }, 0.04, 0},
        {"no focus", "{}", [](InGameQualityTest&) { platform::Application::SetFocused(false); }, 0.04, 0},
        {"switched off", R"({"disableDynamicQuality": 1})", [](InGameQualityTest&) {}, 0.04, 0},
        {"hitches only", "{}", [](InGameQualityTest&) {}, 0.25, 0},
        {"last step", "{}", [](InGameQualityTest&) { Game::QualityController()->ChangeQuality(3); }, 0.04, 3},
    };
    for (const Case& c : cases) {
        // Focus is global state, and the row without focus leaves it off for the rows that follow.
        platform::Application::SetFocused(true);
        Start(c.remote);
        c.arrange(*this);
        Frames(12, c.dt);
        EXPECT_EQ(Step(), c.step) << c.name;
        // The row of 0.25 s frames is judged by its step alone.
        if (c.dt < 0.2) {
            EXPECT_EQ(meter->Meter().FrameCount, 0) << c.name;
        }
        // The level goes first and gets a frame to be destroyed, and only then are the services
        // and the kit dropped. The next Start can build all of them anew.
        platform::Destroy(level->gameObject());
        engine.Step(0.02);
        Game::Clear();
        VxManager::ResetInstance();
    }
    platform::Application::SetFocused(true);
}

// The step's name on screen follows each change; a scene's shadow distance holds while its object lives.
TEST_F(QualityControllerTest, NameBlockFollowsTheStepAndShadowDistanceIsPutBack) {
    Kit("{}");
    Game::SetQualityController(std::make_unique<QualityController>(config.get()));
    auto* go = platform::GameObject::Create("Quality");
    auto* text = go->AddComponent<platform::Text>();
    go->AddComponent<QualityVisualBlock>()->qualityText = text;
    engine.Step(0.02);
    EXPECT_EQ(text->text(), "Ultra");
    Game::QualityController()->DowngradeQuality();
    EXPECT_EQ(text->text(), "High");

    QualitySettings::SetShadowDistance(50);
    auto* shadows = platform::GameObject::Create("Shadows");
    // Inactive while the distance is set, so the component wakes with 12 already in place.
    shadows->SetActive(false);
    shadows->AddComponent<ShadowOptionsChanger>()->shadowDistance = 12;
    shadows->SetActive(true);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 12);
    platform::Destroy(shadows);
    engine.Step(0.02);
    EXPECT_FLOAT_EQ(QualitySettings::shadowDistance(), 50);
}
