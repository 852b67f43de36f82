// The other pay codes (PROTHPC.DAT): the system pay codes of payroll posting and their ledger
// links. No validation, delete guard or cascade of their own.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrOtherPaymentCode : public TBoundTable<PrOtherPaymentCodeObject> {
 public:
  TTablePrOtherPaymentCode();

 protected:
  // The field no longer in use is hidden.
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTablePrOtherPaymentCode"; }
};

}  // namespace brennic
