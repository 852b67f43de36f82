// Small payroll registers with a rule or two each: contract rates (PRPROJEC.DAT, an inventory
// item that stands for a rate and the pay code it is paid under) and an employee's extra jobs
// (PREMPEXJ.DAT, each with its own pay table and department).
//
// Neither runs the kernel's mandatory-field check in its Validate: only the rules below.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrProject : public TBoundTable<PrProjectObject> {
 public:
  TTablePrProject();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrProject"; }
  void DoCreateFields() override;
};

class TTablePrEmployeeExtraJob : public TBoundTable<PrEmployeeExtraJobObject> {
 public:
  TTablePrEmployeeExtraJob();
  // An inactive job passes unchecked.
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrEmployeeExtraJob"; }
  void DoCreateFields() override;
};

}  // namespace brennic
