#pragma once
#include "platform/core/Object.h"

namespace platform {
class GameObject;
}
class VibrationEventConfig;

// Plays haptic events by priority; its scene object "[VibroBehaviour]" runs the haptic routines.
class SmartVibroController {
public:
    SmartVibroController();
    // Nothing when vibration is off or the config is none, or while a higher-or-equal event is still locked.
    void Play(VibrationEventConfig* config);
    VibrationEventConfig* LastPlayed() const { return last_; }

private:
    platform::Ref<platform::GameObject> behaviour_;
    VibrationEventConfig* last_ = nullptr;
    double lockedUntil_ = 0;
};
