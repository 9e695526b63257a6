/*
 * Logs vibration requests without repeats; each backend object remembers the exact number triples
 * and the stop it has already written.
 */
#include "platform/haptics/HapticsBackend.h"

#include "platform/core/Log.h"

namespace platform {

void HapticsBackend::LogOnce(float amplitude, float frequency, float duration) {
    if (logged_.insert({amplitude, frequency, duration}).second)
        Log::Info("Vibration: amplitude {0}, frequency {1}, {2} s", amplitude, frequency, duration);
}

void HapticsBackend::LogStopOnce() {
    if (!stopLogged_) Log::Info("Vibration stops");
    stopLogged_ = true;
}

}  // namespace platform
