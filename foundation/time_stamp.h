// Time stamps of whole days and milliseconds, the run time's exact form of a date-time: day 1 is
// 1 January of year 1, and the time is the milliseconds of the day. Differences of date-times are
// computed on these, so that two instants a whole number of milliseconds apart differ by exactly
// that count.
#pragma once

#include <cstdint>

#include "platform/datetime.h"

namespace brennic {

struct TTimeStamp {
  int32_t Time = 0;  // milliseconds since midnight
  int32_t Date = 0;  // days since 1 January 0001, plus 1
};

// Days from 1 January 0001 to 30 December 1899, plus 1.
constexpr int32_t kDateDelta = 693594;

// The date-time rounded to a millisecond; for a negative date-time the whole part is the day and
// the fraction's absolute value the time, as the run time reads it. Values beyond the range of
// the days saturate.
TTimeStamp DateTimeToTimeStamp(TDateTime value);
TDateTime TimeStampToDateTime(const TTimeStamp& stamp);

// (days of a - days of b) * 86,400,000 + (milliseconds of a - milliseconds of b), in 64 bits.
int64_t TimeStampDifferenceMs(const TTimeStamp& a, const TTimeStamp& b);

}  // namespace brennic
