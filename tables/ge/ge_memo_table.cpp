#include "tables/ge/ge_memo_table.h"

#include <memory>

#include "db/field/field.h"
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

int32_t TTableGEMemo::GetNextDefaultMemoUniqueID() {
  constexpr int32_t kUniqueIdIndex = 3;
  auto lookup = std::make_unique<TTableGEMemo>();
  lookup->SetBoolProp(tbpDoNotCalcFields, true);
  lookup->SetDatabase(Database());
  lookup->Open();
  lookup->SetIndexNumber(kUniqueIdIndex);
  lookup->Last();
  if (lookup->IsEmpty()) return 1;
  return lookup->vqFieldByName(u"MemoUniqueID")->GetAsInteger() + 1;
}

}  // namespace brennic
