// The bank-transfer records of the payroll (PRBATRAN.DAT): each payment to an employee's or a
// receiver's bank account, with detail rows of the pay codes it pays (PRBATRDE.DAT, index 0 on
// the transfer's record id).
//
// A transfer owns its detail table: opened on the same database on first use and freed with
// the transfer, unless the database is being destroyed and frees it itself.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {

class TTablePrBankTransDetails : public TBoundTable<PrBankTransDetailsObject> {
 public:
  TTablePrBankTransDetails();

 protected:
  String ClassName() const override { return u"_TTablePrBankTransDetails"; }
};

class TTablePrBankTransactionsRecords : public TBoundTable<PrBankTransactionsRecordsObject> {
 public:
  TTablePrBankTransactionsRecords();
  ~TTablePrBankTransactionsRecords() override;
  TTablePrBankTransDetails& TablePrBankTransDetails();

 protected:
  String ClassName() const override { return u"_TTablePrBankTransactionsRecords"; }
  void DoCreateFields() override;
  // The transfer's detail rows and the transfer, in one transaction.
  void InternalDelete() override;

 private:
  TTablePrBankTransDetails* fTablePrBankTransDetails = nullptr;
};

}  // namespace brennic
