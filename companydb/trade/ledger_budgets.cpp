// The budget of a selection of ledger accounts in a selection of periods over a run of months.
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/trade/ledger_scan.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "tables/gl/ledger_balance_tables.h"

namespace brennic {
namespace {

// PERSISTENT: GLBUDGET index 1 begins with AccountNumber.
constexpr int32_t kBudgetsByAccountIndex = 1;

// The columns of the months from..to; to below from runs over the year's end.
std::vector<int> BudgetColumns(int32_t monthFrom, int32_t monthTo, bool opening) {
  // With 11..2 the columns are 11, 12, 1, 2, and with opening 0, 11, 12, 1, 2. Equal months give a
  // single column. Both months must lie in 1..12: nothing here clamps them, and the caller fetches
  // only columns 0 to 12.
  std::vector<int> columns;
  if (opening) columns.push_back(0);
  if (monthTo >= monthFrom) {
    for (int32_t month = monthFrom; month <= monthTo; ++month) columns.push_back(month);
  } else {
    for (int32_t month = monthFrom; month <= 12; ++month) columns.push_back(month);
    for (int32_t month = 1; month <= monthTo; ++month) columns.push_back(month);
  }
  return columns;
}

}  // namespace

double TvqDefaultDatabase::GlBudGet(const String& periods, int32_t monthFrom, int32_t monthTo,
                                    const String& accounts, const String& dims,
                                    TComboBox_DimensionType recordType,
                                    TComboBox_BudgetModel model, TComboBox_BudgetLevel level,
                                    bool openingSaldo) {
  // These lists are members shared with the balance methods, so loading them replaces the earlier
  // selection. They must be loaded before the scan below, which takes its account bounds from
  // them.
  fPeriodsList.SetSelection(periods, TSelectionValueType::vtString, false);
  fAccountList.SetSelection(accounts, TSelectionValueType::vtString, false);
  fDimList.SetSelection(dims, TSelectionValueType::vtString, false);
  auto& budgets = dynamic_cast<TTableGLBudget&>(tables::GLBudgeTable(*this));
  std::vector<String> fields = {u"BudgetModel", u"BudgetLevel", u"AccountNumber",
                                u"AccountPeriod", u"RecordType", u"Dim"};
  // The names have two digits, Budget00 to Budget12. All thirteen are fetched whichever months are
  // asked for, so each column chosen below is there to read.
  for (int month = 0; month <= 12; ++month) {
    fields.push_back(String(month < 10 ? u"Budget0" : u"Budget") + IntToStr(month));
  }
  // Every account between the selection's lowest and highest counts, selected or not.
  const TLedgerScan scan(budgets, kBudgetsByAccountIndex, fields,
                         {Variant::Str(fAccountList.FirstValue())},
                         {Variant::Str(fAccountList.LastValue())});
  const int32_t type = static_cast<int32_t>(recordType);
  // The three conditions must hold together, hence false for each. Model and level are checked
  // nowhere else, so dropping either filter would add up budgets of different models or levels.
  budgets.Filter(budgets.vqFieldByName(u"RecordType"), type, Eq, false);
  budgets.Filter(budgets.vqFieldByName(u"BudgetModel"), static_cast<int32_t>(model), Eq, false);
  budgets.Filter(budgets.vqFieldByName(u"BudgetLevel"), static_cast<int32_t>(level), Eq, false);
  budgets.SetFiltered(true);
  // The same columns are read from each counted row. A run over the year's end therefore takes 11,
  // 12, 1 and 2 from each selected period, and the opening column counts in each period too, not
  // just in the first.
  const std::vector<int> columns = BudgetColumns(monthFrom, monthTo, openingSaldo);
  double result = 0;
  for (budgets.First(); !budgets.Eof(); budgets.Next()) {
    if (!fPeriodsList.Valid(budgets.vqFieldByName(u"AccountPeriod")->GetAsString())) continue;
    if (budgets.vqFieldByName(u"RecordType")->GetAsInteger() != type) continue;
    // Dimensions matter only for record types 1 to 3; for other types the dims text has no effect.
    if (type >= 1 && type <= 3 && !fDimList.Valid(budgets.vqFieldByName(u"Dim")->GetAsString())) {
      continue;
    }
    for (int column : columns) result += budgets.getBudget(column);
  }
  return result;
}

}  // namespace brennic
