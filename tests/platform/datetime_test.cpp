/*
 * Checks date-times held as doubles: the whole part counts days from 1899-12-30 and the fraction
 * is the time of day. Literal serial numbers pin the encoding first, and later tests build their
 * expected values with EncodeDate and EncodeTime. The TZ variable, the installed clock and
 * FormatSettings belong to the whole process, so the tests that change them put them back.
 */
#include "platform/datetime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "platform/exception.h"
#include "support/format_settings_guard.h"

namespace brennic {
namespace {

TEST(DateTime, EncodesAndDecodesAcrossTheRange) {
  struct Case {
    int y, m, d;
    double serial;
  } cases[] = {
      {1899, 12, 30, 0},  {1899, 12, 31, 1},       {1900, 1, 1, 2},      {1899, 12, 29, -1},
      {1900, 3, 1, 61},   {1970, 1, 1, 25569},     {2000, 2, 29, 36585}, {2024, 12, 31, 45657},
      {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    // Whole days are exact in a double, so no tolerance is needed. 1900-03-01 is 61 because
    // January 1 is 2 and 31 + 28 days follow: February 1900 has no 29th.
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.y << "-" << c.m << "-" << c.d;
    int y, m, d;
    DecodeDate(c.serial, y, m, d);
    // Packs the date into one number, 2024-12-31 into 20241231, so a single check covers all three
    // parts.
    EXPECT_EQ(y * 10000 + m * 100 + d, c.y * 10000 + c.m * 100 + c.d) << c.serial;
  }
}

// The Try functions report bad input by returning false and the plain ones throw. Years run from 1
// to 9999, and 24:00 is no valid time.
TEST(DateTime, RejectsImpossibleDatesAndTimes) {
  TDateTime v;
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, v));  // 1900 is no leap year
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(2023, 13, 1, v));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, v));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, v));
  EXPECT_FALSE(TryEncodeDate(2023, 4, 31, v));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, v));
  EXPECT_FALSE(TryEncodeTime(0, 60, 0, 0, v));
  EXPECT_FALSE(TryEncodeTime(0, 0, 0, 1000, v));
  try {
    EncodeDate(2023, 2, 29);
    // Reached only when nothing was thrown, which would otherwise pass unnoticed.
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Invalid argument to date encode");
  }
  try {
    EncodeTime(25, 0, 0, 0);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"Invalid argument to time encode");
  }
}

TEST(DateTime, DecodesTimeWithTheSignRuleAndMillisecondRounding) {
  struct Case {
    double value;
    int y, m, d, h, n, s, ms;
  } cases[] = {
      {0.25, 1899, 12, 30, 6, 0, 0, 0},
      {-1.25, 1899, 12, 29, 6, 0, 0, 0},  // before 1899-12-30 the fraction still runs forward
      {-2.75, 1899, 12, 28, 18, 0, 0, 0},
      {EncodeDate(2024, 5, 17) + EncodeTime(13, 45, 30, 123), 2024, 5, 17, 13, 45, 30, 123},
      {1.0 - 1e-10, 1899, 12, 31, 0, 0, 0, 0},  // rounds to the next midnight
  };
  for (const Case& c : cases) {
    int y, m, d, h, n, s, ms;
    // Date and time must round alike. For 1.0 - 1e-10 the time wraps to 0:00, so the date has to
    // move on to December 31, or the result would be a day early.
    DecodeDate(c.value, y, m, d);
    DecodeTime(c.value, h, n, s, ms);
    EXPECT_EQ((std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d) + " " +
               std::to_string(h) + ":" + std::to_string(n) + ":" + std::to_string(s) + "." +
               std::to_string(ms)),
              (std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d) + " " +
               std::to_string(c.h) + ":" + std::to_string(c.n) + ":" + std::to_string(c.s) + "." +
               std::to_string(c.ms)))
        << c.value;
  }
  // The day is cut towards zero, not rounded down to -2, and the time loses its sign: -1.25 is
  // 6:00 on December 29.
  EXPECT_EQ(DateOf(-1.25), -1);
  EXPECT_EQ(TimeOf(-1.25), 0.25);
}

TEST(DateTime, DayOfWeekCountsFromSunday) {
  EXPECT_EQ(DayOfWeek(0), 7);                        // 1899-12-30, a Saturday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 5, 19)), 1);  // Sunday
  EXPECT_EQ(DayOfWeek(EncodeDate(2024, 5, 17) + 0.9), 6);
  // Cutting towards zero gives day -1, a Friday; rounding down would give the Thursday before.
  EXPECT_EQ(DayOfWeek(-1.5), 6);  // 1899-12-29, a Friday
}

TEST(DateTime, UnixConversion) {
  EXPECT_EQ(UnixToDateTime(0), 25569);
  // One and a half days in seconds, hence 25569 + 1.5.
  EXPECT_EQ(UnixToDateTime(86400 + 43200), 25570.5);
  EXPECT_EQ(DateTimeToUnix(EncodeDate(2024, 1, 1) + EncodeTime(12, 0, 0, 0)), 1704110400);
  // -2209161600 is serial 0, 25569 days before 1970. Two days earlier plus one hour is 1:00 on
  // December 28, stored as -2 - 1/24, so adding the hour must make the serial smaller. The round
  // trip checks both directions of that rule.
  EXPECT_EQ(DateTimeToUnix(UnixToDateTime(-2209161600 - 86400 * 2 + 3600)),
            -2209161600 - 86400 * 2 + 3600);  // before 1899-12-30
}

// Restores the process's time zone after each test, also when an assertion ended it early.
class TimeZone : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied into a string because setenv may invalidate the pointer from getenv. The empty
    // optional records that TZ was not set, which differs from set to an empty text.
    fSaved = tz ? std::optional<std::string>(tz) : std::nullopt;
  }
  void TearDown() override {
    if (fSaved)
      setenv("TZ", fSaved->c_str(), 1);
    else
      unsetenv("TZ");
    // The C library takes up the changed variable for certain only after tzset.
    tzset();
  }
  static void Use(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> fSaved;
};

TEST_F(TimeZone, LocalAndUtcFollowTheProcessZone) {
  const TDateTime winter = EncodeDate(2024, 1, 15) + EncodeTime(12, 30, 0, 250);
  const TDateTime summer = EncodeDate(2024, 7, 15) + EncodeTime(12, 30, 0, 250);
  const TDateTime hour = 1.0 / 24;
  Use("GMT0");  // POSIX rules: the test needs no zone database
  EXPECT_NEAR(UtcToLocal(summer), summer, 1e-9);
  // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC. Summer time, from the last
  // Sunday in March to the last in October, makes it two.
  Use("CET-1CEST,M3.5.0,M10.5.0/3");
  EXPECT_NEAR(LocalToUtc(winter), winter - hour, 1e-9);
  EXPECT_NEAR(LocalToUtc(summer), summer - 2 * hour, 1e-9);
  EXPECT_NEAR(UtcToLocal(summer - 2 * hour), summer, 1e-9);
  // Five hours behind UTC in winter. The tolerance of 1e-9 days is under a tenth of a millisecond,
  // so the 250 milliseconds must survive the conversion.
  Use("EST5EDT,M3.2.0,M11.1.0");
  EXPECT_NEAR(UtcToLocal(winter), winter - 5 * hour, 1e-9);
  EXPECT_NEAR(LocalToUtc(UtcToLocal(summer)), summer, 1e-9);
}

TEST(Clock, FixedClockPinsNowAndSystemClockComesBack) {
  const TDateTime pinned = EncodeDate(2024, 3, 10) + EncodeTime(8, 15, 0, 0);
  // The second argument puts local time 60 minutes ahead of UTC, so NowUtc is one hour before the
  // pinned time.
  FixedClock fixed(pinned, 60);
  SetClock(&fixed);
  EXPECT_EQ(Now(), pinned);
  EXPECT_EQ(Date(), EncodeDate(2024, 3, 10));
  EXPECT_EQ(Time(), EncodeTime(8, 15, 0, 0));
  EXPECT_NEAR(NowUtc(), pinned - 1.0 / 24, 1e-9);
  SetClock(nullptr);
  const TDateTime system = NowUtc();
  const TDateTime fromTime = UnixToDateTime(std::time(nullptr));
  // The two clocks are read one after the other and std::time gives whole seconds, so two seconds
  // of difference are allowed.
  EXPECT_NEAR(system, fromTime, 2.0 / 86400);
  EXPECT_NEAR(LocalToUtc(Now()), NowUtc(), 2.0 / 86400);
}

// A fixture that throws after installing its clock never resets it; the clock's end must.
TEST(Clock, AClockGoneWhileInstalledGivesTheSystemClockBack) {
  FixedClock other(EncodeDate(2020, 1, 1));
  {
    // Held by a pointer in an inner block, so the clock is destroyed while it is still installed.
    auto fixed = std::make_unique<FixedClock>(EncodeDate(2024, 3, 10));
    SetClock(fixed.get());
    EXPECT_EQ(Now(), EncodeDate(2024, 3, 10));
  }
  EXPECT_NEAR(NowUtc(), UnixToDateTime(std::time(nullptr)), 2.0 / 86400);
  // Only the installed clock resets: another one going away leaves it in place.
  SetClock(&other);
  { FixedClock bystander(EncodeDate(2024, 3, 10)); }
  EXPECT_EQ(Now(), EncodeDate(2020, 1, 1));
  SetClock(nullptr);
}

// These cases rely on the default FormatSettings, such as 5/7/2024 for the short date. An m means
// minutes after an h and the month otherwise. The format c drops the time at midnight, and an
// empty format works like c.
TEST(FormatDateTime, PatternRules) {
  const TDateTime v = EncodeDate(2024, 5, 7) + EncodeTime(9, 5, 3, 45);
  const TDateTime pm = EncodeDate(2024, 12, 25) + EncodeTime(21, 40, 0, 0);
  struct Case {
    const char16_t* format;
    TDateTime value;
    const char16_t* expected;
  } cases[] = {
      {u"dd.mm.yyyy hh:nn:ss", v, u"07.05.2024 09:05:03"},
      {u"h:m", v, u"9:5"},
      {u"hh:mm", v, u"09:05"},
      {u"hh 'at' mm", v, u"09 at 05"},  // quoted text does not end the "h" context
      {u"mm", v, u"05"},                // a month without an "h" before it
      {u"m/d/yy", v, u"5/7/24"},
      {u"d. mmm yyyy, ddd", v, u"7. May 2024, Tue"},
      {u"dddd d mmmm", v, u"Tuesday 7 May"},
      {u"yyyymmdd", v, u"20240507"},
      {u"y", v, u"24"},
      {u"s.z zzz", v, u"3.45 045"},
      {u"DD/MM/YYYY HH:NN", v, u"07/05/2024 09:05"},
      {u"h:nn am/pm", pm, u"9:40 pm"},
      {u"hh:nn A/P", pm, u"09:40 P"},
      {u"h ampm", v, u"9 AM"},
      {u"h 'am/pm'", pm, u"21 am/pm"},  // quoted: no 12-hour clock
      {u"\"Date:\" ddddd", v, u"Date: 5/7/2024"},
      {u"dddddd", v, u"Tuesday, May 7, 2024"},
      {u"t|tt", v, u"9:05|9:05:03"},
      {u"c", v, u"5/7/2024 9:05:03"},
      {u"c", EncodeDate(2024, 5, 7), u"5/7/2024"},
      {u"", v, u"5/7/2024 9:05:03"},
      {u"x-q", v, u"x-q"},
  };
  // Converted to UTF-8 so that a failure prints readable text.
  for (const Case& c : cases)
    EXPECT_EQ(ToUtf8(FormatDateTime(c.format, c.value)), ToUtf8(c.expected)) << ToUtf8(c.format);
}

TEST(FormatDateTime, SeparatorsAndFormatsComeFromFormatSettings) {
  test_support::FormatSettingsGuard guard;
  test_support::UseIcelandicSeparators();
  FormatSettings.TimeSeparator = u'.';
  FormatSettings.ShortDateFormat = u"dd/mm/yyyy";
  FormatSettings.LongTimeFormat = u"hh:nn:ss";
  const TDateTime v = EncodeDate(2024, 5, 7) + EncodeTime(9, 5, 3, 0);
  // In a pattern, the slash and the colon mark where the configured separators go, so both come
  // out as dots here.
  EXPECT_EQ(FormatDateTime(u"d/m/yyyy h:nn", v), u"7.5.2024 9.05");
  EXPECT_EQ(DateToStr(v), u"07.05.2024");
  EXPECT_EQ(TimeToStr(v), u"09.05.03");
  // Joins the short date and the long time format with a space.
  EXPECT_EQ(DateTimeToStr(v), u"07.05.2024 09.05.03");
}

}  // namespace
}  // namespace brennic
