#pragma once
#include "platform/haptics/HapticsBackend.h"

struct _SDL_GameController;

namespace platform {

// A desktop has no vibration motor of its own: a rumble-capable SDL game controller rumbles when one is plugged
// in; otherwise each kind of request is written to the log once, at info level. Amplitude drives both motors, frequency
// shifts the weight from the low-frequency motor (0) to the high-frequency one (1).
class DesktopHaptics final : public HapticsBackend {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void PlayConstant(float amplitude, float frequency, float duration) override;
    void Stop() override;
    const char* Name() const override { return "desktop"; }

    bool HasController();

private:
    _SDL_GameController* controller_ = nullptr;
    bool sdlReady_ = false;
};

}  // namespace platform
