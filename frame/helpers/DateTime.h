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

    // The engine's wall clock as a UTC date and as the device's local date.
    static DateTime UtcNow();
    static DateTime Now();

    // The stored-time form: one signed 64-bit number, ticks in bits 0 to 61 and the kind in bits 62 and 63. A local
    // date keeps the UTC ticks of its moment (so the number is negative) and reads back with the UTC offset in force
    // when it is read.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t value);

    bool operator==(const DateTime&) const = default;
};
