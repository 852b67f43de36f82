// The payroll services that the accounting periods rely on.
#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

constexpr int32_t kPrFirstTimeInPayrollFinished = 43;  // "PR-FIRSTTIMEINPAYROLLFINISHED"
constexpr int32_t kPrMultiFishingKaupskrar = 24965;   // "PR-MULTIFISHINGKAUPSKRARVISIBLE"
constexpr int32_t kPrMultiFishermenPercentages = 26055;

}  // namespace

bool TvqDefaultDatabase::PrFirstTimeInPayrollFinished() {
  return GetGeCtrlNumber(kPrFirstTimeInPayrollFinished) == 1;
}

bool TvqDefaultDatabase::PrMultiFishingKaupskrarVisible() {
  return GetGeCtrlNumber(kPrMultiFishingKaupskrar) == 1;
}

bool TvqDefaultDatabase::PrMultiFishermenPercentagesVisible() {
  return GetGeCtrlNumber(kPrMultiFishermenPercentages) == 1;
}

void TvqDefaultDatabase::CreatePayrollYear(TvqTable& period) {
  const TDateTypeRec to = DateRecParts(period.vqFieldByName(u"ToDate")->GetAsDate());
  if (to.Month != 12 || to.Day != 31) return;
  const String year = period.vqFieldByName(u"PeriodId")->GetAsString();
  TvqTable& years = tables::PrYearTable(*this);
  years.SetIndexNumber(1);
  if (years.Findkey({Variant::Str(year)})) return;
  years.Insert();
  try {
    years.vqFieldByName(u"Year")->SetAsString(year);
    years.Post();
  } catch (...) {
    years.Cancel();
    throw;
  }
}

}  // namespace brennic
