// The company's memo register ("GEMEMO"): long texts of any record, addressed on index 1 by
// (TableId, TableRecordId, MiscId, PageId); the text is the variable tail TheMemo.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEMemoObject;

class TTableGEMemo : public TvqTable {
 public:
  TTableGEMemo();
  // The bound record definition; null until the first open builds the fields.
  GEMemoObject* Obj() const { return fObj; }
  // The highest MemoUniqueID in use plus 1, or 1 on an empty table; read through a second table
  // object so that this one keeps its place.
  int32_t GetNextDefaultMemoUniqueID();

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableGEMemo"; }

 private:
  GEMemoObject* fObj = nullptr;
};

}  // namespace brennic
