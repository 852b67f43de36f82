// The payroll's payments through the banks: the deductions paid on to third parties
// (PRDEDUCT.DAT) and the bank-transfer records of pay slips (PRBATRAN.DAT). Their rules come
// with the payroll module.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrDeduction : public TBoundTable<PRDeductionObject> {
 public:
  TTablePrDeduction();

 protected:
  String ClassName() const override { return u"_TTablePrDeduction"; }
};

class TTablePrBankTransactionsRecords : public TBoundTable<PrBankTransactionsRecordsObject> {
 public:
  TTablePrBankTransactionsRecords();

 protected:
  String ClassName() const override { return u"_TTablePrBankTransactionsRecords"; }
};

}  // namespace brennic
