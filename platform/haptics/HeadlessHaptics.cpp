/*
 * Records each request, repeats included, with its time, then hands it to the base class's logger,
 * which drops repeats.
 */
#include "platform/haptics/HeadlessHaptics.h"

#include "platform/core/Time.h"

namespace platform {

void HeadlessHaptics::PlayConstant(float amplitude, float frequency, float duration) {
    requests_.push_back({Request::Kind::Constant, amplitude, frequency, duration, Time::realtimeSinceStartup()});
    LogOnce(amplitude, frequency, duration);
}

void HeadlessHaptics::Stop() {
    requests_.push_back({Request::Kind::Stop, 0, 0, 0, Time::realtimeSinceStartup()});
    LogStopOnce();
}

}  // namespace platform
