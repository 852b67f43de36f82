// The user's default accounting period in the company, and the next VAT period after the latest
// VAT settlement posting of that period.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/trade/period_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/locale_manager.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "tables/gl/gl_transactions.h"

namespace brennic {
namespace {

// PERSISTENT: the control string "GL-TPPOSTINGACCOUNT" and number "GL-TPTAXPERIOD".
constexpr int32_t kVatSettlementAccount = 16657;
constexpr int32_t kVatPeriodSetting = 16659;
// PERSISTENT: GLTRANS index 4 (JournalDate, Account, Code) and the code of VAT settlements.
constexpr int32_t kLedgerByDateIndex = 4;
constexpr int32_t kVatSettlementCode = 4;

// The months a VAT period reaches past its first month. The setting keeps its own value where
// the country has no meaning for it.
int32_t MonthsToAdd(TvqSupportedCountries country, int32_t setting) {
  if (country == _scIceland) {
    constexpr int32_t kIceland[] = {1, 5, 11, 0};  // 2, 6, 12 and 1 months
    if (setting >= 0 && setting <= 3) return kIceland[setting];
  } else if (country == _scEngland) {
    constexpr int32_t kBritain[] = {2, 11};  // 3 and 12 months
    if (setting >= 0 && setting <= 1) return kBritain[setting];
  }
  return setting;
}

// The day of the latest settlement posting on the account up to lastDay; 0 when none. The table
// object is the caller's own, not the database's shared one.
uint32_t LatestSettlementDay(TTableGlTGrans& ledger, const String& account, uint32_t lastDay) {
  ledger.SetAllFields(false);
  for (const char16_t* name : {u"Account", u"JournalDate", u"Code"}) {
    ledger.vqFieldByName(name)->SetActive(true);
  }
  ledger.SetIndexNumber(kLedgerByDateIndex);
  ledger.SetRange({Variant::UInt32(0), Variant::Str(account)},
                  {Variant::UInt32(lastDay), Variant::Str(account), Variant::Integer(9)});
  TvqField& code = *ledger.vqFieldByName(u"Code");
  ledger.Filter(ledger.vqFieldByName(u"Account"), Variant::Str(account), Eq, false);
  ledger.Filter(&code, kVatSettlementCode, Eq, false);
  ledger.SetFiltered(true);
  for (ledger.Last(); !ledger.Bof() && !ledger.IsEmpty(); ledger.Prior()) {
    if (code.GetAsInteger() == kVatSettlementCode) {
      return ledger.vqFieldByName(u"JournalDate")->GetAsDate();
    }
  }
  return 0;
}

}  // namespace

String TvqDefaultDatabase::GetDefaultAccountPeriod() {
  TvqTable& userCompanies = tables::UserCompanyTable(*this);
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  userCompanies.SetIndexNumber(1);
  periods.SetIndexNumber(periods::kByIdIndex);
  String periodId;
  if (userCompanies.Findkey({Variant::Str(UserId), Variant::Str(Company())})) {
    periodId = userCompanies.vqFieldByName(u"DefaultAccountPeriod")->GetAsString();
  }
  if (!periods::FindId(periods, periodId)) return String();
  return periods::IdOf(periods);
}

uint32_t TvqDefaultDatabase::FirstDayOfDefaultPeriod() {
  if (GetDefaultAccountPeriod().empty()) return 0;
  return periods::FromDateOf(tables::GeAccountPeriodTable(*this));
}

void TvqDefaultDatabase::AccountPeriod(int32_t& aStart, int32_t& aEnd) {
  aStart = 0;
  aEnd = 0;
  if (GetDefaultAccountPeriod().empty()) return;
  const TvqTable& periods = tables::GeAccountPeriodTable(*this);
  aStart = static_cast<int32_t>(periods::FromDateOf(periods) >> 16);
  aEnd = static_cast<int32_t>(periods::ToDateOf(periods) >> 16);
}

void TvqDefaultDatabase::GetNextTaxPeriodDatesBasedOnLastPosting(uint32_t& dateFrom,
                                                                 uint32_t& dateTo) {
  const String account = GetGeCtrlString(kVatSettlementAccount);
  if (account.empty()) return;
  const int32_t monthsToAdd = MonthsToAdd(SystemCountry(), GetGeCtrlNumber(kVatPeriodSetting));
  // Without a default period there is no first day to count from: the dates stay as given.
  if (GetDefaultAccountPeriod().empty()) return;
  const TvqTable& periods = tables::GeAccountPeriodTable(*this);
  uint32_t from = periods::FromDateOf(periods);
  const uint32_t lastDay = periods::ToDateOf(periods);
  const std::unique_ptr<TTableGlTGrans> ledger = Factory<TTableGlTGrans>();
  const uint32_t settled = LatestSettlementDay(*ledger, account, lastDay);
  if (settled != 0) from = DateRecAddMonths(FirstDayOfMonthRec(settled), 1);
  dateFrom = from;
  dateTo = LastDayOfMonthRec(DateRecAddMonths(from, monthsToAdd));
}

}  // namespace brennic
