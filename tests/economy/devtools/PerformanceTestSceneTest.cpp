#include "ScreenshotSupport.h"
#include "economy/devtools/PerformanceTestController.h"
#include "economy/things/ThingConfig.h"
#include "frame/GameFixture.h"
#include "frame/quality/QualityController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"
#include "player/units/JoystickController.h"

#include <algorithm>
#include <string>

namespace {

// Frames of 0.19 s of real time are counted by the frame meter; frames of 0.32 s are too long for it (a result then
// counts every frame), and make the series' three minutes, with two dances of 10,000 things, few frames.
constexpr double DT = 0.19;
constexpr double LONG_DT = 0.32;

class PerformanceTestSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        UseGameResources();
        platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(1080, 1920); });
        StartGame(engine, "");  // each test loads the scene, as --scene does
    }
    void TearDown() override {
        platform::UiSystem::Get().SetScreenSizeSource(nullptr);
        GameFixture::TearDown();
    }
    static PerformanceTestController* Controller() {
        return platform::Scene::FindObjectOfType<PerformanceTestController>();
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++n;
        return n;
    }
    bool StepUntilDance(PerformanceTestController* test, size_t count) {
        for (int i = 0; i < 200 && test->Dancers().size() != count; ++i)
            engine.Step(DT);
        return test->Dancers().size() == count;
    }
    // Steps until the series has finished, for at most 400 s of real time.
    void RunSeries(double dt) {
        for (double seconds = 0; !Controller()->Finished() && seconds < 400; seconds += dt)
            engine.Step(dt);
    }
    static double Now() { return platform::Time::unscaledTimeAsDouble(); }
};

// The scene as "--scene PerformanceTest" or the developer menu opens it: the fixed series runs with the joystick
// off, at the first two quality steps, each test adds its line to the result and to the log, and the result panel
// shows at the end.
TEST_F(PerformanceTestSceneTest, FixedSeriesFillsTheResultPanelAndTheLog) {
    const bool window = OpenGameWindow(engine);
    if (window) platform::UiSystem::Get().SetScreenSizeSource([] { return platform::Vector2(720, 1280); });
    platform::LogCapture log;
    const double start = Now();
    engine.Scenes().LoadScene("PerformanceTest");
    engine.Step(DT);
    PerformanceTestController* test = Controller();
    ASSERT_NE(test, nullptr);
    EXPECT_FALSE(test->resultContent->activeSelf());
    auto* joystick = platform::Scene::FindObjectOfType<JoystickController>(true);
    ASSERT_NE(joystick, nullptr);
    engine.Step(DT);
    engine.Step(DT);
    EXPECT_FALSE(joystick->JoystickAvailable());

    // The first dance: 1000 things of the three plain kinds, in turn.
    ASSERT_TRUE(StepUntilDance(test, 1000));
    const auto& kinds = test->danceThings;
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(test->Dancers()[i]->Config(), kinds[i % kinds.size()]) << i;
    EXPECT_EQ(Game::QualityController()->CurrentIndex(), 0);

    RunSeries(LONG_DT);
    ASSERT_TRUE(test->Finished());
    // Ten tests and a second before each; each of a dance's legs ends on the frame after its time.
    EXPECT_GE(Now() - start, 190);
    EXPECT_LE(Now() - start, 225);
    EXPECT_EQ(Game::QualityController()->CurrentIndex(), 1) << "the last tests ran at step 1";
    EXPECT_TRUE(test->resultContent->activeSelf());
    EXPECT_TRUE(joystick->JoystickAvailable());
    const std::string& result = test->Result();
    EXPECT_EQ(result.rfind("Complete\n", 0), 0u);
    EXPECT_EQ(Count(result, "Empty. "), 2);
    EXPECT_EQ(Count(result, "DanceTest. "), 8);
    EXPECT_EQ(Count(result, "<color=yellow>10000</color>"), 2);
    EXPECT_NE(result.find("Empty. <size=75%>Quality: </size><color=red>High</color> fps: <color=green>05</color>"),
              std::string::npos)
        << "0.19 s frames make about 5 a second\n"
        << result;
    EXPECT_EQ(test->resultString->text(), result);
    EXPECT_TRUE(log.Contains("Performance test: DanceTest. Quality: Medium fps: 03 Count: 2000 Things:"))
        << "frames longer than 0.2 s are too long for the meter: all frames count, about 3 a second";
    EXPECT_TRUE(log.Contains("Performance test: Empty. Quality: Medium fps: 03")) << "not the meter's no-data 100";
    EXPECT_EQ(Count(result, "fps: <color=green>100"), 0) << result;
    EXPECT_TRUE(log.Contains("Performance test finished"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    if (window) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(TakeScreenshot(engine, DT, "performance-result.png", pixels, width, height));
    }
}

// Without optimised kinds their tests add nothing and take no time: 5 tests remain.
TEST_F(PerformanceTestSceneTest, MissingKindsSkipTheirTests) {
    platform::LogCapture log;
    const double start = Now();
    engine.Scenes().LoadScene("PerformanceTest");
    engine.Step(DT);
    // Before the series comes to the optimised kinds: the scene as an author left their list empty.
    Controller()->danceOptimizedThings.clear();
    RunSeries(LONG_DT);
    ASSERT_TRUE(Controller()->Finished());
    EXPECT_GE(Now() - start, 85);
    EXPECT_LE(Now() - start, 100);
    EXPECT_EQ(Count(Controller()->Result(), "DanceTest. "), 3);
    EXPECT_EQ(Count(Controller()->Result(), "Empty. "), 2);
}

}  // namespace
