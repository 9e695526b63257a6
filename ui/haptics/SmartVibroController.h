#pragma once
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class SmartVibroHelper;
class VibrationEventConfig;

// Plays haptic events through the device's haptics, one at a time by priority, while the player's vibration
// switch is on. Its scene object "[VibroBehaviour]" survives scene loads and runs the delayed vibrations.
class SmartVibroController {
public:
    SmartVibroController();
    ~SmartVibroController();
    SmartVibroController(const SmartVibroController&) = delete;
    SmartVibroController& operator=(const SmartVibroController&) = delete;
    // Nothing when vibration is off or the config is none; dropped while an event of equal or higher priority
    // still holds its lock.
    void Play(VibrationEventConfig* config);
    VibrationEventConfig* LastPlayed() const { return last_; }

private:
    static platform::Routine VibroDelayRoutine(SmartVibroController* self, VibrationEventConfig* config);
    static void Vibrate(const VibrationEventConfig& config);

    double lockTime = 0;
    int lastPriority = 0;
    platform::Ref<SmartVibroHelper> helper_;
    VibrationEventConfig* last_ = nullptr;
};
