// Step 496: the payroll module switches follow what the company's tables hold. Fishing trips
// mean the fishermen's payroll, not the older seamen's module; the seamen's module without
// guaranteed-wage rows is switched off.
#include <memory>

#include "companydb/default_database.h"
#include "tables/pr/pay_settings_tables.h"
#include "tables/pr/payroll_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {
namespace {

// Persistent control-number ids.
constexpr int32_t kFishermanPayrollActive = 205;  // "PR-FISHERMANPAYROLLBEHAVIOURACTIVEINCOMPANY"
constexpr int32_t kUseSeamensModule = 65;         // "PR-USESEAMENSMODULE"

template <class T>
bool HasFirstRow(TvqDefaultDatabase& database) {
  const std::unique_ptr<T> table = database.Factory<T>();
  table->SetIndexNumber(0);
  table->First();
  return !table->Eof();
}

}  // namespace

void Step496PayrollModules(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (HasFirstRow<TTablePrFishingTrips>(database)) {
    database.SetGeCtrlNumber(kFishermanPayrollActive, 1);
    database.SetGeCtrlNumber(kUseSeamensModule, 0);
  }
  if (database.GetGeCtrlNumber(kUseSeamensModule) == 1 &&
      !HasFirstRow<TTablePrKauptrygging>(database)) {
    database.SetGeCtrlNumber(kUseSeamensModule, 0);
  }
}

}  // namespace brennic
