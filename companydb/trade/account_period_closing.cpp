// Whether a date or a month is closed, and the services that name a period by its id.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/trade/period_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/base_tables/account_period_base_table.h"

namespace brennic {
namespace {

// A date no period holds is closed; so is every day of a closed period.
bool DateClosed(TvqDefaultDatabase& database, uint32_t date, bool salePurchase) {
  // The search also leaves the period table on the row it found, and the two checks below read
  // that row. Answering here for an id of 0 keeps them from judging the date by a row that does
  // not hold it.
  if (database.AccountPeriodIdForDate(date, false) == 0) return true;
  TvqTable& periods = tables::GeAccountPeriodTable(database);
  if (periods.vqFieldByName(u"PeriodClosed")->GetAsBoolean()) return true;
  return periods::MonthFlag(periods, periods::MonthOf(date), salePurchase, true);
}

}  // namespace

bool TvqDefaultDatabase::AccountPeriodClosed(uint32_t aDate) {
  return DateClosed(*this, aDate, false);
}

bool TvqDefaultDatabase::AccountPeriodSalePurchaseClosed(uint32_t aDate) {
  return DateClosed(*this, aDate, true);
}

bool TvqDefaultDatabase::MonthClosedInAccountPeriod(const String& aAccountPeriod,
                                                    uint32_t aDate) {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  // The key search positions the table for MonthFlag below, so it has to run first even where the
  // id is known to exist.
  if (!periods::FindId(periods, aAccountPeriod)) return true;
  return periods::MonthFlag(periods, periods::MonthOf(aDate), false, false);
}

GeAccountPeriodObject& TvqDefaultDatabase::AccountPeriodObj(const String& period) {
  // The cast to a reference raises std::bad_cast if the table object is of another class; there is
  // no null to test for.
  auto& periods = dynamic_cast<TBaseTableGeAccountPeriod&>(tables::GeAccountPeriodTable(*this));
  // Whether the search succeeded is not passed on. A caller that must tell a missing period from a
  // real one looks at the id of the row, as DateWithinAccountPeriod does.
  periods::FindId(periods, period);
  return *periods.Obj();
}

void TvqDefaultDatabase::AccountPeriod(const String& period, uint32_t& aStartDate,
                                       uint32_t& aEndDate) {
  // Called for its key search alone: the bounds are then read from the row it leaves current in
  // the same shared table.
  AccountPeriodObj(period);
  const TvqTable& periods = tables::GeAccountPeriodTable(*this);
  aStartDate = periods::FromDateOf(periods);
  aEndDate = periods::ToDateOf(periods);
}

uint32_t TvqDefaultDatabase::FirstDayOfAccountPeriod(const String& accountPeriod) {
  AccountPeriodObj(accountPeriod);
  return periods::FromDateOf(tables::GeAccountPeriodTable(*this));
}

bool TvqDefaultDatabase::DateWithinAccountPeriod(uint32_t theDate, const String& accountPeriod) {
  AccountPeriodObj(accountPeriod);
  const TvqTable& periods = tables::GeAccountPeriodTable(*this);
  // After AccountPeriodObj an empty id is the sign of a period that does not exist, so the bounds
  // are not asked.
  if (periods::IdOf(periods).empty()) return false;
  return periods::Covers(periods, theDate);
}

bool TvqDefaultDatabase::DateWihinAccountPeriod(const String& aAccountPeriod, uint32_t aDate) {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  // The order of the operands matters: Covers reads the row FindId has just made current, and is
  // skipped when there is none.
  return periods::FindId(periods, aAccountPeriod) && periods::Covers(periods, aDate);
}

}  // namespace brennic
