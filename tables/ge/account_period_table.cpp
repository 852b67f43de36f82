/*
 * Keeps accounting periods a year long and in step with the stored ones. A new row is proposed
 * from the last stored period, and a later change of a date carries the id, and for the start date
 * also the end date, along with it. An inserted row is compared with the stored ones through
 * separate table instances, so the row being edited keeps its place. Posting can also create the
 * payroll year, and deleting first looks for ledger rows of the period.
 */
#include "tables/ge/account_period_table.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/packed_dates.h"
#include "foundation/trailing_numbers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "tables/gl/gl_transactions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// Packed dates hold the year from bit 16 up and the day in the lowest byte: 0x07E80C1F gives year
// 2024 (0x07E8) here and day 31 (0x1F) below.
int YearOfDate(uint32_t date) { return static_cast<int>(date >> 16); }
int DayOfDate(uint32_t date) { return static_cast<int>(date & 0xFF); }

// PERSISTENT: the ledger's rows by period.
constexpr int32_t kLedgerByPeriodIndex = 2;
constexpr int32_t kPeriodOrderIndex = 1;

// Works in both directions, so a period can match the one before it or the one after it.
bool AYearApart(uint32_t a, uint32_t b) {
  return a == DateRecAddYears(b, 1) || a == DateRecSubYears(b, 1);
}

bool SameYearApart(uint32_t from, uint32_t to, TvqTable& period) {
  return AYearApart(from, period.vqFieldByName(u"FromDate")->GetAsDate()) &&
         AYearApart(to, period.vqFieldByName(u"ToDate")->GetAsDate());
}

// A period is a year long: a calendar year of a leap year has 365 days between its ends.
bool LastsAYear(uint32_t from, uint32_t to) {
  // The distance between the ends is one less than the days covered: 1 January to 31 December is
  // 364 in 2023 and 365 in 2024.
  const int days = DateRecDaysBetween(from, to);
  if (YearOfDate(from) == YearOfDate(to)) return days == (IsLeapYear(YearOfDate(from)) ? 365 : 364);
  // A period that crosses New Year may or may not contain 29 February: 1 July 2022 to 30 June 2023
  // gives 364, and a year later the same dates give 365.
  return days == 364 || days == 365;
}

}  // namespace

uint32_t NextPeriodDate(uint32_t date) {
  // An end in February moves to the last day of the month: 28 February 2023 becomes 29 February
  // 2024. Otherwise the leap day would fall outside the period.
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
    // With no stored period to continue from, the current calendar year is proposed.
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
    // The id continues the last one instead of being taken from the dates, so "2023" is followed
    // by "2024".
    id->SetAsString(FromAnsi(IncrementTrailingNumber(ToAnsi(lastId), lastId.size())));
    ratio->SetAsFloat(periods->vqFieldByName(u"MixedBuisnessTaxRatio")->GetAsFloat());
  }
}

void TTableGeAccountPeriod::DoFieldChange(TvqField& field) {
  TBaseTableGeAccountPeriod::DoFieldChange(field);
  const String& name = field.FieldName();
  if (name == u"FromDate") {
    // The end is a year on, less a day: 1 July 2024 gives 30 June 2025. The id is the year in
    // which the period ends, here "2025", and an end date entered earlier is replaced.
    const uint32_t to = DateRecSubDays(DateRecAddYears(field.GetAsDate(), 1), 1);
    TvqField* toDate = vqFieldByName(u"ToDate");
    toDate->SetAsDate(to);
    // Its own change sets the id unless the table holds change events back.
    vqFieldByName(u"PeriodId")->SetAsString(IntToStr(YearOfDate(toDate->GetAsDate())));
  } else if (name == u"ToDate") {
    vqFieldByName(u"PeriodId")->SetAsString(IntToStr(YearOfDate(field.GetAsDate())));
  }
}

void TTableGeAccountPeriod::InternalOpen() {
  TBaseTableGeAccountPeriod::InternalOpen();
  if (!DefaultDatabase(*this).GeTaxMixedBuisness()) {
    HideField(vqFieldByName(u"MixedBuisnessTaxRatio"));
  }
}

void TTableGeAccountPeriod::InternalPost() {
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  RunInTransaction(database, [&] {
    TBaseTableGeAccountPeriod::InternalPost();
    // Runs in the period's own transaction, so a failure here undoes the period as well. It is
    // reached on every post once the payroll condition holds, edits included.
    if (database.PrFirstTimeInPayrollFinished()) database.CreatePayrollYear(*this);
  });
}

bool TTableGeAccountPeriod::PeriodIdStored(const String& periodId) {
  // A separate instance does the scan, since moving this table's cursor would disturb the row
  // being inserted.
  auto periods = DefaultDatabase(*this).Factory<TTableGeAccountPeriod>();
  for (periods->First(); !periods->Eof(); periods->Next()) {
    if (periods->vqFieldByName(u"PeriodId")->GetAsString() == periodId) return true;
  }
  return false;
}

bool TTableGeAccountPeriod::FitsStoredPeriods(uint32_t from, uint32_t to) {
  auto periods = DefaultDatabase(*this).Factory<TTableGeAccountPeriod>();
  periods->SetIndexNumber(kPeriodOrderIndex);
  periods->First();
  if (periods->IsEmpty()) return true;
  // Matching the first period allows a year to be added before the stored ones; matching the last
  // allows one after them.
  if (SameYearApart(from, to, *periods)) return true;
  periods->Last();
  if (SameYearApart(from, to, *periods)) return true;
  const uint32_t lastTo = periods->vqFieldByName(u"ToDate")->GetAsDate();
  if (!IsLeapYear(YearOfDate(to)) && !IsLeapYear(YearOfDate(lastTo))) return true;
  // Covers an end that shifts with the leap day. After a period ending 28 February 2023, one
  // ending 29 February 2024 is not exactly a year apart, but the days 29 and 28 differ by one and
  // it fits.
  return std::abs(DayOfDate(to) - DayOfDate(lastTo)) == 1;
}

void TTableGeAccountPeriod::Validate(StringList* warningMessage) {
  TBaseTableGeAccountPeriod::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* id = vqFieldByName(u"PeriodId");
  TvqField* fromField = vqFieldByName(u"FromDate");
  TvqField* toField = vqFieldByName(u"ToDate");
  const uint32_t from = fromField->GetAsDate();
  const uint32_t to = toField->GetAsDate();
  bool fits = true;
  // Done for inserts alone: an edited row would find its own stored id and be refused as a
  // duplicate.
  if (State() == dsInsert) {
    if (PeriodIdStored(id->GetAsString())) {
      messages.Fail(u"Til er færsla fyrir sama tímabil", 3040014, id);
    }
    fits = FitsStoredPeriods(from, to);
    if (!fits) messages.Fail(u"Gæta þarf samræmis við fyrri bókhaldstímabil.", 3011513, fromField);
  }
  // Dates that do not fit have already been reported, so the checks on them are skipped. For an
  // edited row fits is still true and they run.
  if (fits) {
    if (from == 0) {
      messages.Fail(u"Slá verður inn hvenær bókhaldstímabil hefst.", 3011510, fromField);
    }
    if (to == 0) messages.Fail(u"Slá verður inn hvenær bókhaldstímabil lýkur.", 3011511, toField);
    if (!LastsAYear(from, to)) {
      messages.Fail(u"Bókhaldstímabil verður að ná yfir eitt ár.", 3011512, toField);
    }
  }
  if (DefaultDatabase(*this).GeTaxMixedBuisness()) {
    TvqField* ratioField = vqFieldByName(u"MixedBuisnessTaxRatio");
    const double ratio = ratioField->GetAsFloat();
    // Accepts from 0.0001 up to and including 100, so 0.00005 is refused like 0. Where the ratio
    // is in use, the 0 proposed for a first period has to be replaced before the row can be
    // posted.
    if (ratio <= 0 || std::fabs(ratio) < 0.0001 || ratio > 100) {
      messages.Fail(u"Nýtanlegur innskattur verður að vera stærri en 0, en þó ekki hærri en 100",
                    3011182, ratioField);
    }
  }
  messages.RaiseIfAny();
}

bool TTableGeAccountPeriod::CanDelete(String& errorText) {
  const String periodId = vqFieldByName(u"PeriodId")->GetAsString();
  auto ledger = DefaultDatabase(*this).Factory<TTableGlTGrans>();
  ledger->SetIndexNumber(kLedgerByPeriodIndex);
  ledger->SetRange(Variant::Str(periodId));
  ledger->First();
  // The range is limited to this period, so being at the end right after First means it has no
  // ledger rows; a single one is enough to refuse. The base class is asked last.
  if (!ledger->Eof()) {
    errorText = FormatCatalogMessage(u"Ekki má fella bókhaldstímabilið %s því það hefur hreyfingar",
                                     {FormatArg(periodId)}, 3040013);
    return false;
  }
  return TBaseTableGeAccountPeriod::CanDelete(errorText);
}

}  // namespace brennic
