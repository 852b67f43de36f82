/*
 * Sets up a table in the COMPANY data path whose file name comes from its table id; once the base
 * class has built the fields, the linked record object's address is kept for Obj().
 */
#include "tables/ge/users_control_values_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeUsersControlValues::TTableGeUsersControlValues() {
  SetTableName(IdTableConsToFileName(IDTABLEGEUSERSCONTROLVALUES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEUSERSCONTROLVALUES);
}

void TTableGeUsersControlValues::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GeUsersControlValuesObject*>(
      &LinkObjToFields(std::make_unique<GeUsersControlValuesObject>()));
}

}  // namespace brennic
