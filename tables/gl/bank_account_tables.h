// The least table classes of the ledger's bank tables: bank accounts (GLBNKACC), statement
// balances (GLBSMEB), the bank transaction key setup (GLBATRAK) and the bank transaction
// mappings (GLBTMAP). Each only fixes its file and binds its record definition; the ledger
// module adds their rules.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGLBankAccount : public TBoundTable<GLBankAccountObject> {
 public:
  TTableGLBankAccount() : TBoundTable(u"COMPANY", IDTABLEGLBANKACCOUNTS) {}

 protected:
  String ClassName() const override { return u"_TTableGLBankAccount"; }
};

class TTableGLBankStatementBalance : public TBoundTable<GLBankStatementBalanceObject> {
 public:
  TTableGLBankStatementBalance() : TBoundTable(u"COMPANY", IDTABLEGLBANKSTATEMENTBALANCE) {}

 protected:
  String ClassName() const override { return u"_TTableGLBankStatementBalance"; }
};

class TTableGLBankTransactionKeySetup : public TBoundTable<GLBankTransactionKeySetupObject> {
 public:
  TTableGLBankTransactionKeySetup()
      : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSACTIONKEYSETUP) {}

 protected:
  String ClassName() const override { return u"_TTableGLBankTransactionKeySetup"; }
};

class TTableGLBankTransMapping : public TBoundTable<GLBankTransMappingObject> {
 public:
  TTableGLBankTransMapping() : TBoundTable(u"COMPANY", IDTABLEGLBANKTRANSMAPPING) {}

 protected:
  String ClassName() const override { return u"_TTableGLBankTransMapping"; }
};

}  // namespace brennic
