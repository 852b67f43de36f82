// The ledger's monthly balances (GLABAL) and budgets (GLBUDGET). A row holds column 0, the
// opening balance or budget, and columns 1 to 12, the calendar months of its period; a column
// outside 0 to 12 raises error 10013.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TValidationMessages;

class TTableGLAccBalance : public TBoundTable<GLAccBalanceObject> {
 public:
  TTableGLAccBalance() : TBoundTable(u"COMPANY", IDTABLEGLACCOUNTBALANCE) {}
  // Debet00 .. Debet12 and Credit00 .. Credit12 of the current row.
  double GetDebet(int month) const;
  double GetCredit(int month) const;
  // Adds a posting to the row of (period, account, record type, dimension), made when missing:
  // a credit (debCred not 0) is taken off the Credit column, held positive, a debit added to
  // Debet; line code 3 (an opening entry) goes to column 0 whatever month says. An amount below
  // 0.0001 changes nothing.
  void UpdateBalance(const String& accountPeriod, const String& account, int32_t lineCode,
                     int32_t debCred, double amount, int month, const String& dim,
                     int32_t recordType);

 protected:
  String ClassName() const override { return u"_TTableGLAccBalance"; }
};

// The quarters, halves and year of a budget row follow the fiscal year of the user's default
// period as it was when the table opened (calendar months without one).
class TTableGLBudget : public TBoundTable<GLBudgetObject> {
 public:
  TTableGLBudget() : TBoundTable(u"COMPANY", IDTABLEGLBUDGET) {}
  // Budget00 .. Budget12 of the current row; another month raises error 10013.
  double getBudget(int month) const;
  void Validate(StringList* warningMessage) override;

 protected:
  String ClassName() const override { return u"_TTableGLBudget"; }
  void InternalOpen() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoAfterScroll() override;

 private:
  void SetDimLookup();
  void ValidateDim(TValidationMessages& messages);

  uint32_t fFromDate = 0;
  uint32_t fToDate = 0;
};

}  // namespace brennic
