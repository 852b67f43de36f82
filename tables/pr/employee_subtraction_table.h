// An employee's dated subtractions (PRSUBTR.DAT): an amount of a subtraction type, the type a
// group code of the general group register, shown with its description.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrEmployeeSubtraction : public TBoundTable<PrEmployeeSubtractionObject> {
 public:
  TTablePrEmployeeSubtraction();
  // Calculated: the description of the type, while a user of the table shows it.
  TvqField* GroupDescription() const { return fGroupDescription; }

 protected:
  String ClassName() const override { return u"_TTablePrEmployeeSubtraction"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;

 private:
  TvqField* fGroupDescription = nullptr;
};

}  // namespace brennic
