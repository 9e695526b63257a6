#include "platform/core/Time.h"

#include "platform/core/RunState.h"

#include <ctime>

namespace platform {
namespace {
struct TimeState {
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0;
    float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    long frameCount = 0;
    bool inFixed = false;
    Time::WallClock wallClock;
};
TimeState& S() {
    return RunState::Get<TimeState>();
}
}  // namespace

double SteadyClock::Now() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

float Time::deltaTime() {
    const TimeState& s = S();
    return s.inFixed ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(S().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(S().time);
}
double Time::timeAsDouble() {
    return S().time;
}
float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return S().unscaledTime;
}
float Time::timeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = scale < 0 ? 0 : scale;
}
float Time::fixedDeltaTime() {
    return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float dt) {
    S().fixedDeltaTime = dt;
}
float Time::maximumDeltaTime() {
    return S().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float dt) {
    S().maximumDeltaTime = dt;
}
long Time::frameCount() {
    return S().frameCount;
}
bool Time::inFixedTimeStep() {
    return S().inFixed;
}
void Time::SetInFixed(bool on) {
    S().inFixed = on;
}

std::chrono::system_clock::time_point Time::UtcNow() {
    auto& fn = S().wallClock;
    return fn ? fn() : std::chrono::system_clock::now();
}

void Time::SetWallClock(WallClock clock) {
    S().wallClock = std::move(clock);
}

long Time::LocalUtcOffsetSeconds() {
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

void Time::BeginFrame(double unscaledDt) {
    TimeState& s = S();
    if (unscaledDt < 0) unscaledDt = 0;
    s.unscaledDeltaTime = unscaledDt;
    double clamped = unscaledDt > s.maximumDeltaTime ? s.maximumDeltaTime : unscaledDt;
    s.deltaTime = clamped * s.timeScale;
    s.unscaledTime += unscaledDt;
    s.time += s.deltaTime;
    ++s.frameCount;
}

}  // namespace platform
