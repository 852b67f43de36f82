// Pay runs: the last one, the period one covers and the runs of a month.
#include <memory>
#include <optional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/payroll/pay_run_periods.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "records/values/generated/value_objects.h"
#include "tables/pr/pay_run_tables.h"

namespace brennic {
namespace {

constexpr int32_t kRunsById = 0;
constexpr int32_t kRunsByNumberAndYear = 1;
constexpr int32_t kRunsByYear = 2;

// The pay-run table on its last run by record id; null for an empty table.
TvqTable* LastPayRun(TvqDefaultDatabase& database) {
  TvqTable& runs = tables::PrPayRunTable(database);
  // The index goes first, because Last means last in the order of the active index.
  runs.SetIndexNumber(kRunsById);
  runs.Last();
  // Eof alone would not tell an empty table from a cursor at its end; both flags at once mean
  // there is no row.
  return runs.Bof() && runs.Eof() ? nullptr : &runs;
}

}  // namespace

std::unique_ptr<PrPayRunValueObject> TvqDefaultDatabase::PrGetLastPayRun() {
  TvqTable* run = LastPayRun(*this);
  if (run == nullptr) return nullptr;
  auto value = std::make_unique<PrPayRunValueObject>();
  run->AssignFields(*value);
  return value;
}

PrPayRunObject* TvqDefaultDatabase::GetLastPayRunObject() {
  TvqTable* run = LastPayRun(*this);
  // The cast is to a reference, so a table of another class raises std::bad_cast and does not give
  // null.
  return run == nullptr ? nullptr : dynamic_cast<TTablePrPayRun&>(*run).Obj();
}

bool TvqDefaultDatabase::GetLastPayRunInformation(int32_t& year, int32_t& dateFrom,
                                                  int32_t& dateTo, int32_t& typeOfCalculation,
                                                  int32_t& paymentFrequency,
                                                  int32_t& payRunNumber, String& description) {
  year = dateFrom = dateTo = typeOfCalculation = paymentFrequency = payRunNumber = -1;
  description.clear();
  TvqTable* run = LastPayRun(*this);
  if (run == nullptr) return false;
  // The year is read as text; converting it first means that when it raises, the other outputs
  // still hold -1 and the empty description.
  year = StrToInt(lookups::FieldText(*run, u"Year"));
  payRunNumber = lookups::FieldInteger(*run, u"Number");
  description = lookups::FieldText(*run, u"Description");
  typeOfCalculation = lookups::FieldInteger(*run, u"Calculation");
  // Without a chosen period the frequency and both dates stay -1, yet the answer is still true; a
  // chosen period with empty dates gives 0 for them.
  if (const std::optional<PayRunPeriod> period = ChoosePayRunPeriod(*run)) {
    paymentFrequency = period->paymentFrequency;
    dateFrom = static_cast<int32_t>(period->dateFrom);
    dateTo = static_cast<int32_t>(period->dateTo);
  }
  return true;
}

bool TvqDefaultDatabase::PrPayRunDatesFromTo(int32_t number, const String& year,
                                             uint32_t& dateFrom, uint32_t& dateTo) {
  dateFrom = dateTo = 0;
  TvqTable& runs = tables::PrPayRunTable(*this);
  if (!lookups::FindExact(runs, kRunsByNumberAndYear,
                          {Variant::Integer(number), Variant::Str(year)})) {
    return false;
  }
  if (const std::optional<PayRunPeriod> period = ChoosePayRunPeriod(runs)) {
    dateFrom = period->dateFrom;
    dateTo = period->dateTo;
  }
  // A chosen period can lack one end: a set start with an end of 0 gives false while dateFrom
  // keeps the start.
  return dateFrom != 0 && dateTo != 0;
}

bool TvqDefaultDatabase::PrPayRunDatesInsideBounds(int32_t number, const String& year,
                                                   uint32_t dateOf) {
  uint32_t dateFrom = 0;
  uint32_t dateTo = 0;
  // Both ends count as inside; the bounds are compared only after the lookup succeeded, so the
  // zeros of a failed one never match.
  return PrPayRunDatesFromTo(number, year, dateFrom, dateTo) && dateFrom <= dateOf &&
         dateOf <= dateTo;
}

bool TvqDefaultDatabase::PrPayRunIsVoid(int32_t number, const String& year) {
  TvqTable& runs = tables::PrPayRunTable(*this);
  // The flag is read only once the search stands on the run; a missing run therefore answers
  // false, just like one that is not void.
  return lookups::FindExact(runs, kRunsByNumberAndYear,
                            {Variant::Integer(number), Variant::Str(year)}) &&
         lookups::FieldBoolean(runs, u"VoidPay");
}

std::vector<int32_t> TvqDefaultDatabase::PrPayRunNumberListInMonth(const String& year,
                                                                   int32_t month) {
  std::vector<int32_t> numbers;
  TvqTable& runs = tables::PrPayRunTable(*this);
  runs.SetIndexNumber(kRunsByYear);
  runs.SetRange({Variant::Str(year)});
  for (runs.First(); !runs.Eof(); runs.Next()) {
    // A run is added once, however many of its period ends fall in the month.
    if (AnyPeriodEndInMonth(runs, month)) numbers.push_back(lookups::FieldInteger(runs, u"Number"));
  }
  return numbers;
}

}  // namespace brennic
