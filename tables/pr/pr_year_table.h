// The payroll years of a company (PRYEAR.DAT): one row per year, index 1 on Year. The payroll
// module adds its rules here.
#pragma once

#include "db/table/table.h"

namespace brennic {

class PrYearObject;

class TTablePrYear : public TvqTable {
 public:
  TTablePrYear();
  PrYearObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrYear"; }

 private:
  PrYearObject* fObj = nullptr;
};

}  // namespace brennic
