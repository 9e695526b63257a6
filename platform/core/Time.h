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

// Frame time as the game reads it. The engine writes it at the start of each frame.
class Time {
public:
    static float deltaTime() { return inFixed_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }
    static long frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixed_; }

    // Wall clock; tests may move it.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;
    static std::chrono::system_clock::time_point UtcNow();
    static void SetWallClock(WallClock clock);
    // Offset of local time from UTC now, in seconds (from the environment's time zone).
    static long LocalUtcOffsetSeconds();

    // Engine use.
    static void Reset();
    static void BeginFrame(double unscaledDt);
    static void SetInFixed(bool on) { inFixed_ = on; }

private:
    static inline double deltaTime_ = 0, unscaledDeltaTime_ = 0, time_ = 0, unscaledTime_ = 0;
    static inline float timeScale_ = 1, fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
    static inline long frameCount_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace platform
