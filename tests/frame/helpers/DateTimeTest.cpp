/*
 * Tests a date made of ticks and a kind, its 64-bit stored form, and the current time as taken
 * from the engine's clock. The fixture pins the process time zone before each test and restores it
 * afterwards, because local dates depend on it. One test changes the zone between storing and
 * reading, to show that the moment is kept and not the hour on the clock.
 */
#include <gtest/gtest.h>

#include "frame/helpers/DateTime.h"
#include "platform/core/Time.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Runs the test in a fixed time zone, three hours east of UTC.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        // POSIX zone strings count westwards, so a minus sign means east: local time here is UTC
        // plus three hours.
        setenv("TZ", "UTC-3", 1);
        tzset();
    }
    void TearDown() override {
        if (oldTz_)
            setenv("TZ", oldTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Holds a copy, since setenv may invalidate the text getenv returned. Empty means the variable
    // was not set and must be removed again.
    std::optional<std::string> oldTz_;
};

constexpr int64_t HOUR = 3600 * DateTime::TICKS_PER_SECOND;

}  // namespace

TEST_F(DateTimeTest, StoredFormKeepsKindInTheTopBits) {
    DateTime day = DateTime::FromDate(2024, 3, 1, 12, 0, 0);
    EXPECT_EQ(day.ToBinary(), day.Ticks);
    DateTime utc = DateTime::FromDate(2024, 3, 1, 12, 0, 0, DateTime::Kind::Utc);
    EXPECT_EQ(utc.ToBinary(), utc.Ticks | (int64_t{1} << 62));
    DateTime local = DateTime::FromDate(2024, 3, 1, 15, 0, 0, DateTime::Kind::Local);
    int64_t stored = local.ToBinary();
    // A local date sets bit 63, the sign bit, so its stored form is negative. The mask below
    // strips the two kind bits.
    EXPECT_LT(stored, 0);
    EXPECT_EQ(stored & 0x3FFF'FFFF'FFFF'FFFFll, utc.Ticks) << "a local date keeps the UTC ticks of its moment";
    for (DateTime d : {day, utc, local})
        EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d);
}

TEST_F(DateTimeTest, LocalDatesReadBackInTheOffsetOfTheirReading) {
    DateTime local = DateTime::FromDate(2024, 3, 1, 15, 0, 0, DateTime::Kind::Local);
    int64_t stored = local.ToBinary();
    setenv("TZ", "UTC+1", 1);  // one hour west
    tzset();
    // 15:00 at three hours east is 12:00 UTC, which reads as 11:00 one hour west: four hours less.
    EXPECT_EQ(DateTime::FromBinary(stored).Ticks, local.Ticks - 4 * HOUR);
    // Just after year 1 in local time lies before it in UTC: the ticks wrap and come back.
    setenv("TZ", "UTC-3", 1);
    tzset();
    // One o'clock on the first day minus three hours is two hours before tick 0.
    DateTime early = DateTime::FromDate(1, 1, 1, 1, 0, 0, DateTime::Kind::Local);
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
}

TEST_F(DateTimeTest, NowFollowsTheEngineWallClock) {
    auto moment = std::chrono::system_clock::time_point(std::chrono::seconds(86'400));
    platform::Time::SetWallClock([moment] { return moment; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime::FromDate(1970, 1, 2, 0, 0, 0, DateTime::Kind::Utc));
    // 86,400 seconds is one day after the epoch, and the zone adds three hours.
    EXPECT_EQ(DateTime::Now(), DateTime::FromDate(1970, 1, 2, 3, 0, 0, DateTime::Kind::Local));
}
