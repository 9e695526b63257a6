#include "frame/helpers/DateTime.h"

#include "platform/core/Time.h"

namespace {

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
int64_t DaysFromYearOne(int year, int month, int day) {
    // Civil-from-days arithmetic relative to 0000-03-01.
    int64_t y = year - (month <= 2 ? 1 : 0);
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t mp = (month + 9) % 12;
    int64_t doy = (153 * mp + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    int64_t fromMarchYearZero = era * 146097 + doe;
    return fromMarchYearZero - 306;  // 0001-01-01 lies 306 days after 0000-03-01
}

}  // namespace

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    int64_t seconds = DaysFromYearOne(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime{seconds * TICKS_PER_SECOND, kind};
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc) return *this;
    return DateTime{Ticks - static_cast<int64_t>(platform::Time::LocalUtcOffsetSeconds()) * TICKS_PER_SECOND,
                    Kind::Utc};
}
