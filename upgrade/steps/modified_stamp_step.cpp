// Step 437: the rows that older releases left without a modified-time stamp get one, so that
// change lists by that stamp see every row.
#include "companydb/default_database.h"
#include "menus/modified_stamps.h"
#include "platform/string_functions.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {

void Step437ModifiedStamps(TStepContext& context) {
  constexpr int32_t kPhaseMaximum = 27;
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  StartStepPhase(context, 0, kPhaseMaximum);
  const String tables = DefaultModifiedStampTables();
  size_t start = 0;
  while (start <= tables.size()) {
    size_t comma = tables.find(u',', start);
    if (comma == String::npos) comma = tables.size();
    const String name = Trim(tables.substr(start, comma - start));
    start = comma + 1;
    AdvanceStep(context, StepText(context, 1, {name}));
    FillTableModifiedStamps(database, name);
  }
}

}  // namespace brennic
