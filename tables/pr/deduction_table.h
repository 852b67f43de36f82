// The deductions paid on to third parties (PRDEDUCT.DAT): an amount under a general pay code,
// for an employee, on a date, paid to the employee's first bank account or, for fishing
// prepayments, to his second one. The payment and prepayment runs fill the state fields.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrDeduction : public TBoundTable<PRDeductionObject> {
 public:
  TTablePrDeduction();
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTablePrDeduction"; }
  void DoCreateFields() override;
  // An employee brings his name and bank account, a pay code its description.
  void DoFieldChange(TvqField& field) override;

 private:
  void TakeEmployeeAccount();
  // A date only needs to lie ahead when it is new: an old deduction saved unchanged passes.
  bool DateIsNew();
};

}  // namespace brennic
