// The hours of a journal line from its start, end and break, and their split into day time and
// overtime by the employee's standard day.
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "tables/pj/journal_line_tables.h"

namespace brennic {
namespace {

constexpr int kSunday = 1, kSaturday = 7;

}  // namespace

double LineWorkedHours(uint32_t from, uint32_t to, uint32_t breakTime) {
  if (to == 0 && breakTime == 0) return 0;
  const TTimeTypeRec f = TimeRecParts(from), t = TimeRecParts(to), b = TimeRecParts(breakTime);
  const int fh = f.Hour, fm = f.Min, th = t.Hour, tm = t.Min, bh = b.Hour, bm = b.Min;
  int hours = 0, minutes = 0;
  auto minutesOfSpan = [&] {
    if (fm < tm) {
      minutes = tm - fm;
    } else if (tm < fm) {
      --hours;
      minutes = 60 - fm + tm;
    }
  };
  if (fh < th) {
    hours = th - fh;
    minutesOfSpan();
  } else if (fh == th) {
    minutes = fm < tm ? tm - fm : 0;
  } else {
    hours = 24 - fh + th;
    minutesOfSpan();
  }
  if (bm > 0) {
    if (minutes < bm) {
      --hours;
      minutes = 60 - (bm - minutes);
    } else {
      minutes -= bm;
    }
  }
  if (bh > 0) hours -= bh;
  const double result = RoundToDecimals(2, hours + minutes / 60.0);
  // A break longer than the span would give negative hours, which would be stored as day time.
  return result < 0 ? 0 : result;
}

TDayOvertimeSplit SplitWorkedHours(double hours, bool holiday, int weekday, double standard) {
  const bool worked = IsNonZeroAmount(hours);
  if (holiday) return {true, worked, 0, hours};
  const bool weekend = weekday == kSunday || weekday == kSaturday;
  if ((standard != 0 || weekend) && hours > standard) {
    return {true, true, standard, hours - standard};
  }
  return {worked, true, hours, 0};
}

}  // namespace brennic
