#pragma once
#include "platform/haptics/HapticsBackend.h"

#include <vector>

namespace platform {

// Vibrates nothing and keeps every request, with the real time it came at, for tests to read; each kind of
// request is also logged once.
class HeadlessHaptics final : public HapticsBackend {
public:
    struct Request {
        enum class Kind { Constant, Stop };
        Kind kind = Kind::Constant;
        float amplitude = 0;
        float frequency = 0;
        float duration = 0;
        float realTime = 0;
    };

    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    const char* Name() const override { return "headless"; }

    const std::vector<Request>& Requests() const { return requests_; }
    void Clear() { requests_.clear(); }

private:
    std::vector<Request> requests_;
};

}  // namespace platform
