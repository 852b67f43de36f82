// The general-ledger transactions (GLTRANS): one row per posting, the rows that balances, reports
// and voucher checks are read from. Storing or deleting a row keeps the account-balance table
// (GLABAL) in step, in the same transaction as the row.
//   gl_transactions.cpp          construction, field set-up, open, calculated fields
//   gl_transaction_balances.cpp  the post and delete with their balance maintenance
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGLAccBalance;

// Code and DebCred as numbers; the files of some releases keep them as text, blank for 0.
int32_t GlTransFlag(const TvqField& field);

// The fields the class adds; null until the fields are built.
struct GlTransAddedFields {
  TvqField *AccountName = nullptr, *Dim1Name = nullptr, *Dim2Name = nullptr, *Dim3Name = nullptr,
           *ReferenceDescription = nullptr, *AccountGroup = nullptr, *AccountType = nullptr,
           *AccountSubGroup = nullptr, *DebetAmount = nullptr, *CreditAmount = nullptr,
           *IncomeAmount = nullptr, *ExpenditureAmount = nullptr, *Malafl = nullptr,
           *MalaflName = nullptr, *Stofnun = nullptr, *StofnunName = nullptr, *GFSCode = nullptr,
           *GFSCodeName = nullptr;
};

class TTableGlTGrans : public TBoundTable<GLTransObject> {
 public:
  TTableGlTGrans();
  ~TTableGlTGrans() override;
  const GlTransAddedFields& Added() const { return fAdded; }

 protected:
  String ClassName() const override { return u"_TTableGlTGrans"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  void InternalOpen() override;
  // The row and its balance change in one transaction.
  void InternalPost() override;
  // The balances, the row's export rows and the row, in one transaction.
  void InternalDelete() override;

 private:
  TTableGLAccBalance& Balances();
  void MaintainBalances(bool removing);
  void CalcAccountFields();
  void CalcMunicipalFields();

  GlTransAddedFields fAdded;
  TTableGLAccBalance* fBalances = nullptr;
};

}  // namespace brennic
