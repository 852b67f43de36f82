/*
 * Checks the conversion between a floating-point date and a pair of day number and milliseconds,
 * in both directions, and the difference between two such pairs. Odd inputs are included: negative
 * dates, not-a-number and values far out of range.
 */
#include "foundation/time_stamp.h"

#include <gtest/gtest.h>

#include <limits>

namespace brennic {
namespace {

TEST(TimeStamp, DaysAndMillisecondsAsTheRunTimeReadsThem) {
  struct Case {
    TDateTime value;
    int32_t date, time;
  } cases[] = {
      {0, kDateDelta, 0},
      {1.5, kDateDelta + 1, 43200000},
      {-1.25, kDateDelta - 1, 21600000},  // the day, then the fraction's absolute value
      {-0.5, kDateDelta, 43200000},
      {EncodeDate(1, 1, 1), 1, 0},
      {EncodeDate(2024, 12, 5) + EncodeTime(23, 59, 59, 999), 739225, 86399999},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const TTimeStamp stamp = DateTimeToTimeStamp(c.value);
    EXPECT_EQ(stamp.Date, c.date);
    EXPECT_EQ(stamp.Time, c.time);
  }
  // The last millisecond of a day rounds into the next day as a whole, never to 24:00.
  const TTimeStamp rolled = DateTimeToTimeStamp(EncodeDate(2024, 12, 5) + 0.9999999999);
  // 0.9999999999 of a day is 86399999.99 ms, which rounds to a full 86400000, so the date moves on
  // from 739225.
  EXPECT_EQ(rolled.Date, 739226);
  EXPECT_EQ(rolled.Time, 0);
  // A day number too large for 32 bits stops at the maximum instead of wrapping round.
  EXPECT_EQ(DateTimeToTimeStamp(1e300).Date, std::numeric_limits<int32_t>::max());
}

TEST(TimeStamp, RoundTripAndDifference) {
  for (TDateTime value : {0.0, 1.5, -1.25, 45631.75, EncodeDate(9999, 12, 31)})
    EXPECT_DOUBLE_EQ(TimeStampToDateTime(DateTimeToTimeStamp(value)), value) << value;
  const TTimeStamp a{1000, 739225}, b{86399000, 739224};
  // One day apart, less the times: 86400000 + 1000 - 86399000 = 2000.
  EXPECT_EQ(TimeStampDifferenceMs(a, b), 2000);
  EXPECT_EQ(TimeStampDifferenceMs(b, a), -2000);
  // The widest span needs 64 bits, since 3652058 days in milliseconds is far beyond the 32-bit
  // range.
  EXPECT_EQ(TimeStampDifferenceMs({0, 3652059}, {0, 1}), int64_t{3652058} * 86400000);
}

}  // namespace
}  // namespace brennic
