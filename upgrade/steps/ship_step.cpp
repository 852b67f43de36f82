// Step 477: the company's payroll ships copied into the installation's shared ship register,
// matched by Code. Runs again for every company that reaches the version: ships it finds are
// rewritten and only ships it does not find are added.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "tables/pr/payroll_tables.h"
#include "tables/system/code_list_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {
namespace {

constexpr int32_t kCodeIndex = 2;

constexpr const char16_t* kCopiedFields[] = {
    u"ShipNumber",
    u"Name",
    u"RegistrationNumber",
    u"CrewCount",
    u"BruttoRegisterTon",
    u"OilType",
    u"SailorPartExtraFactor",
    u"Dim1",
    u"RefundFoodType",
    u"ShipFishingType",
    u"EveryFishingTripAsPeriod",
    u"EngineSize",
};

void CopyField(TvqTable& to, TvqTable& from, const char16_t* name) {
  to.vqFieldByName(name)->SetAsVariant(from.vqFieldByName(name)->GetAsVariant());
}

}  // namespace

void Step477Ships(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTablePrShips> companyShips = database.Factory<TTablePrShips>();
  const std::unique_ptr<TTableShips> sharedShips = database.Factory<TTableShips>();
  companyShips->SetIndexNumber(0);
  sharedShips->SetIndexNumber(kCodeIndex);
  for (companyShips->First(); !companyShips->Eof(); companyShips->Next()) {
    const Variant code = companyShips->vqFieldByName(u"Code")->GetAsVariant();
    if (sharedShips->Findkey({code})) {
      sharedShips->Edit();
    } else {
      // A ship added without its code would never be found again, and be added once more by
      // every further company.
      sharedShips->Append();
      sharedShips->vqFieldByName(u"Code")->SetAsVariant(code);
    }
    for (const char16_t* field : kCopiedFields) CopyField(*sharedShips, *companyShips, field);
    sharedShips->Post();
  }
}

}  // namespace brennic
