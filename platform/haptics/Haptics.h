#pragma once
#include "platform/haptics/HapticsBackend.h"

#include <memory>

namespace platform {

class HeadlessHaptics;

// The device's vibration, one backend per run. Headless (the default) records the requests; the app chooses the desktop
// backend when a window runs.
class Haptics {
public:
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void Stop();

    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
    static HapticsBackend& Backend();
    // Puts a fresh recorder in place and returns it (tests).
    static HeadlessHaptics& UseHeadless();
};

}  // namespace platform
