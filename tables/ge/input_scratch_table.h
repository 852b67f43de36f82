// The scratch rows of multi-line input (GEINPTMP): each input keeps its rows under its own Key,
// numbered on index 2 while AutoSetLineId is on.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

class TTableGeInpTmp : public TBoundTable<GeInpTmpObject> {
 public:
  TTableGeInpTmp();
  // New rows take these.
  String Key, LinkToKey;
  bool AutoSetLineId() const { return fAutoSetLineId; }
  void SetAutoSetLineId(bool value);
  // Deletes every row of Key in one transaction; on a failure none is deleted and the error is
  // raised again. The controls are enabled again on every path.
  void Clear();

 protected:
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableGeInpTmp"; }

 private:
  bool fAutoSetLineId = true;
};

}  // namespace brennic
