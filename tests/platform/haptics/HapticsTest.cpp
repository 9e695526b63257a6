/*
 * Sends vibration requests through the static Haptics facade and checks what two backends make of
 * them: one records them with their real time, the other logs them when no controller is present.
 * The backend is shared state, so the desktop test puts the headless one back on both ways out.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/haptics/DesktopHaptics.h"
#include "platform/haptics/Haptics.h"
#include "platform/haptics/HeadlessHaptics.h"

using namespace platform;
using RequestKind = HeadlessHaptics::Request::Kind;

TEST(Haptics, HeadlessRecordsEachRequestWithItsRealTime) {
    Engine engine;
    HeadlessHaptics& recorder = Haptics::UseHeadless();
    Haptics::PlayConstant(0.035f, 0, 0.02f);
    // Stops scaled time, so the 0.25 stamped on the next request can only come from real time.
    Time::SetTimeScale(0);
    engine.Step(0.25);
    Haptics::Stop();
    Haptics::PlayConstant(1, 0.5f, 0.3f);

    const auto& r = recorder.Requests();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, RequestKind::Constant);
    EXPECT_FLOAT_EQ(r[0].amplitude, 0.035f);
    EXPECT_FLOAT_EQ(r[0].duration, 0.02f);
    EXPECT_EQ(r[0].realTime, 0);
    EXPECT_EQ(r[1].kind, RequestKind::Stop);
    EXPECT_FLOAT_EQ(r[1].realTime, 0.25f);
    EXPECT_FLOAT_EQ(r[2].frequency, 0.5f);
}

TEST(Haptics, DesktopWithoutControllerLogsEachKindOfRequestOnce) {
    LogCapture log;
    Haptics::SetBackend(std::make_unique<DesktopHaptics>());
    auto& desktop = static_cast<DesktopHaptics&>(Haptics::Backend());
    // The messages are expected only without a controller, so the test is skipped when one is
    // found.
    if (desktop.HasController()) {
        Haptics::UseHeadless();
        GTEST_SKIP() << "a game controller is plugged in";
    }
    for (int i = 0; i < 3; ++i) {
        Haptics::Stop();
        Haptics::PlayConstant(0.5f, 0.25f, 0.1f);
    }
    Haptics::PlayConstant(0.1f, 0, 0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Vibration: amplitude 0.5, frequency 0.25, 0.1 s"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Vibration: amplitude 0.1, frequency 0, 0.02 s"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Vibration stops"));
    // Seven requests give three lines: the stop and two different vibrations. The repeats in the
    // loop add none, but new values count as a new request.
    EXPECT_EQ(log.Count(LogLevel::Info), 3);
    Haptics::UseHeadless();
}
