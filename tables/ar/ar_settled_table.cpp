/*
 * Places the customer settlement table on its company .DAT file and binds the typed record object
 * once the base has created its fields.
 */
#include "tables/ar/ar_settled_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"

namespace brennic {

TTableARSettled::TTableARSettled() {
  SetTableName(IdTableConsToFileName(IDTABLEARSETTLED, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARSETTLED);
}

void TTableARSettled::DoCreateFields() {
  TTableBaseSettleTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
