#include "tables/ge/account_period_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "foundation/packed_dates.h"
#include "foundation/trailing_numbers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

int YearOfDate(uint32_t date) { return static_cast<int>(date >> 16); }

}  // namespace

uint32_t NextPeriodDate(uint32_t date) {
  const uint32_t next = DateRecAddYears(date, 1);
  return DateRecParts(next).Month == 2 ? LastDayOfMonthRec(next) : next;
}

void TTableGeAccountPeriod::DoOnNewRecord() {
  TBaseTableGeAccountPeriod::DoOnNewRecord();
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  // The shared instance, unless this is it: its cursor must not move under an insert.
  std::unique_ptr<TvqTable> own;
  TvqTable* periods = &tables::GeAccountPeriodTable(database);
  if (periods == this) {
    own = database.Factory<TTableGeAccountPeriod>();
    periods = own.get();
  }
  periods->SetIndexNumber(1);
  periods->Last();
  TvqField* id = vqFieldByName(u"PeriodId");
  TvqField* from = vqFieldByName(u"FromDate");
  TvqField* to = vqFieldByName(u"ToDate");
  TvqField* ratio = vqFieldByName(u"MixedBuisnessTaxRatio");
  // The id last: a date change sets it from the new dates.
  if (periods->IsEmpty()) {
    int year = 0, month = 0, day = 0;
    DecodeDate(Now(), year, month, day);
    from->SetAsDate(PackDateRec(year, 1, 1));
    to->SetAsDate(PackDateRec(year, 12, 31));
    id->SetAsString(IntToStr(year));
    ratio->SetAsFloat(0);
  } else {
    const String lastId = periods->vqFieldByName(u"PeriodId")->GetAsString();
    from->SetAsDate(DateRecAddYears(periods->vqFieldByName(u"FromDate")->GetAsDate(), 1));
    to->SetAsDate(NextPeriodDate(periods->vqFieldByName(u"ToDate")->GetAsDate()));
    id->SetAsString(FromAnsi(IncrementTrailingNumber(ToAnsi(lastId), lastId.size())));
    ratio->SetAsFloat(periods->vqFieldByName(u"MixedBuisnessTaxRatio")->GetAsFloat());
  }
}

void TTableGeAccountPeriod::DoFieldChange(TvqField& field) {
  TBaseTableGeAccountPeriod::DoFieldChange(field);
  const String& name = field.FieldName();
  if (name == u"FromDate") {
    const uint32_t to = DateRecSubDays(DateRecAddYears(field.GetAsDate(), 1), 1);
    TvqField* toDate = vqFieldByName(u"ToDate");
    toDate->SetAsDate(to);
    // Its own change sets the id unless the table holds change events back.
    vqFieldByName(u"PeriodId")->SetAsString(IntToStr(YearOfDate(toDate->GetAsDate())));
  } else if (name == u"ToDate") {
    vqFieldByName(u"PeriodId")->SetAsString(IntToStr(YearOfDate(field.GetAsDate())));
  }
}

void TTableGeAccountPeriod::InternalPost() {
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  RunInTransaction(database, [&] {
    TBaseTableGeAccountPeriod::InternalPost();
    if (database.PrFirstTimeInPayrollFinished()) database.CreatePayrollYear(*this);
  });
}

}  // namespace brennic
