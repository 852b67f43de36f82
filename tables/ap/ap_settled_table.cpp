/*
 * Points the settlement table at its file in the company folder and, once the base class has made
 * the fields, binds them to fObj.
 */
#include "tables/ap/ap_settled_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {

TTableAPSettled::TTableAPSettled() {
  SetTableName(IdTableConsToFileName(IDTABLEAPSETTLED, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPSETTLED);
}

void TTableAPSettled::DoCreateFields() {
  TTableBaseSettleTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
