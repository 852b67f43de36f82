/*
 * Turns the monthly balance rows of one account holder into a lookup by calendar month. Prepare
 * walks the matching rows, finds each row's accounting period and spreads the twelve numbered
 * debit and credit columns over the period's real years. Get then answers from that map alone, so
 * Prepare has to run first and again whenever the balances change.
 */
#include "records/base_tables/balance_month_map.h"

#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/format.h"
#include "tables/ge/account_period_table.h"

namespace brennic {
namespace {

// PERSISTENT: accounting periods index 1 PeriodId.
constexpr int32_t kPeriodsById = 1;

uint32_t YearOfRec(uint32_t date) { return DateRecParts(date).Year; }
int32_t MonthOfRec(uint32_t date) { return DateRecParts(date).Month; }

// The month is padded to two digits, so March 2024 becomes "202403". Both methods build their keys
// here and so must agree.
String MonthKey(uint32_t year, int32_t month) { return Format(u"%d%.2d", {int32_t(year), month}); }

// The column name is the group plus a two-digit month, such as "Debet03".
double MonthValue(const TvqTable& balances, const char16_t* group, int32_t month) {
  return balances.vqFieldByName(Format(u"%s%.2d", {String(group), month}))->GetAsFloat();
}

}  // namespace

void TBalanceMonthMap::Prepare(TvqTable& balances, int32_t rangeIndex, const String& holder,
                               int32_t recordType, const String& dim) {
  fMonths.clear();
  TTableGeAccountPeriod periods;
  periods.SetDatabase(balances.Database());
  periods.Open();
  periods.SetIndexNumber(kPeriodsById);
  balances.SetIndexNumber(rangeIndex);
  balances.SetRange({Variant::Str(holder), Variant::Integer(recordType), Variant::Str(dim)});
  // Ends the range when the function is left, on an exception too, so the caller's table is not
  // left restricted.
  const RangeWalk cancel(balances);
  for (balances.First(); !balances.Eof(); balances.Next()) {
    if (!periods.Findkey({Variant::Str(balances.vqFieldByName(u"AccountPeriod")->GetAsString())})) {
      continue;
    }
    const uint32_t from = periods.vqFieldByName(u"FromDate")->GetAsDate();
    const uint32_t to = periods.vqFieldByName(u"ToDate")->GetAsDate();
    const int32_t s = MonthOfRec(from), e = MonthOfRec(to);
    auto put = [&](uint32_t year, int32_t m) {
      fMonths[MonthKey(year, m)] = {MonthValue(balances, u"Debet", m), MonthValue(balances, u"Credit", m)};
    };
    // A period from September 2023 to August 2024 has s = 9 and e = 8: months 9 to 12 go to 2023
    // and 1 to 8 to 2024. The columns are numbered by calendar month, not by place in the period.
    if (e < s) {  // the period crosses a year end
      for (int32_t m = s; m <= 12; ++m) put(YearOfRec(from), m);
      for (int32_t m = 1; m <= e; ++m) put(YearOfRec(to), m);
    } else {
      for (int32_t m = s; m <= e; ++m) put(YearOfRec(to), m);
    }
  }
}

void TBalanceMonthMap::Get(int32_t aDate, double& debet, double& credit) const {
  // Both results are cleared first, so a month without an entry does not leave the caller's old
  // values in place.
  debet = 0;
  credit = 0;
  const uint32_t date = static_cast<uint32_t>(aDate);
  const auto found = fMonths.find(MonthKey(YearOfRec(date), MonthOfRec(date)));
  if (found == fMonths.end()) return;
  debet = found->second.debet;
  credit = found->second.credit;
}

}  // namespace brennic
