/*
 * Converts between date-times and packed date and time values, and calculates with the packed
 * ones. Most functions unpack a value into its parts, change them and pack them again, while
 * differences in days go through TDateTime. A packed 0 stands for no date, and conversions to a
 * packed date answer 0 where they cannot convert. Day steps build on month steps, so a change to
 * month-end handling reaches DateRecAddDays and DateRecSubDays as well. Nothing here keeps state;
 * only the clock functions and AgeInYears depend on the moment of the call.
 */
#include "foundation/packed_dates.h"

#include <cmath>
#include <cstdlib>

#include "foundation/amounts.h"

namespace brennic {
namespace {

constexpr int32_t kFirstStampDay = 1;        // 1 January 0001
constexpr int32_t kLastStampDay = 3652059;   // 31 December 9999
constexpr TDateTime kMaxDateTime = 2958465;  // 31 December 9999
constexpr TDateTime kUnixEpoch = 25569;      // 1 January 1970
constexpr int32_t kMsPerHour = 3600000;
constexpr int32_t kMsPerMinute = 60000;

bool IsGregorianLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonthOfParts(int year, int month) {
  switch (month) {
    case 2:
      return IsGregorianLeap(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    // A month outside 1 to 12 also gets 31; nothing is raised.
    default:
      return 31;
  }
}

// The day of a time stamp as a date-time, or false when it is outside years 1 to 9999.
bool StampDay(const TTimeStamp& stamp, TDateTime& day) {
  if (stamp.Date < kFirstStampDay || stamp.Date > kLastStampDay) return false;
  day = static_cast<double>(stamp.Date) - kDateDelta;
  return true;
}

TDateTime TimeOfParts(const TTimeTypeRec& t) {  // throws for a part out of range
  return EncodeTime(t.Hour, t.Min, t.Sec, t.hSec);
}

}  // namespace

uint32_t TDateTypeRec::MachineDate() { return UtcTodayRec(); }

uint32_t DateTimeToDateRec(TDateTime value) {
  // Zero means no date, so midnight of 30 December 1899, which is 0 as a date-time, cannot be told
  // from it.
  if (value == 0 || !std::isfinite(value)) return 0;
  TDateTime day = 0;
  if (!StampDay(DateTimeToTimeStamp(value), day)) return 0;
  int year = 0, month = 0, dayOfMonth = 0;
  DecodeDate(day, year, month, dayOfMonth);
  return PackDateRec(year, month, dayOfMonth);
}

uint32_t TimeToTimeRec(TDateTime value) {
  if (!std::isfinite(value)) return 0;
  const TTimeStamp stamp = DateTimeToTimeStamp(value);
  TDateTime day = 0;
  if (!StampDay(stamp, day)) return 0;
  const int32_t ms = stamp.Time;
  // For example, 45296000 ms splits into 12 hours, 34 minutes and 56 seconds.
  return PackTimeRec(ms / kMsPerHour, ms / kMsPerMinute % 60, ms / 1000 % 60, (ms % 1000) & 0xFF);
}

TDateTime DateRecToDateTime(uint32_t date) {
  const TDateTypeRec r = DateRecParts(date);
  TDateTime result = 0;
  // A date that does not exist gives 0 instead of an exception.
  return TryEncodeDate(r.Year, r.Month, r.Day, result) ? result : 0;
}

TDateTime TimeRecToTime(uint32_t time) {
  const TTimeTypeRec t = TimeRecParts(time);
  // Checked beforehand because TimeOfParts throws for such parts; the answer here is 0, the same
  // as for midnight.
  if (t.Hour > 23 || t.Min > 59 || t.Sec > 59) return 0;
  return TimeOfParts(t);
}

uint32_t TimeStampToDateRec(const TTimeStamp& stamp) {
  return DateTimeToDateRec(TimeStampToDateTime(stamp));
}

uint32_t EncodeDateRec(int day, int month, int year) {
  // Two-digit years turn at 90: 89 becomes 2089, 90 becomes 1990, and from 100 on the year is
  // taken as given. Day and month are not checked.
  if (year < 90) {
    year += 2000;
  } else if (year < 100) {
    year += 1900;
  }
  return PackDateRec(year, month, day);
}

uint32_t UtcTodayRec() { return DateTimeToDateRec(NowUtc()); }
uint32_t UtcNowTimeRec() { return TimeToTimeRec(NowUtc()); }

TDateTime DateTimeOrMaxDate(bool useMax, TDateTime value) {
  // Negative values, dates before 30 December 1899, count as missing just like 0.
  if (value > 0) return value;
  return useMax ? kMaxDateTime : 0;
}

uint32_t DateTimeToDateRecOrMax(bool useMax, TDateTime value) {
  return DateTimeToDateRec(DateTimeOrMaxDate(useMax, value));
}

TDateTime UnixMillisecondsToDateTime(int64_t milliseconds) {
  // Zero means no time given, so it yields 0 and not 1 January 1970; 86400000 yields 25570, the
  // day after.
  if (milliseconds == 0) return 0;
  const TDateTime result = kUnixEpoch + static_cast<double>(milliseconds) / kMSecsPerDay;
  const TDateTime first = 1.0 - kDateDelta;  // 1 January 0001
  // The upper bound is exclusive at the following midnight, so all of 31 December 9999 passes.
  // Values outside the range give the epoch, not 0.
  if (result < first || result >= kMaxDateTime + 1) return kUnixEpoch;
  return result;
}

bool IsValidDateRec(uint32_t date) {
  const TDateTypeRec r = DateRecParts(date);
  if (r.Month < 1 || r.Month > 12 || r.Day < 1 || r.Day > 31) return false;
  // Narrower than what the conversions accept: the year 9999 from DateTimeOrMaxDate does not pass.
  if (r.Year < 1899 || r.Year > 3000) return false;
  if ((r.Month == 4 || r.Month == 6 || r.Month == 9 || r.Month == 11) && r.Day > 30) return false;
  if (r.Month == 2 && (r.Day > 29 || (r.Day == 29 && r.Year % 4 != 0))) return false;
  return true;
}

bool IsValidDate(TDateTime value) { return IsValidDateRec(DateTimeToDateRec(value)); }

bool IsValidTimeRec(uint32_t time) {
  const TTimeTypeRec t = TimeRecParts(time);
  return time <= PackTimeRec(24, 255, 255, 255) && t.Min <= 60 && t.Sec <= 60;
}

int DaysInMonthOf(uint32_t date) {
  const TDateTypeRec r = DateRecParts(date);
  return DaysInMonthOfParts(r.Year, r.Month);
}

uint32_t FirstDayOfMonthRec(uint32_t date) {
  TDateTypeRec r = DateRecParts(date);
  r.Day = 1;
  return DateRecOfRecord(r);
}

uint32_t LastDayOfMonthRec(uint32_t date) {
  TDateTypeRec r = DateRecParts(date);
  r.Day = static_cast<uint8_t>(DaysInMonthOf(date));
  return DateRecOfRecord(r);
}

uint32_t FirstDayOfYearRec(uint32_t date) { return PackDateRec(DateRecParts(date).Year, 1, 1); }
uint32_t LastDayOfYearRec(uint32_t date) { return PackDateRec(DateRecParts(date).Year, 12, 31); }

bool DateRecIsMonthEnd(uint32_t date) { return DateRecParts(date).Day == DaysInMonthOf(date); }

int DayOfWeekRec(uint32_t date) {
  const TDateTypeRec r = DateRecParts(date);
  return DayOfWeek(EncodeDate(r.Year, r.Month, r.Day));
}

uint32_t DateRecAddDays(uint32_t date, int count) {
  for (int i = 0; i < count; ++i) {
    TDateTypeRec r = DateRecParts(date);
    // At the month end the day is set to 1 before the month moves on. 31 January becomes 1 January
    // and then 1 February; moving first would shorten it to 28 or 29 February. A count of zero or
    // less leaves the date unchanged.
    if (r.Day == DaysInMonthOf(date)) {
      r.Day = 1;
      date = DateRecAddMonths(DateRecOfRecord(r), 1);
    } else {
      ++r.Day;
      date = DateRecOfRecord(r);
    }
  }
  return date;
}

uint32_t DateRecAddMonths(uint32_t date, int count) {
  for (; count >= 12; count -= 12) date = DateRecAddYears(date, 1);
  if (count <= 0) return date;
  TDateTypeRec r = DateRecParts(date);
  int month = r.Month + count;
  // At most 11 months are left here, so the sum stays below 24 and one wrap is enough: November
  // plus 3 is 14, thus February of the next year.
  if (month > 12) {
    month -= 12;
    ++r.Year;
  }
  r.Month = static_cast<uint8_t>(month);
  const int last = DaysInMonthOfParts(r.Year, r.Month);
  // 31 January plus one month is the last of February. Unlike DateRecSubMonths, a month end is not
  // kept: 28 February plus one month is 28 March.
  if (r.Day > last) r.Day = static_cast<uint8_t>(last);
  return DateRecOfRecord(r);
}

uint32_t DateRecAddYears(uint32_t date, int count) {
  TDateTypeRec r = DateRecParts(date);
  r.Year = static_cast<uint16_t>(r.Year + count);
  return DateRecOfRecord(r);
}

uint32_t DateRecSubYears(uint32_t date, int count) { return DateRecAddYears(date, -count); }

uint32_t DateRecSubDays(uint32_t date, int count) {
  for (int i = 0; i < count; ++i) {
    TDateTypeRec r = DateRecParts(date);
    if (r.Day == 1) {
      // From 1 March this goes to 1 February and then to that month's last day, 28 or 29.
      date = LastDayOfMonthRec(DateRecSubMonths(date, 1));
    } else {
      --r.Day;
      date = DateRecOfRecord(r);
    }
  }
  return date;
}

uint32_t DateRecSubMonths(uint32_t date, int count) {
  if (count <= 0) return date;
  // Taken before the month changes, since a month end stays one: 28 February 2023 less one month
  // is 31 January, not 28 January.
  const bool wasMonthEnd = DateRecIsMonthEnd(date);
  TDateTypeRec r = DateRecParts(date);
  for (int i = 0; i < count; ++i) {
    if (r.Month == 1) {
      r.Month = 12;
      --r.Year;
    } else {
      --r.Month;
    }
  }
  const int last = DaysInMonthOfParts(r.Year, r.Month);
  if (wasMonthEnd || r.Day > last) r.Day = static_cast<uint8_t>(last);
  return DateRecOfRecord(r);
}

int DateRecDaysBetween(uint32_t a, uint32_t b) {
  // Positive when b is the later date. A date that does not exist counts as day 0.
  return static_cast<int>(std::trunc(DateRecToDateTime(b)) - std::trunc(DateRecToDateTime(a)));
}

int MonthsBetweenDateRecs(uint32_t a, uint32_t b) {
  const TDateTypeRec ra = DateRecParts(a), rb = DateRecParts(b);
  // Days play no part: 31 January to 1 February is one month.
  return (rb.Year - ra.Year) * 12 + rb.Month - ra.Month;
}

// Whole calendar months cut to years: December 2023 to January 2024 is 0, January 2023 to January
// 2024 is 1 whatever the days.
int YearsBetweenDateRecs(uint32_t a, uint32_t b) { return MonthsBetweenDateRecs(a, b) / 12; }

double MonthFractionBetween(uint32_t a, uint32_t b) {
  const TDateTypeRec ra = DateRecParts(a), rb = DateRecParts(b);
  const double daysA = DaysInMonthOf(a), daysB = DaysInMonthOf(b);
  // Both end days count, hence the plus 1: 1 to 15 April is 15 / 30 = 0.5.
  if (ra.Year == rb.Year && ra.Month == rb.Month) return (rb.Day - ra.Day + 1) / daysA;
  double months = ra.Day == 1 ? 1.0 : (daysA - ra.Day + 1) / daysA;
  months += DateRecIsMonthEnd(b) ? 1.0 : rb.Day / daysB;
  // The part months at both ends are already counted, so b is moved back one month to add only the
  // full months between. 16 April to 15 June is 0.5 + 0.5 + 1 = 2.
  return months + MonthsBetweenDateRecs(a, DateRecSubMonths(b, 1));
}

int AgeInYears(TDateTime birth) {
  if (std::trunc(birth) == 0) return 0;
  return static_cast<int>(std::trunc((Date() - birth) / 365.25));
}

int64_t MillisecondsBetween(TDateTime a, TDateTime b) {
  return TimeStampDifferenceMs(DateTimeToTimeStamp(a), DateTimeToTimeStamp(b));
}

int64_t MinutesBetweenTimes(TDateTime a, TDateTime b) {
  // The order of the times does not matter and part minutes are dropped: 119999 ms is 1 minute.
  return std::llabs(MillisecondsBetween(a, b)) / kMsPerMinute;
}

uint32_t TimeRecDiff(uint32_t a, uint32_t b) {
  // Uses TimeOfParts directly, so a part out of range throws here, where TimeRecToTime would give
  // 0.
  return TimeToTimeRec(TimeOfParts(TimeRecParts(a)) - TimeOfParts(TimeRecParts(b)));
}

double WorkedHours(uint32_t start, uint32_t end, uint32_t breakTime) {
  if (end == 0 && breakTime == 0) return 0;
  const TTimeTypeRec s = TimeRecParts(start), e = TimeRecParts(end), b = TimeRecParts(breakTime);
  int hours = 0, minutes = 0;
  auto minutesOfSpan = [&] {
    if (s.Min < e.Min) {
      minutes = e.Min - s.Min;
    } else if (e.Min < s.Min) {
      // Borrows an hour when the end minute is the smaller: 8:45 to 10:15 starts as 2 hours and
      // becomes 1 hour and 60 - 45 + 15 = 30 minutes.
      --hours;
      minutes = 60 - s.Min + e.Min;
    }
  };
  if (s.Hour < e.Hour) {
    hours = e.Hour - s.Hour;
    minutesOfSpan();
  } else if (s.Hour == e.Hour) {
    // An end earlier in the same hour is not read as crossing midnight.
    if (s.Min < e.Min) minutes = e.Min - s.Min;
  } else {
    // An end hour before the start hour lies on the next day: 22:00 to 6:30 is 24 - 22 + 6 = 8
    // hours and 30 minutes.
    hours = 24 - s.Hour + e.Hour;
    minutesOfSpan();
  }
  if (b.Min > 0) {
    // The break borrows in the same way: 45 minutes off 8:30 leaves 7 hours and 60 - (45 - 30) =
    // 45 minutes, returned as 7.75.
    if (minutes < b.Min) {
      --hours;
      minutes = 60 - (b.Min - minutes);
    } else {
      minutes -= b.Min;
    }
  }
  if (b.Hour > 0) hours -= b.Hour;
  return RoundToDecimals(2, hours + minutes / 60.0);
}

int WeekNumberOfDate(TDateTime value) {
  const TDateTime whole = std::trunc(value);
  int year = 0, month = 0, day = 0;
  DecodeDate(whole, year, month, day);
  const TDateTime january1 = EncodeDate(year, 1, 1);
  const int weekday = DayOfWeek(january1);
  const TDateTime firstMonday = january1 + (11 - weekday) % 7 - 2;
  // Days before the first week take the number of the previous year's last week, found through its
  // 31 December. That day lies after its own year's firstMonday, so the call repeats only once.
  if (firstMonday > whole) return WeekNumberOfDate(january1 - 1);
  return static_cast<int>(whole - firstMonday) / 7 + 1;
}

int WeekNumberOfDateRec(uint32_t date) { return WeekNumberOfDate(DateRecToDateTime(date)); }

}  // namespace brennic
