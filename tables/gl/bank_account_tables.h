// The ledger's bank tables: bank accounts (GLBNKACC), statement balances (GLBSMEB), the
// company's bank transaction keys (GLBAKEY), the older key setup (GLBATRAK) and the mapping
// rules (GLBTMAP) that turn a bank transaction into a journal line.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TValidationMessages;

// The four totals are running sums over the account's settlement lines; the card fields
// (PinCode, CreditCardNumber) never appear in a refusal.
class TTableGLBankAccount : public TBoundTable<GLBankAccountObject> {
 public:
  TTableGLBankAccount();
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableGLBankAccount"; }
  void DoCreateFields() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  // The account's statement balances go with it, in one transaction.
  void InternalDelete() override;

 private:
  bool BankAccountChangedOnStoredRow();
};

// One row per bank account (its RecordId as text) and account period.
class TTableGLBankStatementBalance : public TBoundTable<GLBankStatementBalanceObject> {
 public:
  TTableGLBankStatementBalance() : TBoundTable(u"COMPANY", IDTABLEGLBANKSTATEMENTBALANCE) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLBankStatementBalance"; }
  void DoCreateFields() override;
};

class TTableGLBankTransactionKey : public TBoundTable<GLBankTransactionKeyObject> {
 public:
  TTableGLBankTransactionKey() : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSACTIONKEY) {}

 protected:
  String ClassName() const override { return u"_TTableGLBankTransactionKey"; }
  void DoCreateFields() override;
};

// One row per installation-wide transaction key, with its contra account and dimensions.
class TTableGLBankTransactionKeySetup : public TBoundTable<GLBankTransactionKeySetupObject> {
 public:
  TTableGLBankTransactionKeySetup() : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSACTIONKEYSETUP) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLBankTransactionKeySetup"; }
  void DoCreateFields() override;
  void InternalOpen() override;
};

// A change of the sub-account fills the posting account by the journal type.
class TTableGLBankTransMapping : public TBoundTable<GLBankTransMappingObject> {
 public:
  TTableGLBankTransMapping() : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSMAPPING) {}
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLBankTransMapping"; }
  void DoCreateFields() override;
  void DoFieldChange(TvqField& field) override;

 private:
  void FillAccountFromSubAccount();
  void ValidateSubAccount(TValidationMessages& messages);
};

}  // namespace brennic
