/*
 * Converts between calendar dates, 100 ns ticks and the packed 64-bit form. FromDate builds on a
 * day count, while the clock functions build on the platform's UTC time. ToBinary and FromBinary
 * mirror each other, so a change to the flags or to the wrap rule must be made in both.
 */
#include "frame/helpers/DateTime.h"

#include "platform/core/Time.h"

#include <chrono>

namespace {

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromYearOne(int year, int month, int day) {
    // Civil-from-days arithmetic relative to 0000-03-01.
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down: y = -1
    // gives -400 / 400 = -1.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // March becomes month 0 and February month 11, which puts the leap day at the end of the
    // counted year.
    int64_t mp = (month + 9) % 12;
    // The fraction yields the days before the month: for April mp is 1 and (153 + 2) / 5 = 31, the
    // length of March.
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t fromMarchYearZero = era * 146097 + doe;
    return fromMarchYearZero - 306;  // 0001-01-01 lies 306 days after 0000-03-01
}

constexpr uint64_t TICKS_MASK = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr uint64_t LOCAL_FLAG = 0x8000'0000'0000'0000ull;
constexpr uint64_t UTC_FLAG = 0x4000'0000'0000'0000ull;
// Local ticks that fall before year 1 once turned to UTC wrap around this value.
constexpr int64_t TICKS_CEILING = 0x4000'0000'0000'0000ll;

// The call takes no date, so a conversion uses the same offset whatever date it converts.
int64_t LocalOffsetTicks() {
    return static_cast<int64_t>(platform::Time::LocalUtcOffsetSeconds()) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    int64_t seconds = DaysFromYearOne(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * TICKS_PER_SECOND, kind};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) return *this;
    return DateTime{Ticks - LocalOffsetTicks(), Kind::Utc};
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    static const int64_t epochTicks = FromDate(1970, 1, 1).Ticks;
    auto sinceEpoch = duration_cast<microseconds>(platform::Time::UtcNow().time_since_epoch()).count();
    return DateTime{epochTicks + sinceEpoch * (TICKS_PER_MILLISECOND / 1000), Kind::Utc};
}

DateTime DateTime::Now() {
    return DateTime{UtcNow().Ticks + LocalOffsetTicks(), Kind::Local};
}

int64_t DateTime::ToBinary() const {
    switch (kind) {
        case Kind::Local: {
            int64_t utcTicks = Ticks - LocalOffsetTicks();
            // Midnight of 0001-01-01 at UTC+1 becomes minus one hour; adding the ceiling makes it
            // positive again and leaves bits 62 and 63 free for the kind.
            if (utcTicks < 0) utcTicks += TICKS_CEILING;
            return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | LOCAL_FLAG);
        }
        case Kind::Utc:
            return static_cast<int64_t>((static_cast<uint64_t>(Ticks) & TICKS_MASK) | UTC_FLAG);
        case Kind::Unspecified:
            break;
    }
    return static_cast<int64_t>(static_cast<uint64_t>(Ticks) & TICKS_MASK);
}

DateTime DateTime::FromBinary(int64_t value) {
    uint64_t bits = static_cast<uint64_t>(value);
    int64_t ticks = static_cast<int64_t>(bits & TICKS_MASK);
    if (bits & LOCAL_FLAG) {
        // Values within a day of the ceiling are the negatives wrapped by ToBinary. Dates up to
        // year 9999 stay far below it, so the two cannot be confused.
        if (ticks > TICKS_CEILING - TICKS_PER_DAY) ticks -= TICKS_CEILING;
        return DateTime{ticks + LocalOffsetTicks(), Kind::Local};
    }
    return DateTime{ticks, (bits & UTC_FLAG) ? Kind::Utc : Kind::Unspecified};
}
