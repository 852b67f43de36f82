#include "tables/system/vq_menus_table.h"

#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

TTableVqMenus::TTableVqMenus() {
  SetTableName(u"VQMENUS.DAT");
  SetDatapath(u"SYSTEM");
  UseCompany = false;
  SetCountryDependent(false);
  SetTableID(IDTABLEVQMENUS);
}

void TTableVqMenus::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
