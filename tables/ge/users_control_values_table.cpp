#include "tables/ge/users_control_values_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"

namespace brennic {

TTableGeUsersControlValues::TTableGeUsersControlValues() {
  SetTableName(IdTableConsToFileName(IDTABLEGEUSERSCONTROLVALUES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEUSERSCONTROLVALUES);
}

// GeUsersControlValuesObject binds here once the table binds record-definition objects.
void TTableGeUsersControlValues::DoCreateFields() { TvqTable::DoCreateFields(); }

}  // namespace brennic
