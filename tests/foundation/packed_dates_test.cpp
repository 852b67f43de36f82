/*
 * Checks dates and times packed into 32-bit integers, from their byte layout through conversion,
 * validation, calendar arithmetic and differences to week numbers and the clock. The packed
 * functions work on bare integers, where a date of 0 means no date, and some of them accept or
 * produce days that the calendar does not have. Which functions tolerate such values, which answer
 * 0 and which raise EConvertError differs from one to the next, and much of the tables exists to
 * fix those differences. At, D and T build the TDateTime, packed date and packed time operands.
 */
#include "foundation/packed_dates.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/exception.h"
#include "support/packed_values.h"
#include "support/pinned_clock.h"

namespace brennic {
namespace {

using test_support::At;
using test_support::D;
using test_support::T;

// The smallest part comes first in the records, so on a little-endian machine the year lands in
// the upper 16 bits. 5 March 2024 is 2024 * 65536 + 3 * 256 + 5 = 132645637. Reordering the fields
// would change the meaning of stored values.
TEST(PackedLayout, RecordsAreTheStoredIntegers) {
  const TDateTypeRec date{5, 3, 2024};
  uint32_t stored = 0;
  // Copied instead of cast, since reading the record through an integer pointer would break the
  // aliasing rules.
  std::memcpy(&stored, &date, sizeof stored);
  EXPECT_EQ(stored, 2024u * 65536 + 3 * 256 + 5);
  EXPECT_EQ(DateRecOfRecord(date), stored);
  EXPECT_EQ(DateRecParts(stored).Year, 2024);

  const TTimeTypeRec time{44, 30, 15, 14};
  std::memcpy(&stored, &time, sizeof stored);
  EXPECT_EQ(stored, 14u * 16777216 + 15 * 65536 + 30 * 256 + 44);
  EXPECT_EQ(TimeRecOfRecord(time), stored);

  // 9999 * 65536 + 12 * 256 + 31, that is 31 December 9999.
  EXPECT_EQ(MaxDateRec, 655297567u);
  EXPECT_LT(D(2024, 12, 31), D(2025, 1, 1));  // packed dates sort as integers
}

// Exactly 0 maps to 0, no date, although day 0 is 30 December 1899; that day is reached only with
// a fraction, as -0.5 shows. Values outside the calendar and NaN also give 0 and do not raise.
TEST(PackedConversions, DateTimeToDateRec) {
  struct Case {
    TDateTime value;
    uint32_t expected;
  } cases[] = {
      {0, 0},
      {At(2024, 3, 5), D(2024, 3, 5)},
      {At(2024, 3, 5, 23, 59, 59, 999), D(2024, 3, 5)},
      {1, D(1899, 12, 31)},
      {-0.5, D(1899, 12, 30)},  // the whole part is the day, the fraction the time
      {-1.25, D(1899, 12, 29)},
      {At(9999, 12, 31, 12), MaxDateRec},
      {At(1, 1, 1), D(1, 1, 1)},
      {1e10, 0},
      {-1e10, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(DateTimeToDateRec(c.value), c.expected);
  }
  EXPECT_EQ(DateToDateRec(At(2024, 3, 5)), D(2024, 3, 5));
  EXPECT_EQ(DateRecOfDateTime(At(2024, 3, 5)), D(2024, 3, 5));
}

TEST(PackedConversions, TimesKeepMillisecondsModulo256) {
  // Only one byte is left for the milliseconds, so 300 is stored as 300 - 256 = 44 and does not
  // survive the round trip.
  const uint32_t noon = TimeToTimeRec(At(2024, 3, 5, 12, 0, 0, 300));
  EXPECT_EQ(noon, T(12, 0, 0, 44));
  EXPECT_DOUBLE_EQ(TimeRecToTime(noon), EncodeTime(12, 0, 0, 44));
  EXPECT_EQ(TimeToTimeRec(At(2024, 3, 5, 23, 59, 59, 255)), T(23, 59, 59, 255));
  EXPECT_EQ(TimeToTimeRec(0.75), T(18, 0, 0));
  // The fraction counts without its sign: -1.25 is a quarter of a day, 06:00, on day -1.
  EXPECT_EQ(TimeToTimeRec(-1.25), T(6, 0, 0));
  EXPECT_EQ(TimeToTimeRec(std::numeric_limits<double>::infinity()), 0u);

  // An impossible time gives 0, the same value as midnight, so the result alone does not tell the
  // two apart.
  for (uint32_t bad : {T(24, 0, 0), T(23, 60, 0), T(23, 59, 60)}) EXPECT_EQ(TimeRecToTime(bad), 0);
  EXPECT_DOUBLE_EQ(TimeRecToTime(T(23, 59, 59, 255)), EncodeTime(23, 59, 59, 255));
}

TEST(PackedConversions, DateRecToDateTimeNeedsACalendarDate) {
  EXPECT_EQ(DateRecToDateTime(D(2024, 3, 5)), EncodeDate(2024, 3, 5));
  EXPECT_EQ(DateRecToDate(D(2024, 2, 29)), EncodeDate(2024, 2, 29));
  // The full Gregorian leap rule applies here: 29 February 1900 gives 0, though IsValidDateRec
  // accepts it.
  for (uint32_t bad : {0u, D(2024, 4, 31), D(2023, 2, 29), D(1900, 2, 29), D(2024, 13, 1),
                       D(2024, 0, 1), D(10000, 1, 1)})
    EXPECT_EQ(DateRecToDateTime(bad), 0) << bad;
  EXPECT_EQ(DateTypeRecToDateTime(TDateTypeRec{5, 3, 2024}), EncodeDate(2024, 3, 5));
  EXPECT_EQ(TimeStampToDateRec(DateTimeToTimeStamp(At(2024, 3, 5, 13))), D(2024, 3, 5));
}

// Years 0 to 89 fall in the 2000s and 90 to 99 in the 1900s; from 100 on the year is taken as it
// stands, so 100 is the year 100. Day and month are packed unchecked.
TEST(PackedConversions, EncodeDateRecCenturies) {
  struct Case {
    int day, month, year;
    uint32_t expected;
  } cases[] = {
      {1, 2, 89, D(2089, 2, 1)},     {1, 2, 90, D(1990, 2, 1)}, {1, 2, 99, D(1999, 2, 1)},
      {1, 2, 0, D(2000, 2, 1)},      {1, 2, 100, D(100, 2, 1)}, {1, 2, 2024, D(2024, 2, 1)},
      {31, 4, 2024, D(2024, 4, 31)},  // not validated
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeDateRec(c.day, c.month, c.year), c.expected);
  EXPECT_EQ(MakeDateRec(5, 3, 24), D(2024, 3, 5));
}

TEST(PackedConversions, MaxDateAndUnixMilliseconds) {
  // With the flag set, 0 or a negative value becomes the last day of 9999; without it the value
  // passes through unchanged.
  EXPECT_EQ(DateTimeOrMaxDate(true, 0), EncodeDate(9999, 12, 31));
  EXPECT_EQ(DateTimeOrMaxDate(true, -1), EncodeDate(9999, 12, 31));
  EXPECT_EQ(DateTimeOrMaxDate(false, 0), 0);
  EXPECT_EQ(DateTimeOrMaxDate(false, 45000.5), 45000.5);
  EXPECT_EQ(DateTimeToDateRecOrMax(true, 0), MaxDateRec);
  EXPECT_EQ(DateTimeToDateRecOrMax(false, 0), 0u);

  // Zero milliseconds give 0, no date, not the first day of 1970.
  EXPECT_EQ(UnixMillisecondsToDateTime(0), 0);
  EXPECT_EQ(UnixMillisecondsToDateTime(86400000), EncodeDate(1970, 1, 2));
  EXPECT_EQ(UnixMillisecondsToDateTime(-86400000), EncodeDate(1969, 12, 31));
  EXPECT_EQ(TimeToTimeRec(UnixMillisecondsToDateTime(1733402096789)), T(12, 34, 56, 789 % 256));
  // Counts too large for a date fall back to 1 January 1970 in both directions.
  EXPECT_EQ(UnixMillisecondsToDateTime(std::numeric_limits<int64_t>::max()),
            EncodeDate(1970, 1, 1));
  EXPECT_EQ(UnixMillisecondsToDateTime(std::numeric_limits<int64_t>::min()),
            EncodeDate(1970, 1, 1));
}

// The years run from 1899 to 3000, so MaxDateRec does not count as valid although other functions
// return it. Code that accepts an open-ended date must test for it separately.
TEST(PackedValidation, IsValidDateRecUsesItsOwnLeapTest) {
  struct Case {
    uint32_t date;
    bool valid;
  } cases[] = {
      {0, false},
      {D(2024, 4, 31), false},
      {D(2024, 4, 30), true},
      {D(2023, 2, 29), false},
      {D(2024, 2, 29), true},
      {D(1900, 2, 29), true},  // divisible by 4 is enough here
      {D(2100, 2, 29), true},
      {D(2024, 2, 30), false},
      {D(1898, 12, 31), false},
      {D(1899, 1, 1), true},
      {D(3000, 12, 31), true},
      {D(3001, 1, 1), false},
      {D(2024, 0, 1), false},
      {D(2024, 13, 1), false},
      {D(2024, 1, 0), false},
      {D(2024, 1, 32), false},
      {MaxDateRec, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidDateRec(c.date), c.valid) << c.date;
  EXPECT_TRUE(IsValidDate(At(2024, 2, 29, 13)));
  EXPECT_FALSE(IsValidDate(0));
  EXPECT_FALSE(IsValidDate(1e10));
}

// Looser than TimeRecToTime: hour 24 and minute or second 60 pass, and the millisecond byte is not
// limited. T(24, 0, 0) is valid here, yet TimeRecToTime turns it into 0.
TEST(PackedValidation, IsValidTimeRec) {
  struct Case {
    uint32_t time;
    bool valid;
  } cases[] = {
      {0, true},
      {T(23, 59, 59, 99), true},
      {T(24, 0, 0), true},
      {T(24, 60, 60, 255), true},
      {T(25, 0, 0), false},
      {T(12, 61, 0), false},
      {T(12, 0, 61), false},
      {T(12, 60, 60), true},
      {T(0, 0, 0, 255), true},
  };
  // In hexadecimal the hour, minute, second and millisecond bytes can be read off as digit pairs.
  for (const Case& c : cases) EXPECT_EQ(IsValidTimeRec(c.time), c.valid) << std::hex << c.time;
}

// Unlike IsValidDateRec, these follow the century rule: February has 28 days in 1900 and 29 in
// 2000. A month outside 1 to 12 counts as 31 days.
TEST(PackedCalendar, MonthsAndYears) {
  struct Case {
    uint32_t date;
    int days;
  } cases[] = {
      {D(1900, 2, 1), 28},  {D(2000, 2, 1), 29}, {D(2024, 2, 1), 29},
      {D(2023, 2, 1), 28},  {D(2024, 4, 1), 30}, {D(2024, 11, 1), 30},
      {D(2024, 12, 1), 31}, {D(2024, 0, 1), 31}, {D(2024, 13, 1), 31},
  };
  for (const Case& c : cases) EXPECT_EQ(DaysInMonthOf(c.date), c.days) << c.date;

  EXPECT_EQ(FirstDayOfMonthRec(D(2024, 2, 17)), D(2024, 2, 1));
  EXPECT_EQ(LastDayOfMonthRec(D(2024, 2, 17)), D(2024, 2, 29));
  EXPECT_EQ(MonthEndRec(D(1900, 2, 3)), D(1900, 2, 28));
  EXPECT_EQ(FirstDayOfYearRec(D(2024, 7, 9)), D(2024, 1, 1));
  EXPECT_EQ(LastDayOfYearRec(D(2024, 7, 9)), D(2024, 12, 31));
  EXPECT_TRUE(DateRecIsMonthEnd(D(2024, 2, 29)));
  EXPECT_FALSE(IsMonthEnd(D(2023, 2, 27)));
  EXPECT_TRUE(IsMonthEnd(D(2023, 2, 28)));
}

// Sunday is 1 and Saturday 7. A value that is no calendar date raises, since no weekday could
// stand for it.
TEST(PackedCalendar, DayOfWeekRec) {
  EXPECT_EQ(DayOfWeekRec(D(2024, 12, 5)), 5);  // a Thursday
  EXPECT_EQ(DayOfWeekRec(D(2024, 12, 8)), 1);  // Sunday
  EXPECT_EQ(DayOfWeekRec(D(1899, 12, 30)), 7);
  EXPECT_THROW(DayOfWeekRec(D(2024, 4, 31)), EConvertError);
  EXPECT_THROW(DayOfWeekRec(0), EConvertError);
}

// Adding and subtracting are not mirror images. Adding months cuts the day to the length of the
// target month, so 31 January 2023 gives 28 February; subtracting also moves a month end to a
// month end, so 30 April gives 31 March. Adding 12 months or stepping by years changes the year
// alone and can leave 29 February in 2025, whereas subtracting 12 months gives 28 February. Day
// and month additions ignore a zero or negative count, but AddYears takes -30 as going back.
TEST(PackedArithmetic, MonthEndRules) {
  enum Op { AddDays, AddMonths, AddYears, SubDays, SubMonths, SubYears };
  struct Case {
    Op op;
    uint32_t date;
    int count;
    uint32_t expected;
  } cases[] = {
      {AddDays, D(2024, 1, 31), 1, D(2024, 2, 1)},
      {AddDays, D(2023, 2, 28), 1, D(2023, 3, 1)},
      {AddDays, D(2024, 2, 28), 1, D(2024, 2, 29)},
      {AddDays, D(2024, 12, 31), 1, D(2025, 1, 1)},
      {AddDays, D(2024, 1, 1), 366, D(2025, 1, 1)},
      {AddDays, D(2024, 1, 1), 0, D(2024, 1, 1)},
      {AddDays, D(2024, 1, 1), -5, D(2024, 1, 1)},
      {AddMonths, D(2023, 1, 31), 1, D(2023, 2, 28)},
      {AddMonths, D(2024, 4, 30), 1, D(2024, 5, 30)},   // a month end is not kept
      {AddMonths, D(2024, 2, 29), 12, D(2025, 2, 29)},  // the year only: not a calendar date
      {AddMonths, D(2024, 2, 29), 13, D(2025, 3, 29)},
      {AddMonths, D(2024, 11, 15), 3, D(2025, 2, 15)},
      {AddMonths, D(2024, 12, 31), 2, D(2025, 2, 28)},
      {AddMonths, D(2024, 1, 31), 25, D(2026, 2, 28)},
      {AddMonths, D(2024, 1, 31), 0, D(2024, 1, 31)},
      {AddMonths, D(2024, 1, 31), -1, D(2024, 1, 31)},
      {AddYears, D(2024, 2, 29), 1, D(2025, 2, 29)},
      {AddYears, D(2024, 12, 5), -30, D(1994, 12, 5)},
      {SubDays, D(2024, 3, 1), 1, D(2024, 2, 29)},
      {SubDays, D(2025, 1, 1), 1, D(2024, 12, 31)},
      {SubDays, D(2025, 1, 1), 366, D(2024, 1, 1)},
      {SubDays, D(2024, 3, 1), 0, D(2024, 3, 1)},
      {SubMonths, D(2024, 4, 30), 1, D(2024, 3, 31)},  // a month end stays a month end
      {SubMonths, D(2023, 3, 31), 1, D(2023, 2, 28)},
      {SubMonths, D(2024, 1, 15), 1, D(2023, 12, 15)},
      {SubMonths, D(2024, 2, 29), 12, D(2023, 2, 28)},
      {SubMonths, D(2024, 5, 31), 3, D(2024, 2, 29)},
      {SubMonths, D(2024, 3, 30), 1, D(2024, 2, 29)},
      {SubMonths, D(2024, 3, 15), 27, D(2021, 12, 15)},
      {SubMonths, D(2024, 3, 15), 0, D(2024, 3, 15)},
      {SubYears, D(2024, 2, 29), 1, D(2023, 2, 29)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << " of " << c.date << " by " << c.count);
    // The six functions share one signature, so a single call serves the table. A new Op needs its
    // own case, or fn would still be null at the call.
    uint32_t (*fn)(uint32_t, int) = nullptr;
    switch (c.op) {
      case AddDays:
        fn = &DateRecAddDays;
        break;
      case AddMonths:
        fn = &DateRecAddMonths;
        break;
      case AddYears:
        fn = &DateRecAddYears;
        break;
      case SubDays:
        fn = &DateRecSubDays;
        break;
      case SubMonths:
        fn = &DateRecSubMonths;
        break;
      case SubYears:
        fn = &DateRecSubYears;
        break;
    }
    EXPECT_EQ(fn(c.date, c.count), c.expected);
  }
  // The short names follow the same rules; DecMonths keeps the month end, from 30 April to 29
  // February.
  EXPECT_EQ(IncDays(D(2024, 2, 28), 2), D(2024, 3, 1));
  EXPECT_EQ(DecMonths(D(2024, 4, 30), 2), D(2024, 2, 29));
  EXPECT_EQ(IncMonths(D(2024, 1, 31), 1), D(2024, 2, 29));
  EXPECT_EQ(IncYears(D(2024, 1, 31), 1), D(2025, 1, 31));
  EXPECT_EQ(DecDays(D(2024, 1, 1), 1), D(2023, 12, 31));
  EXPECT_EQ(DecYears(D(2024, 1, 1), 1), D(2023, 1, 1));
}

// Day steps must agree with the calendar on every day that the data files hold in practice.
TEST(PackedArithmetic, DaySequenceMatchesTheCalendar) {
  const TDateTime first = EncodeDate(1899, 12, 30), last = EncodeDate(2101, 1, 1);
  // Starts at day 1, because day 0 converts to 0, which is no date to step from. The range takes
  // in 1900 and 2100, years divisible by 4 that have no 29 February.
  uint32_t date = DateTimeToDateRec(first + 1);
  for (TDateTime day = first + 1; day < last; day += 1) {
    // Asserted, not expected: date is carried from one pass to the next, so one wrong step would
    // repeat as a failure for the rest of some 73,000 days.
    ASSERT_EQ(date, DateTimeToDateRec(day));
    ASSERT_EQ(DateRecSubDays(DateRecAddDays(date, 1), 1), date);
    date = DateRecAddDays(date, 1);
  }
}

TEST(PackedDifferences, DaysMonthsYears) {
  // The result is the second date minus the first: 31 days of January and 29 of February make 60.
  EXPECT_EQ(DateRecDaysBetween(D(2024, 1, 1), D(2024, 3, 1)), 60);
  EXPECT_EQ(DaysBetween(D(2024, 3, 1), D(2024, 1, 1)), -60);
  EXPECT_EQ(DaysBetween(D(2024, 4, 31), D(1899, 12, 31)), 1);  // not a date: day 0
  // Only year and month count, the day is ignored: November to February is 3 although the 15th is
  // not reached. Years are those months divided by 12, so 3 gives 0 and -28 gives -2.
  EXPECT_EQ(MonthsBetweenDateRecs(D(2023, 11, 15), D(2024, 2, 2)), 3);
  EXPECT_EQ(YearsBetweenDateRecs(D(2023, 11, 15), D(2024, 2, 2)), 0);
  EXPECT_EQ(YearsBetweenDateRecs(D(2000, 1, 1), D(2024, 12, 1)), 24);
  EXPECT_EQ(MonthsBetweenDateRecs(D(2024, 5, 1), D(2022, 1, 1)), -28);
  EXPECT_EQ(YearsBetweenDateRecs(D(2024, 5, 1), D(2022, 1, 1)), -2);  // toward zero
}

// Both end days are included. From 15 January to 10 March that is 17 of 31 days, the whole of
// February as 1, and 10 of 31 days. Within one month the days are counted once: the 10th to the
// 19th of February is 10 of 29.
TEST(PackedDifferences, MonthFractionBetween) {
  struct Case {
    uint32_t a, b;
    double expected;
  } cases[] = {
      {D(2024, 1, 15), D(2024, 3, 10), 17.0 / 31 + 10.0 / 31 + 1},
      {D(2024, 2, 1), D(2024, 2, 29), 1.0},
      {D(2024, 2, 10), D(2024, 2, 19), 10.0 / 29},
      {D(2024, 1, 1), D(2024, 3, 31), 3.0},
      {D(2024, 1, 1), D(2024, 2, 10), 1 + 10.0 / 29},
      {D(2023, 12, 20), D(2024, 1, 31), 12.0 / 31 + 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(MonthFractionBetween(c.a, c.b), c.expected);
}

TEST(PackedDifferences, TimesOnTimeStamps) {
  const TDateTime day = EncodeDate(2024, 12, 5);
  EXPECT_EQ(MillisecondsBetween(day + EncodeTime(0, 0, 0, 1), day), 1);
  // The first argument minus the second, so a later second one gives a negative number.
  EXPECT_EQ(MillisecondsBetween(day, day + 1), -86400000);
  EXPECT_EQ(MillisecondsBetween(EncodeDate(9999, 12, 31), EncodeDate(1, 1, 1)),
            int64_t{3652058} * 86400000);
  // The order does not matter here, and a started minute is dropped: 1 hour 29 minutes 1 second is
  // 89.
  EXPECT_EQ(MinutesBetweenTimes(At(2024, 12, 5, 10), At(2024, 12, 5, 8, 30, 59)), 89);
  EXPECT_EQ(MinutesBetweenTimes(At(2024, 12, 5, 8, 30, 59), At(2024, 12, 5, 10)), 89);
  EXPECT_EQ(MinutesBetweenTimes(At(2024, 12, 6, 0, 1), At(2024, 12, 5, 23, 59)), 2);

  EXPECT_EQ(TimeRecDiff(T(14, 30, 0), T(12, 15, 30)), T(2, 14, 30));
  EXPECT_EQ(TimeRecDiff(T(14, 30, 0, 200), T(14, 30, 0, 100)), T(0, 0, 0, 100));
  // Operands are checked more strictly than by IsValidTimeRec, which lets minute 60 pass.
  EXPECT_THROW(TimeRecDiff(T(25, 0, 0), T(1, 0, 0)), EConvertError);
  EXPECT_THROW(TimeRecDiff(T(1, 0, 0), T(1, 60, 0)), EConvertError);
}

// An end hour below the start hour means the next day: 22:30 to 06:15 is 7:45, less a break of
// 0:30 makes 7.25. Only the hours are compared, so an earlier minute within the same hour gives 0
// and not almost a full day. Results have two decimals: 7 hours 50 minutes is 7.83. An end of 0
// without a break means no hours at all.
TEST(PackedDifferences, WorkedHours) {
  struct Case {
    uint32_t start, end, breakTime;
    double hours;
  } cases[] = {
      {T(22, 30, 0), T(6, 15, 0), T(0, 30, 0), 7.25},  // across midnight
      {T(8, 0, 0), T(16, 0, 0), T(1, 0, 0), 7},
      {T(10, 30, 0), T(10, 15, 0), 0, 0},  // earlier in the same hour: not across midnight
      {T(10, 15, 0), T(10, 45, 0), 0, 0.5},
      {T(8, 50, 0), T(17, 10, 0), T(0, 30, 0), 7.83},
      {T(8, 0, 0), T(16, 20, 0), T(0, 45, 0), 7.58},
      {T(8, 0, 59, 99), T(9, 0, 0), 0, 1},  // seconds are ignored
      {T(8, 0, 0), 0, 0, 0},
      {T(8, 0, 0), 0, T(0, 30, 0), 15.5},  // end 0 with a break: until midnight
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.start << " " << c.end << " " << c.breakTime);
    EXPECT_DOUBLE_EQ(WorkedHours(c.start, c.end, c.breakTime), c.hours);
  }
}

// Weeks begin on Monday, but this is not the ISO 8601 numbering. The last days of December stay in
// their own year, so 30 December 2024 is week 53 and not week 1. The first days of January can
// carry on the old year's number: 1 to 4 January 2015 are week 53 and the 5th opens week 1, where
// ISO would already count the 1st as week 1.
TEST(PackedWeeks, TheSystemsOwnWeekRule) {
  struct Case {
    int year, month, day, week;
  } cases[] = {
      {2024, 1, 1, 1},    {2024, 1, 7, 1},    {2024, 1, 8, 2},    {2024, 12, 5, 49},
      {2024, 12, 29, 52}, {2024, 12, 30, 53}, {2024, 12, 31, 53}, {2015, 1, 1, 53},
      {2015, 1, 4, 53},   {2015, 1, 5, 1},    {2014, 12, 29, 53}, {2021, 1, 1, 53},
      {2021, 1, 4, 1},    {2023, 1, 1, 52},   {2023, 1, 2, 1},    {2026, 1, 4, 53},
      {2026, 1, 5, 1},    {2020, 12, 31, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    // One minute before midnight, to show that the time of day does not push the date into the
    // next week.
    EXPECT_EQ(WeekNumberOfDate(At(c.year, c.month, c.day, 23, 59)), c.week);
    EXPECT_EQ(WeekNumberOfDateRec(D(c.year, c.month, c.day)), c.week);
  }
}

TEST(PackedClock, UtcAndLocalDays) {
  // 00:30:00.300 on 5 December in UTC+1 is still 4 December in UTC.
  test_support::PinnedClock clock(At(2024, 12, 5, 0, 30, 0, 300), 60, "CET-1");
  EXPECT_EQ(UtcTodayRec(), D(2024, 12, 4));
  // MachineDate follows the UTC day too, not the local 5 December.
  EXPECT_EQ(TDateTypeRec::MachineDate(), D(2024, 12, 4));
  EXPECT_EQ(UtcNowTimeRec(), T(23, 30, 0, 44));
}

TEST(PackedClock, AgeInYearsCountsFromTheLocalDay) {
  test_support::PinnedClock clock(At(2024, 12, 5, 0, 30), 60, "CET-1");
  // In UTC it is still 4 December, the day before the birthday; 34 shows that the local day
  // decides.
  EXPECT_EQ(AgeInYears(EncodeDate(1990, 12, 5)), 34);
  EXPECT_EQ(AgeInYears(EncodeDate(1990, 12, 6)), 33);
  EXPECT_EQ(AgeInYears(EncodeDate(2024, 1, 1)), 0);
  EXPECT_EQ(AgeInYears(0), 0);
  EXPECT_EQ(AgeInYears(0.75), 0);  // the whole-day part is 0: no birth date
  // A date to come gives the same quotient below zero, truncated toward zero.
  EXPECT_EQ(AgeInYears(EncodeDate(2025, 6, 1)), 0);
  EXPECT_EQ(AgeInYears(EncodeDate(2027, 1, 1)), -2);
}

}  // namespace
}  // namespace brennic
