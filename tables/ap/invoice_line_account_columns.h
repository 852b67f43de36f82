// The eight account columns that purchase invoice lines and request lines show: the account's
// name, group, type and sub-group, the debit and credit split of the amount, and the income
// and expenditure amounts by the account's sub-group.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TInvoiceLineAccountColumns {
 public:
  // Adds the eight calculated fields to line (from its DoCreateCalcFields).
  static void CreateFields(TvqTable& line);
  // Finds the fields once they are built (from the line's DoCreateFields).
  void Bind(TvqTable& line);
  // Fills the active columns from line's Account and Amount; the account columns only when the
  // account is a row of accounts (searched by Number on its index 1).
  void Calculate(TvqTable& line, TvqTable& accounts);

  TvqField *AccountName = nullptr, *AccountGroup = nullptr, *AccountType = nullptr,
           *AccountSubGroup = nullptr, *DebetAmount = nullptr, *CreditAmount = nullptr,
           *IncomeAmount = nullptr, *ExpenditureAmount = nullptr;
};

}  // namespace brennic
