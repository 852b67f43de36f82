// The payroll years of a company (PRYEAR.DAT): one row per year, index 1 on Year, with the year's
// social-security and financial-sector tax rates unless the company keeps them per department
// (PRTRGD1.DAT, one row per department and year).
#pragma once

#include "db/table/table.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrYear : public TvqTable {
 public:
  TTablePrYear();
  PrYearObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override { return TvqTable::CanDelete(errorText); }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrYear"; }

 private:
  PrYearObject* fObj = nullptr;
};

class TTablePrTrgjaldDimension1 : public TBoundTable<PrTrgjaldDimension1Object> {
 public:
  TTablePrTrgjaldDimension1();
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrTrgjaldDimension1"; }
};

}  // namespace brennic
