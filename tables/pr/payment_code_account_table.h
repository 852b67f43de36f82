// The ledger accounts of a pay code for one employee, employee ledger group, department or
// payment mode (PRPCACC.DAT). A row names its pay code by the code row's RecordId and the code's
// kind (0 general, 1 pension or union, 2 other) and keeps a copy of the code text made on insert.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrPaymentCodeAccount : public TBoundTable<PrPaymentCodeAccountObject> {
 public:
  TTablePrPaymentCodeAccount();
  void Validate(StringList* warningMessage) override;

  // Which of the two accounts the pay code needs; set by the user of the table.
  bool IsDebetAccount = false;
  bool IsCreditAccount = false;

  TvqField* PaymentCodeId() const { return Obj()->PaymentCodeId(); }
  TvqField* DebetAccount() const { return Obj()->DebetAccount(); }
  TvqField* CreditAccount() const { return Obj()->CreditAccount(); }
  TvqField* TypeOfPaymentCode() const { return Obj()->TypeOfPaymentCode(); }
  TvqField* EmployeeNumber() const { return Obj()->EmployeeNumber(); }
  TvqField* GLAccountGroup() const { return Obj()->GLAccountGroup(); }
  TvqField* Dim1() const { return Obj()->Dim1(); }
  TvqField* PaymentCode() const { return Obj()->PaymentCode(); }

 protected:
  void InternalPost() override;
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrPaymentCodeAccount"; }

 private:
  void FillPaymentCode();
};

}  // namespace brennic
