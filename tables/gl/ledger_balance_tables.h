// The ledger's monthly balances (GLABAL) and budgets (GLBUDGET). A row holds column 0, the
// opening balance or budget, and columns 1 to 12, the calendar months of its period; a column
// outside 0 to 12 raises the list index error.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TTableGLAccBalance : public TBoundTable<GLAccBalanceObject> {
 public:
  TTableGLAccBalance() : TBoundTable(u"COMPANY", IDTABLEGLACCOUNTBALANCE) {}
  // Debet00 .. Debet12 and Credit00 .. Credit12 of the current row.
  double GetDebet(int month) const;
  double GetCredit(int month) const;

 protected:
  String ClassName() const override { return u"_TTableGLAccBalance"; }
};

class TTableGLBudget : public TBoundTable<GLBudgetObject> {
 public:
  TTableGLBudget() : TBoundTable(u"COMPANY", IDTABLEGLBUDGET) {}
  // Budget00 .. Budget12 of the current row.
  double getBudget(int month) const;

 protected:
  String ClassName() const override { return u"_TTableGLBudget"; }
};

}  // namespace brennic
