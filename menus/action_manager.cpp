#include "menus/action_manager.h"

#include "companydb/default_database.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/cannot_run_errors.h"
#include "tables/system/action_tables.h"

namespace brennic {

TGeActionManager::TGeActionManager(TvqDefaultDatabase& database) : fDatabase(database) {}

int32_t TGeActionManager::GetActionTemplateCount(bool systemTable) {
  if (systemTable) return fDatabase.Factory<TTableActionTemplate>()->GetRecordCount();
  return fDatabase.Factory(IDTABLEGEACTIONTEMPLATE, u"COMPANY")->GetRecordCount();
}

void TGeActionManager::ImportsAllVqMenus() {
  throw ENotBuiltYet(u"TGeActionManager.ImportsAllVqMenus is not built yet");
}

}  // namespace brennic
