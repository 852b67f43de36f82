// Step 391: a company without the tax-form table file gets the empty template's copy; a file of
// its own is never replaced.
#include "companydb/default_database.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/file_helpers.h"
#include "platform/filesystem.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void Step391TaxFormFile(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const String target =
      database.DataCompanyFileNamePath(database.Company(), IDTABLEGLRSK2045, false);
  if (FileExists(target)) return;
  const String source = IncludeTrailingPathDelimiter(database.EmptyDirectory()) + u"Company" +
                        PathDelim + u"Default" + PathDelim +
                        IdTableConsToFileName(IDTABLEGLRSK2045, u".DAT");
  CopyFileReplacing(source, target);
}

}  // namespace brennic
