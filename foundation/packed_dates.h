// Packed dates and times: the 32-bit values that records and data files hold. A date is
// Year * 65536 + Month * 256 + Day, a time Hour * 16777216 + Min * 65536 + Sec * 256 + hSec; 0
// means empty. Packed dates compare and sort as integers.
//
// Conversions return 0 for what they cannot convert; the arithmetic validates nothing (a value
// that is not a calendar date goes through the same rules). No routine holds state; those that
// read the clock say so.
#pragma once

#include <cstdint>

#include "foundation/time_stamp.h"
#include "platform/datetime.h"
#include "platform/text.h"

namespace brennic {

// Persistent layout of date fields: Day, Month, Year (little-endian).
struct TDateTypeRec {
  uint8_t Day = 0;
  uint8_t Month = 0;
  uint16_t Year = 0;
  // Today in UTC, packed (same as UtcTodayRec).
  static uint32_t MachineDate();
};
static_assert(sizeof(TDateTypeRec) == 4);

// Persistent layout of time fields: hSec, Sec, Min, Hour. hSec holds the milliseconds modulo 256
// when the time comes from a date-time or the clock, two typed digits when it was typed.
struct TTimeTypeRec {
  uint8_t hSec = 0;
  uint8_t Sec = 0;
  uint8_t Min = 0;
  uint8_t Hour = 0;
  // The current UTC time as "hh:mm:ss".
  static String NowString();
};
static_assert(sizeof(TTimeTypeRec) == 4);

constexpr uint32_t DateRecOfRecord(const TDateTypeRec& r) {
  return (static_cast<uint32_t>(r.Year) << 16) | (static_cast<uint32_t>(r.Month) << 8) | r.Day;
}
constexpr TDateTypeRec DateRecParts(uint32_t d) {
  return {static_cast<uint8_t>(d), static_cast<uint8_t>(d >> 8), static_cast<uint16_t>(d >> 16)};
}
// Packs without validation or century; each part is cut to its field's width.
constexpr uint32_t PackDateRec(int year, int month, int day) {
  return DateRecOfRecord(
      {static_cast<uint8_t>(day), static_cast<uint8_t>(month), static_cast<uint16_t>(year)});
}
constexpr uint32_t TimeRecOfRecord(const TTimeTypeRec& r) {
  return (static_cast<uint32_t>(r.Hour) << 24) | (static_cast<uint32_t>(r.Min) << 16) |
         (static_cast<uint32_t>(r.Sec) << 8) | r.hSec;
}
constexpr TTimeTypeRec TimeRecParts(uint32_t t) {
  return {static_cast<uint8_t>(t), static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(t >> 16),
          static_cast<uint8_t>(t >> 24)};
}
constexpr uint32_t PackTimeRec(int hour, int min, int sec, int hSec) {
  return TimeRecOfRecord({static_cast<uint8_t>(hSec), static_cast<uint8_t>(sec),
                          static_cast<uint8_t>(min), static_cast<uint8_t>(hour)});
}

// 31 December 9999 (persistent: stored as the open end of date ranges).
constexpr uint32_t MaxDateRec = PackDateRec(9999, 12, 31);
static_assert(MaxDateRec == 655297567);

// --- Conversions ---
// 0 when the date-time is exactly 0 or out of the date range.
uint32_t DateTimeToDateRec(TDateTime value);
inline uint32_t DateToDateRec(TDateTime value) { return DateTimeToDateRec(value); }
inline uint32_t DateRecOfDateTime(TDateTime value) { return DateTimeToDateRec(value); }
// hSec = milliseconds modulo 256; 0 when the value cannot be decoded.
uint32_t TimeToTimeRec(TDateTime value);
// Midnight of the day; 0 when the value is not a calendar date.
TDateTime DateRecToDateTime(uint32_t date);
inline TDateTime DateRecToDate(uint32_t date) { return DateRecToDateTime(date); }
// hSec is read as milliseconds; 0 when hour > 23, minute > 59 or second > 59.
TDateTime TimeRecToTime(uint32_t time);
uint32_t TimeStampToDateRec(const TTimeStamp& stamp);
// Without validation: a year below 90 gets 2000 added, 90 to 99 gets 1900, 100 and above stay.
uint32_t EncodeDateRec(int day, int month, int year);
inline uint32_t MakeDateRec(int day, int month, int year) {
  return EncodeDateRec(day, month, year);
}
// Read the clock.
uint32_t UtcTodayRec();
uint32_t UtcNowTimeRec();
// The value when above 0; otherwise 31 December 9999 with useMax, else 0.
TDateTime DateTimeOrMaxDate(bool useMax, TDateTime value);
uint32_t DateTimeToDateRecOrMax(bool useMax, TDateTime value);
// 0 for 0; 1 January 1970 when the result is out of the date-time range.
TDateTime UnixMillisecondsToDateTime(int64_t milliseconds);
inline TDateTime DateTypeRecToDateTime(const TDateTypeRec& r) {
  return DateRecToDate(DateRecOfRecord(r));
}

// --- Validation ---
// Years 1899 to 3000; 29 February in every year divisible by 4 (1900 and 2100 included).
bool IsValidDateRec(uint32_t date);
bool IsValidDate(TDateTime value);
// At most 24:255:255:255 as a whole, minute and second at most 60; hSec plays no part.
bool IsValidTimeRec(uint32_t time);

// --- Calendar helpers (no validation) ---
// The day is not used; the Gregorian leap rule; month numbers outside 2, 4, 6, 9, 11 give 31.
int DaysInMonthOf(uint32_t date);
uint32_t FirstDayOfMonthRec(uint32_t date);
uint32_t LastDayOfMonthRec(uint32_t date);
inline uint32_t MonthEndRec(uint32_t date) { return LastDayOfMonthRec(date); }
uint32_t FirstDayOfYearRec(uint32_t date);
uint32_t LastDayOfYearRec(uint32_t date);
bool DateRecIsMonthEnd(uint32_t date);
inline bool IsMonthEnd(uint32_t date) { return DateRecIsMonthEnd(date); }
// 1 = Sunday to 7 = Saturday; throws EConvertError when the value is not a calendar date.
int DayOfWeekRec(uint32_t date);

// --- Arithmetic (no validation) ---
// One step per day, across month ends by DaysInMonthOf.
uint32_t DateRecAddDays(uint32_t date, int count);
// The day is cut to the new month's last day; a month end is not kept (30 April + 1 = 30 May).
uint32_t DateRecAddMonths(uint32_t date, int count);
// The year only: 29 February stays 29 February.
uint32_t DateRecAddYears(uint32_t date, int count);
uint32_t DateRecSubDays(uint32_t date, int count);
// A month end stays a month end (30 April - 1 = 31 March).
uint32_t DateRecSubMonths(uint32_t date, int count);
uint32_t DateRecSubYears(uint32_t date, int count);
inline uint32_t IncDays(uint32_t date, int count) { return DateRecAddDays(date, count); }
inline uint32_t IncMonths(uint32_t date, int count) { return DateRecAddMonths(date, count); }
inline uint32_t IncYears(uint32_t date, int count) { return DateRecAddYears(date, count); }
inline uint32_t DecDays(uint32_t date, int count) { return DateRecSubDays(date, count); }
inline uint32_t DecMonths(uint32_t date, int count) { return DateRecSubMonths(date, count); }
inline uint32_t DecYears(uint32_t date, int count) { return DateRecSubYears(date, count); }

// --- Differences ---
// Whole days from a to b; a value that is not a calendar date counts as day 0.
int DateRecDaysBetween(uint32_t a, uint32_t b);
inline int DaysBetween(uint32_t a, uint32_t b) { return DateRecDaysBetween(a, b); }
int MonthsBetweenDateRecs(uint32_t a, uint32_t b);
int YearsBetweenDateRecs(uint32_t a, uint32_t b);  // months / 12, toward zero
// Months from a to b counting the shares of the first and last month (15 January to 10 March
// is 17/31 + 10/31 + 1).
double MonthFractionBetween(uint32_t a, uint32_t b);
// Whole years from birth to today's local date, by 365.25 days; 0 for an empty birth date.
int AgeInYears(TDateTime birth);
int64_t MinutesBetweenTimes(TDateTime a, TDateTime b);  // whole minutes, without sign
int64_t MillisecondsBetween(TDateTime a, TDateTime b);  // a - b, on time stamps
// Throws EConvertError when a part of a or b is out of range.
uint32_t TimeRecDiff(uint32_t a, uint32_t b);
// Decimal hours from start to end (across midnight when end is earlier) less the break, rounded
// to 2 decimals; seconds are ignored.
double WorkedHours(uint32_t start, uint32_t end, uint32_t breakTime);

// Weeks start on the Monday of the week holding 4 January, except that a year beginning on a
// Thursday starts week 1 on 5 January; the last days of December keep counting (52 or 53).
// Persistent: number-series prefixes hold these week numbers.
int WeekNumberOfDate(TDateTime value);
int WeekNumberOfDateRec(uint32_t date);

}  // namespace brennic
