#pragma once
#include <set>
#include <tuple>

namespace platform {

// Where vibration requests go: a rumbling game controller, the log, or a recorder in tests.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    // A constant vibration; amplitude and frequency 0..1, duration in seconds.
    virtual void PlayConstant(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
    virtual const char* Name() const = 0;

protected:
    // Writes each kind of request to the log once, at info level.
    void LogOnce(float amplitude, float frequency, float duration);
    void LogStopOnce();

private:
    std::set<std::tuple<float, float, float>> logged_;
    bool stopLogged_ = false;
};

}  // namespace platform
