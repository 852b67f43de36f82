// The variation transactions: INVATRAN.DAT in the company folder, one row per variation of a
// document line (index 1 begins with MasterTableId, MasterTableRecId, MasterTableLineId). Binds
// INVariationTransObject. The line chain sets the two flags before it writes rows; the rules
// that read them come with the inventory module.
#pragma once

#include "db/table/table.h"

namespace brennic {

class INVariationTransObject;

class TTableINVariationTrans : public TvqTable {
 public:
  TTableINVariationTrans();
  INVariationTransObject* Obj() const { return fObj; }

  bool fInFixMode = false;            // repair mode of the writing line
  bool fPostedTableinvolved = false;  // the writing line's table is a posted table

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableINVariationTrans"; }

 private:
  INVariationTransObject* fObj = nullptr;
};

}  // namespace brennic
