#include "tables/ge/ge_groups_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGeGroups::TTableGeGroups() {
  SetTableName(IdTableConsToFileName(IDTABLEGEGROUPS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEGROUPS);
}

void TTableGeGroups::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GeGroupsObject*>(&LinkObjToFields(std::make_unique<GeGroupsObject>()));
}

}  // namespace brennic
