// Step 486: the update report files, copied by the repairs' routine.
#include "upgrade/company_upgrade_services.h"
#include "upgrade/repairs/repairs.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void Step486UpdateReports(TStepContext& context) {
  CopyUpdateReportFiles(context.Company.CompanyDatabase());
}

}  // namespace brennic
