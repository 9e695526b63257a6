/*
 * Runs a fixed series of frame rate tests in the scene, some idle and some with many moving
 * things, at two quality indices. Start launches one routine that awaits each test in turn, so two
 * tests never overlap. Meanwhile Update feeds every frame into the meters that the tests share. A
 * test sets the quality, lets it settle, clears the meters, waits out its time and appends its
 * figures to the result text, which is shown at the end and logged line by line.
 */
#include "economy/devtools/PerformanceTestController.h"

#include "economy/things/ThingConfig.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/levels/LevelsController.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/quality/QualityController.h"
#include "frame/states/InGameQualityController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"
#include "player/units/JoystickController.h"

#include <fmt/format.h>

#include <cmath>
#include <regex>

BLOCKYARD_REGISTER(PerformanceTestController);
BLOCKYARD_REGISTER_METHOD(PerformanceTestController, BackToGame);

using platform::Vector3;

namespace {
constexpr float DANCE_RADIUS = 5;
constexpr float DANCER_SCALE = 0.2f;

// The frame rate as the result shows it: rounded, at least two digits.
std::string Fps(float fps) {
    // For example, 7.6 gives "08" and 59.4 gives "59".
    return fmt::format("{:02}", static_cast<int>(std::lround(fps)));
}

// A uniform height with a uniform angle spreads the points evenly over the sphere's surface. The
// radius r is that of the circle at height z, so z = 0.6 gives r = 0.8; the max keeps a rounding
// error from sending a negative number to the square root.
Vector3 OnUnitSphere() {
    const float z = platform::Random::Range(-1.0f, 1.0f);
    const float angle = platform::Random::Range(0.0f, 2 * glm::pi<float>());
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}
}  // namespace

// The tests run in this order. An entry with things needs a jump count above zero, since CubeDance
// divides by it.
const std::vector<PerformanceTestController::Test>& PerformanceTestController::Series() {
    static const std::vector<Test> series{
        {0, Kinds::None, 0, 10, 0},           {0, Kinds::Plain, 1000, 20, 10},     {0, Kinds::Optimized, 1000, 20, 10},
        {0, Kinds::Plain, 2000, 20, 10},      {0, Kinds::Optimized, 2000, 20, 10}, {0, Kinds::Optimized, 10000, 20, 10},
        {1, Kinds::None, 0, 10, 0},           {1, Kinds::Plain, 2000, 20, 10},     {1, Kinds::Optimized, 2000, 20, 10},
        {1, Kinds::Optimized, 10000, 20, 10},
    };
    return series;
}

void PerformanceTestController::Start() {
    positionManager = platform::Scene::FindObjectOfType<ThingsPositionManager>();
    if (resultContent) resultContent->SetActive(false);
    result_ = "Complete\n";
    if (resultString) resultString->SetText(result_);
    // Started last, because the tests append to the text that was reset above.
    StartRoutine(RunSeries());
}

void PerformanceTestController::Update() {
    fpsMeter.AddCurrentFrame();
    ++allFrames_;
    // Unscaled time keeps the measured rate independent of the game's time scale.
    allSeconds_ += platform::Time::unscaledDeltaTime();
    if (fpsMeterText) fpsMeterText->SetText(Fps(fpsMeter.AverageFps()) + " sum");
}

void PerformanceTestController::BackToGame() {
    if (LevelsController* levels = Game::LevelsController()) levels->LoadNext(false, false);
}

void PerformanceTestController::Append(const std::string& line) {
    result_ += line;
    if (resultString) resultString->SetText(result_);
    // The log gets the line without its line breaks and styling tags, for headless runs.
    const std::regex tags("<[^>]*>|\n");
    // "\n\nEmpty. <size=75%>Quality: </size>" is logged as "Empty. Quality: ".
    platform::Log::Info("Performance test: {}", std::regex_replace(line, tags, ""));
}

// The meter and the two totals are cleared together because MeasuredFps compares them and they
// must cover the same span.
void PerformanceTestController::ResetMeters() {
    fpsMeter.Reset();
    allFrames_ = 0;
    allSeconds_ = 0;
}

// With no frame counted by the meter, 20 frames over 10 seconds still give 2, shown as "02".
float PerformanceTestController::MeasuredFps() const {
    // a device too slow for any frame to count would otherwise read as the meter's no-data rate
    if (fpsMeter.FrameCount == 0 && allSeconds_ > 0) return static_cast<float>(allFrames_ / allSeconds_);
    return fpsMeter.AverageFps();
}

std::string PerformanceTestController::QualityName(int quality) {
    QualityController* controller = Game::QualityController();
    if (!controller) return std::to_string(quality);
    const auto& steps = controller->Qualities();
    // The index is clamped, so a number beyond the last step takes the name of the nearest
    // existing one.
    return steps[controller->ClampIndex(quality)].Name;
}

platform::Routine PerformanceTestController::RunSeries() {
    co_await platform::NextFrame{};
    auto* joystick = platform::Scene::FindObjectOfType<JoystickController>();
    if (joystick) joystick->SetJoystickAvailable(false);
    // Unlike the joystick, this object is not brought back when the series ends.
    if (auto* quality = platform::Scene::FindObjectOfType<InGameQualityController>()) platform::Destroy(quality);
    for (const Test& test : Series()) {
        if (test.kinds == Kinds::None)
            co_await EmptyTest(test.quality, test.seconds);
        else
            co_await DanceTest(test.quality, test.kinds == Kinds::Plain ? danceThings : danceOptimizedThings,
                               test.count, test.seconds, test.jumps);
    }
    if (resultContent) resultContent->SetActive(true);
    if (joystick) joystick->SetJoystickAvailable(true);
    // Set only once every test is done and the results are on screen.
    finished_ = true;
    platform::Log::Info("Performance test finished");
}

platform::Routine PerformanceTestController::EmptyTest(int quality, float seconds) {
    if (QualityController* controller = Game::QualityController()) controller->ChangeQuality(quality);
    co_await platform::RealSeconds{1};
    // Cleared after the one second pause, so the frames spent on switching quality stay out of the
    // figures.
    ResetMeters();
    co_await platform::RealSeconds{seconds};
    Append(fmt::format("\n\nEmpty. <size=75%>Quality: </size><color=red>{}</color> fps: <color=green>{}</color>",
                       QualityName(quality), Fps(MeasuredFps())));
}

platform::Routine PerformanceTestController::DanceTest(int quality, const std::vector<ThingConfig*>& kinds, int count,
                                                       float seconds, int jumps) {
    // A list without kinds skips the test before the quality changes and leaves no line in the
    // result; the check also protects the modulo in CubeDance.
    if (kinds.empty()) co_return;
    if (QualityController* controller = Game::QualityController()) controller->ChangeQuality(quality);
    co_await platform::RealSeconds{1};
    ResetMeters();
    co_await CubeDance(kinds, count, seconds, jumps);
    std::string names;
    for (const ThingConfig* kind : kinds)
        names += fmt::format("<size=50%>{}</size>, ", kind ? platform::Resources::NameOf(kind) : std::string("none"));
    Append(
        fmt::format("\n\nDanceTest. <size=75%>Quality: </size><color=red>{}</color> fps: <color=green>{}</color>"
                    "<size=75%> Count: </size><color=yellow>{}</color> Things: {}",
                    QualityName(quality), Fps(MeasuredFps()), count, names));
}

platform::Routine PerformanceTestController::CubeDance(const std::vector<ThingConfig*>& kinds, int count, float seconds,
                                                       int jumps) {
    // Drops what the pool still holds, so that a test does not start from objects cached by the
    // one before.
    ObjectsPool::ClearAllCached();
    dancers_.clear();
    dancers_.reserve(count);
    // Kinds are dealt out in turn: with three kinds, the thing at index 4 takes kind 1. A null
    // kind leaves its turns empty, so fewer than count things are made.
    for (int j = 0; j < count; ++j)
        if (ThingConfig* kind = kinds[j % kinds.size()])
            dancers_.push_back(kind->CrateOne(Vector3(0), platform::Quaternion(1, 0, 0, 0), Vector3(DANCER_SCALE)));
    co_await platform::Frames{2};
    // This second reset, two frames after the crowd was made, keeps the cost of creating it out of
    // the measurement.
    ResetMeters();
    // 20 seconds over 10 jumps give legs of 2 seconds.
    const float leg = seconds / static_cast<float>(jumps);
    for (int k = 0; k < jumps; ++k) {
        // Without a mover the things stay where they were made, but the legs still take their time
        // and are measured.
        if (ThingsPositionManager* mover = positionManager.Get())
            for (const ThingPtr& thing : dancers_) {
                const Vector3 p = OnUnitSphere();
                // The absolute value folds the lower half of the sphere onto the upper one, so no
                // target lies below height zero: p.y = -0.6 gives a height of 3.
                const Vector3 to(DANCE_RADIUS * p.x, std::abs(DANCE_RADIUS * p.y), DANCE_RADIUS * p.z);
                const Vector3 angles(platform::Random::Range(0.0f, 360.0f), platform::Random::Range(0.0f, 360.0f),
                                     platform::Random::Range(0.0f, 360.0f));
                // The thing's present scale is passed as the target, and the leg is the same span
                // that the loop waits below before sending out new targets.
                mover->MoveToNewOwner(thing, nullptr, to, angles, thing->LocalScale(), leg, false);
            }
        co_await platform::Seconds{leg};
    }
    // The things go before the routine returns, so the next test does not share the scene with
    // them.
    for (const ThingPtr& thing : dancers_)
        thing->Destroy(0);
    dancers_.clear();
}
