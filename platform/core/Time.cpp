/*
 * Keeps the frame times of the current run in one TimeState held by RunState. BeginFrame advances
 * them once a frame, SetInFixed switches deltaTime to the fixed step, and the getters read the
 * result.
 */
#include "platform/core/Time.h"

#include "platform/core/RunState.h"

#include <ctime>

namespace platform {
namespace {
struct TimeState {
    // Totals are doubles because a float near 100,000 seconds moves in steps of about 0.008, half
    // a frame at 60 Hz.
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
    float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixed = false;
    Time::WallClock wallClock;
};
TimeState& RunTimes() {
    return RunState::Get<TimeState>();
}
}  // namespace

double SteadyClock::Now() {
    using namespace std::chrono;
    // Fixed at the first call and shared by all instances, so times count from about zero.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

float Time::deltaTime() {
    const TimeState& s = RunTimes();
    return s.inFixed ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(RunTimes().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(RunTimes().time);
}
double Time::timeAsDouble() {
    return RunTimes().time;
}
float Time::unscaledTime() {
    return static_cast<float>(RunTimes().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return RunTimes().unscaledTime;
}
float Time::timeScale() {
    return RunTimes().timeScale;
}
void Time::SetTimeScale(float scale) {
    RunTimes().timeScale = scale < 0 ? 0 : scale;
}
float Time::fixedDeltaTime() {
    return RunTimes().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
    RunTimes().fixedDeltaTime = dt;
}
float Time::maximumDeltaTime() {
    return RunTimes().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float dt) {
    RunTimes().maximumDeltaTime = dt;
}
long Time::frameCount() {
    return RunTimes().frameCount;
}
bool Time::inFixedTimeStep() {
    return RunTimes().inFixed;
}
void Time::SetInFixed(bool on) {
    RunTimes().inFixed = on;
}

std::chrono::system_clock::time_point Time::UtcNow() {
    // An empty WallClock means the system clock, so setting an empty one restores it.
    auto& fn = RunTimes().wallClock;
    return fn ? fn() : std::chrono::system_clock::now();
}

void Time::SetWallClock(WallClock clock) {
    RunTimes().wallClock = std::move(clock);
}

long Time::LocalUtcOffsetSeconds() {
    // Taken at the time UtcNow gives, so daylight saving follows a moved clock.
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

void Time::BeginFrame(double unscaledDt) {
    TimeState& s = RunTimes();
    if (unscaledDt < 0) unscaledDt = 0;
    s.unscaledDeltaTime = unscaledDt;
    // The limit applies before the scale. A 0.5 s frame with a limit of 1/3 and scale 2 gives a
    // deltaTime of 0.667, while the unscaled values advance by the full 0.5.
    double clamped = unscaledDt > s.maximumDeltaTime ? s.maximumDeltaTime : unscaledDt;
    s.deltaTime = clamped * s.timeScale;
    s.unscaledTime += unscaledDt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

}  // namespace platform
