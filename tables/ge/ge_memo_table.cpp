#include "tables/ge/ge_memo_table.h"

#include "db/table_ids.h"
#include "db/table_registry.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

TTableGEMemo::TTableGEMemo() {
  SetTableName(IdTableConsToFileName(IDTABLEGEMEMO, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEMEMO);
}

void TTableGEMemo::DoCreateFields() {
  TvqTable::DoCreateFields();
  fObj = static_cast<GEMemoObject*>(&LinkObjToFields(std::make_unique<GEMemoObject>()));
}

}  // namespace brennic
