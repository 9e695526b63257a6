/*
 * Steps a new engine once and expects the frame count 1.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

TEST(EngineSmoke, StepsFrames) {
    platform::Engine engine;
    engine.Step(0.016);
    EXPECT_EQ(platform::Time::frameCount(), 1);
}
