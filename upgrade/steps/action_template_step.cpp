// Steps 462 and 493: the action templates built from the menu files when the installation has
// none. An installation that has one already is left as it is.
#include "companydb/default_database.h"
#include "db/transaction_scope.h"
#include "menus/action_manager.h"
#include "menus/menu_creator.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void StepActionTemplatesFromMenus(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  TGeActionManager actions(database);
  if (actions.GetActionTemplateCount(true) != 0) return;
  // One transaction: an import without its rebuilt "vqMain" would count as done next time.
  RunInTransaction(database, [&] {
    actions.ImportsAllVqMenus();
    TvqMenuCreator().CreatevqMenu(TvqMenuFileType::_vqStandardMenu,
                                  TvqMenuStorageType::_vqDatabase);
  });
}

}  // namespace brennic
