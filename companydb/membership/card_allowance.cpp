/*
 * Cuts the card's validity down to the part of aDate's year up to aDate, then prices that span as
 * whole months plus a part month at either end. CardTaxAllowance picks the dates and the case, and
 * CardMonths turns months and days into amounts. Start and end share a year by then, so month
 * numbers alone describe the span.
 */
#include "companydb/membership/card_allowance.h"

#include "foundation/packed_dates.h"

namespace brennic {
namespace {

// Year, month and day run from the high bits to the low, so packed dates compare in calendar order
// as plain integers.
int YearOf(uint32_t date) { return static_cast<int>(date >> 16); }
int MonthOf(uint32_t date) { return static_cast<int>((date >> 8) & 0xFF); }
int DayOf(uint32_t date) { return static_cast<int>(date & 0xFF); }

class CardMonths {
 public:
  CardMonths(const MonthlyTaxAllowances& monthly, double percent)
      : fMonthly(monthly), fPercent(percent) {}
  double Whole(int month) const { return Monthly(month) * fPercent / 100; }
  double Days(int month, int days) const {
    return days * (Monthly(month) * 12 / 365) * fPercent / 100;
  }
  // Gives 0 when first is past last, which the cases below rely on: 10 to 31 March is 22 days plus
  // WholeFromTo(4, 3).
  double WholeFromTo(int first, int last) const {
    double sum = 0;
    for (int month = first; month <= last; ++month) sum += Whole(month);
    return sum;
  }

 private:
  double Monthly(int month) const {
    return month <= 6 ? fMonthly.januaryToJune : fMonthly.julyToDecember;
  }
  const MonthlyTaxAllowances& fMonthly;
  double fPercent;
};

}  // namespace

double CardTaxAllowance(const MonthlyTaxAllowances& monthly, double percent, uint32_t dateFrom,
                        uint32_t dateTo, uint32_t aDate) {
  if (YearOf(aDate) < YearOf(dateFrom)) return 0;
  const uint32_t start =
      YearOf(dateFrom) < YearOf(aDate) ? PackDateRec(YearOf(aDate), 1, 1) : dateFrom;
  const uint32_t end = dateTo != 0 && dateTo < aDate ? dateTo : aDate;
  if (end < start) return 0;
  const CardMonths months(monthly, percent);
  const int ds = DayOf(start), ms = MonthOf(start), de = DayOf(end), me = MonthOf(end);
  const bool startsMonth = ds == 1;
  const bool endsMonth = de == DaysInMonthOf(end);
  const int daysToStartMonthEnd = DaysInMonthOf(start) - ds + 1;
  if (startsMonth && endsMonth) return months.WholeFromTo(ms, me);
  if (startsMonth) return months.WholeFromTo(ms, me - 1) + months.Days(me, de);
  if (endsMonth) return months.Days(ms, daysToStartMonthEnd) + months.WholeFromTo(ms + 1, me);
  // Must precede the last case, which would price 10 to 20 March as 22 days plus 20 days instead
  // of 11.
  if (ms == me) return months.Days(ms, de - ds + 1);
  return months.Days(ms, daysToStartMonthEnd) + months.WholeFromTo(ms + 1, me - 1) +
         months.Days(me, de);
}

}  // namespace brennic
