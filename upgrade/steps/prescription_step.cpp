// Step 258: the totals of every posted prescription head rebuilt from its lines. A company
// without posted prescriptions has nothing to rebuild.
#include "companydb/default_database.h"
#include "tables/so/prescription_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void Step258PrescriptionTotals(TStepContext& context) {
  const auto heads = context.Company.CompanyDatabase().Factory<TTableSOPostedHeadPrescription>();
  if (heads->GetRecordCount() == 0) return;
  // The rebuild binds the lines as the heads' detail, makes every stored line count as new
  // (the head table's line-recount flag), and per head zeroes the totals and stores each line
  // again. The sales heads' rules for that are not built, so nothing is touched before.
  throw ENotBuiltYet(u"_TTableSoHead.LookAtAllLinesAsInInsertMode is not built yet");
}

}  // namespace brennic
