/*
 * Averages the frame rate over the frames counted since the last Reset.
 */
#include "frame/quality/FpsMeter.h"

#include "platform/core/Time.h"

#include <limits>

void FpsMeter::AddFrame(float unscaledDeltaTime) {
    if (unscaledDeltaTime > MAX_FRAME_TIME) return;
    ++FrameCount;
    PassedTime += unscaledDeltaTime;
}

void FpsMeter::AddCurrentFrame() {
    AddFrame(platform::Time::unscaledDeltaTime());
}

float FpsMeter::AverageFps() const {
    // Guards the division against zero time; 30 frames in 0.5 s give 60.
    if (PassedTime > std::numeric_limits<float>::min()) return static_cast<float>(FrameCount) / PassedTime;
    return NO_TIME_FPS;
}

void FpsMeter::Reset() {
    FrameCount = 0;
    PassedTime = 0;
}
