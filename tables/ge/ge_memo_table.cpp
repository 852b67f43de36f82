/*
 * Keeps the company's memo rows and works out their page numbers and unique ids. Searches for the
 * last number go through LookupTable, a second object on the same database, created on first use
 * and then reused, so each search sets its own index there. InternalPost takes page numbers from
 * it, while StampCurrentMemoWithUniqueID asks the company database for its id.
 */
#include "tables/ge/ge_memo_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {
namespace {

// PERSISTENT: the register's keys.
constexpr int32_t kRecordPageIndex = 1;
constexpr int32_t kUniqueIdIndex = 3;

}  // namespace

TTableGEMemo::TTableGEMemo() {
  SetTableName(IdTableConsToFileName(IDTABLEGEMEMO, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGEMEMO);
}

TTableGEMemo::~TTableGEMemo() { delete fLookupTable; }

void TTableGEMemo::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Ownership goes along with the unique_ptr; fObj only points at the object.
  fObj = static_cast<GEMemoObject*>(&LinkObjToFields(std::make_unique<GEMemoObject>()));
}

TTableGEMemo* TTableGEMemo::LookupTable() {
  if (fLookupTable == nullptr) {
    fLookupTable = new TTableGEMemo();
    fLookupTable->SetBoolProp(tbpDoNotCalcFields, true);
  }
  TTableGEMemo* lookup = OpenTableForDatabase(Database(), fLookupTable, false);
  // The object is reused, so a range still set on it would hide rows from
  // GetNextDefaultMemoUniqueID.
  lookup->CancelRange();
  return lookup;
}

int32_t TTableGEMemo::GetNextDefaultMemoUniqueID() {
  TTableGEMemo& lookup = *LookupTable();
  lookup.SetIndexNumber(kUniqueIdIndex);
  lookup.Last();
  if (lookup.IsEmpty()) return 1;
  return lookup.Obj()->MemoUniqueID()->GetAsInteger() + 1;
}

int32_t TTableGEMemo::LastMemoPageId(int32_t tableId, int32_t tableRecordId, int32_t miscId) {
  TTableGEMemo& lookup = *LookupTable();
  lookup.SetIndexNumber(kRecordPageIndex);
  // The three values fix every part of index 1 but PageId, so the last row in the range has the
  // highest page: with pages 1, 2 and 3 the result is 3 and InternalPost stores 4. An empty range
  // leaves 0, which makes the first page 1.
  lookup.SetRange(
      {Variant::Integer(tableId), Variant::Integer(tableRecordId), Variant::Integer(miscId)});
  lookup.First();
  int32_t page = 0;
  if (!lookup.Eof()) {
    lookup.Last();
    page = lookup.Obj()->PageId()->GetAsInteger();
  }
  lookup.CancelRange();
  return page;
}

void TTableGEMemo::InternalPost() {
  if (fIncPageID) {
    fObj->PageId()->SetAsInteger(LastMemoPageId(fObj->TableId()->GetAsInteger(),
                                                fObj->TableRecordId()->GetAsInteger(),
                                                fObj->MiscId()->GetAsInteger()) +
                                 1);
  }
  TvqTable::InternalPost();
}

void TTableGEMemo::StampCurrentMemoWithUniqueID() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Also leaves when there is no database, as the cast of a null pointer is null.
  if (company == nullptr) return;
  const int32_t id = company->GetNextMemoUniqueID();
  Edit();
  fObj->MemoUniqueID()->SetAsInteger(id);
  Post();
}

}  // namespace brennic
