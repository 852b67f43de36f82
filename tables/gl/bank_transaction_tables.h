// The transactions read from bank statements (GLBTRANS) and the lines of the bank settlement
// (BASELINE); both name their bank account by its RecordId in HeadId.
#pragma once

#include <functional>
#include <memory>

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableARTrans;
class TTableGLBankAccount;
class TValidationMessages;

class TTableGlBankTrans : public TBoundTable<GLBankTransObject> {
 public:
  TTableGlBankTrans();
  ~TTableGlBankTrans() override;
  bool CanDelete(String& errorText) override;
  // Posts the confirmed rows of the account that name a known customer to the customer ledger
  // and marks bank charges and reversals, all in one transaction. The progress events of the
  // table (OnSetProgressCount, OnProgress) are told of the run.
  void PostBankTransToCustomer(int32_t bankAccountRecID);

 protected:
  String ClassName() const override { return u"_TTableGlBankTrans"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  // An edited reference names the customer again.
  void InternalPost() override;
  // The row's file links go with it, in one transaction.
  void InternalDelete() override;

 private:
  void OpenAuxiliaryTables();
  // Sets JournalTransferStatus of the account's row through the updating table.
  void MarkTransferStatus(int32_t bankAccountRecID, int32_t sequenceNumber, int32_t status);
  void PostToCustomer(int32_t bankAccountRecID);
  bool ReferenceChangedOnStoredRow();

  std::unique_ptr<TTableARTrans> fCustomerTransactions;
  std::unique_ptr<TTableGlBankTrans> fReading;
  std::unique_ptr<TTableGlBankTrans> fUpdating;
  TvqField* fCustomerName = nullptr;
};

// Deleting a line takes its amount out of its bank account's running totals.
class TTableGLBankSettlementLine : public TBoundTable<BankSettleLineObject> {
 public:
  TTableGLBankSettlementLine();
  ~TTableGLBankSettlementLine() override;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLBankSettlementLine"; }
  void DoCreateFields() override;
  void InternalDelete() override;

 private:
  void ValidateSubAccount(TValidationMessages& messages);
  void TakeOutOfAccountTotals();

  std::unique_ptr<TTableGLBankAccount> fBankAccounts;
};

}  // namespace brennic
