#include "tables/in/items_table.h"

#include "db/table_ids.h"
#include "foundation/cannot_run_errors.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {

TTableINItems::TTableINItems() {
  SetTableName(u"INITEMS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINITEMS);
}

void TTableINItems::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TvqField& TTableINItems::InventOnHand() {
  throw ENotBuiltYet(u"_TTableINItems.fInventOnHand is not built yet");
}

}  // namespace brennic
