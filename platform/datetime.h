// The system's date-time: a double of days since 1899-12-30 (0 = empty), with the time of day as
// the fraction. Encode/decode, FormatDateTime with the run time's pattern rules, and the clock.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

using TDateTime = double;

constexpr TDateTime kMSecsPerDay = 86400000.0;

bool IsLeapYear(int year);  // the proleptic Gregorian rule
int DaysInMonth(int year, int month);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
// Throws EConvertError "Invalid argument to date encode" on an impossible date.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result);
// Throws EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(int hour, int min, int sec, int msec);
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday ... 7 = Saturday, as the run time counts.
int DayOfWeek(TDateTime value);
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// Patterns: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after h/hh), yy yyyy, h hh,
// n nn, s ss, z zzz, t tt, am/pm a/p ampm, c, "/" the date separator, ":" the time separator,
// '...' and "..." literals. Uses FormatSettings.
String FormatDateTime(const String& format, TDateTime value);
String DateToStr(TDateTime value);      // ShortDateFormat
String TimeToStr(TDateTime value);      // LongTimeFormat
String DateTimeToStr(TDateTime value);  // "c"

// Seconds since the Unix epoch <-> TDateTime, both in UTC.
TDateTime UnixToDateTime(int64_t seconds);
int64_t DateTimeToUnix(TDateTime value);

// The clock is injectable so that tests can pin "now" and the time zone.
class Clock {
 public:
  // A clock that is still installed when it goes away gives the process the system clock back,
  // so that a test cut short never leaves "now" reading a freed object.
  virtual ~Clock();
  virtual TDateTime NowLocal() = 0;
  virtual TDateTime NowUtc() = 0;
};

// The process clock (the system clock unless a test installed another). SetClock(nullptr)
// restores the system clock; the caller keeps ownership of what it installs.
Clock& CurrentClock();
void SetClock(Clock* clock);

// A clock that stands still: local = utc + offset minutes.
class FixedClock : public Clock {
 public:
  FixedClock(TDateTime localNow, int utcOffsetMinutes = 0)
      : fLocal(localNow), fOffsetMinutes(utcOffsetMinutes) {}
  void Set(TDateTime localNow) { fLocal = localNow; }
  TDateTime NowLocal() override { return fLocal; }
  TDateTime NowUtc() override { return fLocal - fOffsetMinutes / 1440.0; }

 private:
  TDateTime fLocal;
  int fOffsetMinutes;
};

TDateTime Now();   // local
TDateTime Date();  // local, date part only
TDateTime Time();  // local, time part only
TDateTime NowUtc();

// Local <-> UTC through the process time zone (TZ), for the instants the system converts.
TDateTime LocalToUtc(TDateTime local);
TDateTime UtcToLocal(TDateTime utc);

}  // namespace brennic
