// The accounting period of a date: its id, its bounds and whether a period holds it at all.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/trade/period_rows.h"
#include "db/table/table.h"

namespace brennic {
namespace {

int32_t EndPeriodId(TvqTable& periods, bool last) {
  // First and Last follow the index in force, and other services leave the shared table on indexes
  // of their own, so the calendar index is set on each call.
  periods.SetIndexNumber(periods::kCalendarIndex);
  if (last) {
    periods.Last();
  } else {
    periods.First();
  }
  if (periods.IsEmpty()) return 0;
  return periods::IdNumberOf(periods);
}

}  // namespace

int32_t TvqDefaultDatabase::FirstAccountPeriodId() {
  return EndPeriodId(tables::GeAccountPeriodTable(*this), false);
}

int32_t TvqDefaultDatabase::LastAccountPeriodId() {
  return EndPeriodId(tables::GeAccountPeriodTable(*this), true);
}

int32_t TvqDefaultDatabase::AccountPeriodIdForDate(uint32_t aDate, bool firstIfZero) {
  // Only a zero date with the flag set goes to the first period; without the flag, zero is
  // searched for like any other date.
  if (firstIfZero && aDate == 0) return FirstAccountPeriodId();
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  return periods::SearchDate(periods, aDate) ? periods::IdNumberOf(periods) : 0;
}

int32_t TvqDefaultDatabase::AccountPeriodId(uint32_t aDate, bool firstIfZero) {
  // This call does the positioning, by search or by moving to the first period. With no period
  // found it answers 0 at once, so the id of an unrelated row is never returned.
  if (AccountPeriodIdForDate(aDate, firstIfZero) == 0) return 0;
  return periods::IdNumberOf(tables::GeAccountPeriodTable(*this));
}

int32_t TvqDefaultDatabase::AccountPeriodForDate(uint32_t aDate, uint32_t& periodDateFrom,
                                                 uint32_t& periodDateTo) {
  // Cleared before anything can return, so an empty table gives zeros and not what the caller's
  // variables held.
  periodDateFrom = 0;
  periodDateTo = 0;
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  if (!periods::SearchDate(periods, aDate)) {
    // Before the first period, in a gap or after the last: the last period answers.
    periods.SetIndexNumber(periods::kByLastDayIndex);
    // Example: with periods for 2023 and 2024 only, a date in 2030 and a date in 2010 both answer
    // the 2024 period. A caller that must know whether the date is really covered uses
    // AccountPeriodExistsForDate.
    periods.Last();
    if (periods.IsEmpty()) return 0;
  }
  periodDateFrom = periods::FromDateOf(periods);
  periodDateTo = periods::ToDateOf(periods);
  return periods::IdNumberOf(periods);
}

int32_t TvqDefaultDatabase::AccountPeriodForDate(uint32_t aDate) {
  uint32_t from = 0;
  uint32_t to = 0;
  return AccountPeriodForDate(aDate, from, to);
}

bool TvqDefaultDatabase::AccountPeriodExistsForDate(uint32_t aDate) {
  return periods::SearchDate(tables::GeAccountPeriodTable(*this), aDate);
}

uint32_t TvqDefaultDatabase::AccountStartPeriodIdForDate(uint32_t aDate, bool start) {
  // The answer comes from whichever row is current after the test below: the row already there
  // when it covers the date, else the row found by the search.
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  // Callers ask for dates of one period in a row: the current row is tried first.
  if (!periods::Covers(periods, aDate) && !periods::SearchDate(periods, aDate)) return 0;
  return start ? periods::FromDateOf(periods) : periods::ToDateOf(periods);
}

bool TvqDefaultDatabase::AccountPeriodSame(uint32_t date1, uint32_t date2) {
  // Two dates without a period both give 0 and so compare equal. Each call may move the shared
  // cursor, and C++ does not fix which operand runs first, so the row left current afterwards is
  // not to be relied on.
  return AccountStartPeriodIdForDate(date1, true) == AccountStartPeriodIdForDate(date2, true);
}

bool TvqDefaultDatabase::IsLastDayOfAccountPeriod(uint32_t theDate) {
  // The id is asked for its side effect too: it puts the table on the period whose last day is
  // compared below.
  if (AccountPeriodIdForDate(theDate, false) == 0) return false;
  return periods::ToDateOf(tables::GeAccountPeriodTable(*this)) == theDate;
}

}  // namespace brennic
