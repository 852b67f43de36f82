// Step 258: the totals of every posted prescription head rebuilt from its lines. Each head's
// totals are zeroed and stored, then each of its lines is stored again, every stored line
// counting as new so that it adds its amounts to the head. The driver gives the step its
// transaction.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "records/base/scope_guards.h"
#include "tables/so/prescription_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void Step258PrescriptionTotals(TStepContext& context) {
  TvqDefaultDatabase& company = context.Company.CompanyDatabase();
  const auto heads = company.Factory<TTableSOPostedHeadPrescription>();
  if (heads->GetRecordCount() == 0) return;
  // None of the head's calculated fields feeds a total; the lines keep theirs (the health
  // insurance's share enters the payer's part).
  heads->SetBoolProp(tbpDoNotCalcFields, true);
  const auto lines = company.Factory<TTableSOPostedLinePrescription>();
  heads->ActiveDetail(lines.get());
  const RestoreOnExit detach([&heads]() noexcept {
    try {
      heads->ActiveDetail(nullptr);
    } catch (...) {
      // The failure that ended the step is what the driver must report.
    }
  });
  heads->LookAtAllLinesAsInInsertMode = true;
  heads->SetIndexNumber(0);
  for (heads->First(); !heads->Eof(); heads->Next()) {
    heads->Edit();
    heads->ZeroTotals();
    heads->Post();
    for (lines->First(); !lines->Eof(); lines->Next()) {
      lines->Edit();
      lines->Post();
    }
  }
}

}  // namespace brennic
