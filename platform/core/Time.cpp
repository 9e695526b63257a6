#include "platform/core/Time.h"

#include <ctime>

namespace platform {
namespace {
Time::WallClock& WallClockFn() {
    static Time::WallClock fn;
    return fn;
}
}  // namespace

double SteadyClock::Now() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

std::chrono::system_clock::time_point Time::UtcNow() {
    auto& fn = WallClockFn();
    return fn ? fn() : std::chrono::system_clock::now();
}

void Time::SetWallClock(WallClock clock) {
    WallClockFn() = std::move(clock);
}

long Time::LocalUtcOffsetSeconds() {
    std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    fixedDeltaTime_ = 0.02f;
    maximumDeltaTime_ = 1.0f / 3.0f;
    frameCount_ = 0;
    inFixed_ = false;
}

void Time::BeginFrame(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    unscaledDeltaTime_ = unscaledDt;
    double clamped = unscaledDt > maximumDeltaTime_ ? maximumDeltaTime_ : unscaledDt;
    deltaTime_ = clamped * timeScale_;
    unscaledTime_ += unscaledDt;
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace platform
