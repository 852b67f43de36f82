// The company's memo register ("GEMEMO"): long texts of any record, addressed on index 1 by
// (TableId, TableRecordId, MiscId, PageId); the text is the variable tail TheMemo.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEMemoObject;

class TTableGEMemo : public TvqTable {
 public:
  TTableGEMemo();
  ~TTableGEMemo() override;
  // The bound record definition; null until the first open builds the fields.
  GEMemoObject* Obj() const { return fObj; }
  // The highest MemoUniqueID in use plus 1, or 1 on an empty table; read through a second table
  // object so that this one keeps its place.
  int32_t GetNextDefaultMemoUniqueID();
  // Gives the current row the company's next memo unique id and posts it; nothing on a database
  // that is not a company database.
  void StampCurrentMemoWithUniqueID();

  // Set by the caller: each posted row gets the page after the record's last one for its misc id.
  bool fIncPageID = false;

 protected:
  void DoCreateFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGEMemo"; }

 private:
  // The second object on the same database, without calculated fields: reads never move this one.
  TTableGEMemo* LookupTable();
  int32_t LastMemoPageId(int32_t tableId, int32_t tableRecordId, int32_t miscId);

  GEMemoObject* fObj = nullptr;
  TTableGEMemo* fLookupTable = nullptr;
};

}  // namespace brennic
