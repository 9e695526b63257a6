#pragma once
#include <cstdint>

// A calendar date as the stored times keep it: 100 ns ticks since 0001-01-01 00:00:00 and the kind of clock.
struct DateTime {
    enum class Kind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    int64_t Ticks = 0;
    Kind kind = Kind::Unspecified;

    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                             Kind kind = Kind::Unspecified);
    // Universal time of this date; a local or unspecified date is taken as the device's local time.
    DateTime ToUniversalTime() const;

    bool operator==(const DateTime&) const = default;
};
