// Encode/decode of the system's date-time and the clock.
//
// A value is days since 1899-12-30 plus the time of day as the fraction. Before that day the
// value is negative and the fraction still counts forwards from midnight: -1.25 is 1899-12-29
// 06:00. Decoding rounds to the millisecond first, so 0.99999999999 is the next midnight.
#include "platform/datetime.h"

#include <atomic>
#include <cmath>
#include <ctime>

#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int64_t kMSecs = 86400000;
constexpr int64_t kUnixEpochDay = 25569;  // 1970-01-01
constexpr int64_t kMinDay = -693593;      // 0001-01-01
constexpr int64_t kMaxDay = 2958465;      // 9999-12-31

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

// The value as a day number and the milliseconds of that day; false outside years 1..9999.
bool Split(TDateTime value, int64_t& day, int64_t& msec) {
  if (!std::isfinite(value) || value < kMinDay - 1 || value > kMaxDay + 1) return false;
  const int64_t total = std::llround(value * kMSecs);
  day = total / kMSecs;  // towards zero: the date of a negative value is its integer part
  msec = (total < 0 ? -total : total) % kMSecs;
  return day >= kMinDay && day <= kMaxDay;
}

// A day number and a time of day as a value, with the sign rule for days before 1899-12-30.
TDateTime Compose(int64_t day, int64_t msec) {
  const double time = static_cast<double>(msec) / kMSecs;
  return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// Milliseconds since the Unix epoch as a value.
TDateTime FromUnixMSecs(int64_t msecs) {
  int64_t days = msecs / kMSecs;
  int64_t rest = msecs % kMSecs;
  if (rest < 0) {
    rest += kMSecs;
    --days;
  }
  return Compose(days + kUnixEpochDay, rest);
}

class SystemClock : public Clock {
 public:
  TDateTime NowLocal() override {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local;
    localtime_r(&ts.tv_sec, &local);
    const int64_t day =
        DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) + kUnixEpochDay;
    const int64_t msec =
        (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 + ts.tv_nsec / 1000000;
    return Compose(day, msec);
  }
  TDateTime NowUtc() override {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return FromUnixMSecs(static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000);
  }
};

// Built on first use, so that static initialisers of other files may already read the clock.
Clock& SystemClockInstance() {
  static SystemClock clock;
  return clock;
}

std::atomic<Clock*> gClock{nullptr};

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    return false;
  result = static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime result;
  if (!TryEncodeDate(year, month, day, result))
    throw EConvertError(u"Invalid argument to date encode");
  return result;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& result) {
  if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
    return false;
  result = ((hour * 3600 + min * 60 + sec) * 1000 + msec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
  TDateTime result;
  if (!TryEncodeTime(hour, min, sec, msec, result))
    throw EConvertError(u"Invalid argument to time encode");
  return result;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
  int64_t d, ms;
  if (!Split(value, d, ms)) {
    year = month = day = 0;
    return;
  }
  CivilFromDays(d - kUnixEpochDay, year, month, day);
}

void DecodeTime(TDateTime value, int& hour, int& min, int& sec, int& msec) {
  int64_t d, ms;
  if (!Split(value, d, ms)) ms = 0;
  hour = static_cast<int>(ms / 3600000);
  min = static_cast<int>(ms / 60000 % 60);
  sec = static_cast<int>(ms / 1000 % 60);
  msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value) {
  int64_t d, ms;
  if (!Split(value, d, ms)) d = 0;
  // Day 0 (1899-12-30) was a Saturday.
  return static_cast<int>(((d + 6) % 7 + 7) % 7) + 1;
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }

TDateTime TimeOf(TDateTime value) { return std::fabs(value - std::trunc(value)); }

TDateTime UnixToDateTime(int64_t seconds) { return FromUnixMSecs(seconds * 1000); }

int64_t DateTimeToUnix(TDateTime value) {
  int64_t d, ms;
  if (!Split(value, d, ms)) return 0;
  const int64_t msecs = (d - kUnixEpochDay) * kMSecs + ms;
  // Whole seconds towards zero, as the run time's seconds-between count.
  return msecs / 1000;
}

Clock& CurrentClock() {
  Clock* c = gClock.load(std::memory_order_acquire);
  return c ? *c : SystemClockInstance();
}

void SetClock(Clock* clock) { gClock.store(clock, std::memory_order_release); }

Clock::~Clock() {
  Clock* self = this;
  gClock.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

TDateTime Now() { return CurrentClock().NowLocal(); }
TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }
TDateTime NowUtc() { return CurrentClock().NowUtc(); }

TDateTime LocalToUtc(TDateTime local) {
  int64_t d, ms;
  if (!Split(local, d, ms)) return local;
  int y, m, day;
  CivilFromDays(d - kUnixEpochDay, y, m, day);
  tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = m - 1;
  t.tm_mday = day;
  t.tm_hour = static_cast<int>(ms / 3600000);
  t.tm_min = static_cast<int>(ms / 60000 % 60);
  t.tm_sec = static_cast<int>(ms / 1000 % 60);
  t.tm_isdst = -1;  // let the zone decide, as for a wall-clock reading
  const time_t seconds = mktime(&t);
  return FromUnixMSecs(static_cast<int64_t>(seconds) * 1000 + ms % 1000);
}

TDateTime UtcToLocal(TDateTime utc) {
  int64_t d, ms;
  if (!Split(utc, d, ms)) return utc;
  const time_t seconds = static_cast<time_t>((d - kUnixEpochDay) * 86400 + ms / 1000);
  tm t;
  if (!localtime_r(&seconds, &t)) return utc;
  const int64_t day = DaysFromCivil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) + kUnixEpochDay;
  const int64_t msec = (t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec) * 1000 + ms % 1000;
  return Compose(day, msec);
}

}  // namespace brennic
