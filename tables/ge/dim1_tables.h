// The company's first dimension (departments): GEDIM1.DAT in the company folder, Number on
// index 1. New rows start from the stored default record.
#pragma once

#include "db/table/table.h"

namespace brennic {

class GEDim1Object;

class TBaseTableGEDim1 : public TvqTable {
 public:
  TBaseTableGEDim1();
  GEDim1Object* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TBaseTableGEDim1"; }

 private:
  GEDim1Object* fObj = nullptr;
};

class TTableGEDim1 : public TBaseTableGEDim1 {
 protected:
  String ClassName() const override { return u"_TTableGEDim1"; }
};

}  // namespace brennic
