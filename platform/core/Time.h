#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Source of real time for the engine loop. Tests use a manual clock and step frames of a chosen length.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;  // seconds, monotonic
};

class SteadyClock : public Clock {
public:
    double Now() override;
};

class ManualClock : public Clock {
public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

// Frame time as the game reads it, of the current run. The engine writes it at the start of each frame.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float dt);
    static long frameCount();
    static bool inFixedTimeStep();

    // Wall clock; tests may move it.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point UtcNow();
    static void SetWallClock(WallClock clock);
    // Offset of local time from UTC now, in seconds (from the environment's time zone).
    static long LocalUtcOffsetSeconds();

    // Engine use.
    static void BeginFrame(double unscaledDt);
    static void SetInFixed(bool on);
};

}  // namespace platform
