// Steps 462 and 493: the action templates built from the menu files when the installation has
// none. An installation that has one already is left as it is.
#include "menus/action_manager.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"

namespace brennic {

void StepActionTemplatesFromMenus(TStepContext& context) {
  TGeActionManager actions(context.Company.CompanyDatabase());
  if (actions.GetActionTemplateCount(true) != 0) return;
  actions.ImportsAllVqMenus();
  // The standard menu is then built into the database as the standard action template
  // (TvqMenuCreator.CreatevqMenu, menu file type 0, storage type 1); the import stops first.
}

}  // namespace brennic
