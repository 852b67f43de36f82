/*
 * Splits a span of packed dates into whole calendar months and the partial months left at its
 * ends. Whether the span starts on the first day of a month and whether it ends on the last day of
 * one gives four cases, and each fills the two lists of the result in date order. No state is kept
 * between calls. The caller must pass a start that is not after the end, as this is not checked.
 */
#include "companydb/trade/balance_months.h"

#include "foundation/packed_dates.h"

namespace brennic {
namespace {

// The day sits in the low 8 bits, so the shifted values compare by month across years.
uint32_t MonthOf(uint32_t date) { return date >> 8; }  // year and month
uint32_t NextMonthStart(uint32_t date) { return IncDays(LastDayOfMonthRec(date), 1); }

// The first days of the months from first's month to last's month, both included.
void AddMonths(uint32_t first, uint32_t last, std::vector<uint32_t>& months) {
  for (uint32_t m = FirstDayOfMonthRec(first); MonthOf(m) <= MonthOf(last); m = NextMonthStart(m)) {
    months.push_back(m);
  }
}

}  // namespace

BalanceSplit SplitBalanceRange(uint32_t from, uint32_t to) {
  BalanceSplit split;
  const bool fromFirst = from == FirstDayOfMonthRec(from);
  const bool toLast = to == LastDayOfMonthRec(to);
  const uint32_t toMonthStart = FirstDayOfMonthRec(to);
  if (fromFirst && toLast) {
    AddMonths(from, to, split.wholeMonths);
  } else if (fromFirst) {
    // Example: 1 March to 10 May gives March and April whole and the span 1 to 10 May; 1 to 10 May
    // gives the span alone.
    if (MonthOf(from) < MonthOf(to)) AddMonths(from, DecDays(toMonthStart, 1), split.wholeMonths);
    split.transactionSpans.push_back({toMonthStart, to});
  } else if (toLast) {
    split.transactionSpans.push_back({from, LastDayOfMonthRec(from)});
    if (MonthOf(from) < MonthOf(to)) AddMonths(NextMonthStart(from), to, split.wholeMonths);
  } else if (MonthOf(from) == MonthOf(to)) {
    split.transactionSpans.push_back({from, to});
  } else {
    split.transactionSpans.push_back({from, LastDayOfMonthRec(from)});
    // Example: 15 January to 10 March has February whole between its two spans, while 15 January
    // to 10 February has no whole month.
    if (MonthOf(NextMonthStart(from)) < MonthOf(to)) {
      AddMonths(NextMonthStart(from), DecDays(toMonthStart, 1), split.wholeMonths);
    }
    split.transactionSpans.push_back({toMonthStart, to});
  }
  return split;
}

}  // namespace brennic
