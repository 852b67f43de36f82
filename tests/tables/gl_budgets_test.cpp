// The ledger budgets: quarters, halves and year in the default period's fiscal order, the
// account's name and sub-group, the month columns, and a budget row's checks.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "db/database_error.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {


// Checks how a budget row with thirteen amount columns is summed into quarters, halves and a year,
// and what makes such a row acceptable. The order of the months comes from the default period of
// the user, kept in the system store, while the amounts sit in the company store. The fixture
// therefore fills both before a test opens the budget table and reads the computed fields. The
// second test validates candidate rows against a few accounts, a period and a department.
class GLBudgets : public PlannedTablesTest {
 protected:
  GLBudgets()
      : PlannedTablesTest({u"GLBUDGET", u"GLACCNTS", u"GEPERIOD", u"USERCOMP", u"GEDIM1", u"GEDIM2",
                           u"DOFUNDS", u"GECTRLN", u"GECTRLS", u"USERS"}) {}

  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  void AddPeriod(const String& id, const String& from, const String& to) {
    AddRaw(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", id}, {u"FromDate", from}, {u"ToDate", to}});
  }
  // The default period belongs to a user and company pair, so the row must name both. It goes to
  // the system store, unlike the other rows of this fixture.
  void SetDefaultPeriod(const String& id) {
    auto users = database->Factory(IDTABLEUSERCOMPANY, u"SYSTEM");
    users->Insert();
    Fill(*users, {{u"UserId", u"Admin"}, {u"Company", u"ALFA"}, {u"DefaultAccountPeriod", id}});
    users->Post();
  }
  // A row with Budget00 100 and Budget01 .. Budget12 1, 2, .. 12 times ten.
  void AddBudgetRow() {
    auto table = database->Factory(IDTABLEGLBUDGET, u"COMPANY");
    table->Insert();
    Fill(*table, {{u"AccountNumber", u"1000"}, {u"AccountPeriod", u"2024"}, {u"Budget00", u"100"}});
    for (int month = 1; month <= 12; ++month) {
      const String number = IntToStr(month);
      // Column names have two digits: month 9 gives Budget09 and month 10 gives Budget10.
      table->vqFieldByName(u"Budget" + (month < 10 ? u"0" + number : number))
          ->SetAsFloat(10.0 * month);
    }
    table->Post();
  }
  // The order of these names is the order of the totals in the test's cases: four quarters, two
  // halves, the year.
  std::vector<double> Totals(TTableGLBudget& budgets) {
    std::vector<double> totals;
    for (const char16_t* name :
         {u"Quarter1", u"Quarter2", u"Quarter3", u"Quarter4", u"Month1_6", u"Month7_12", u"Year"}) {
      totals.push_back(budgets.vqFieldByName(name, true)->GetAsFloat());
    }
    return totals;
  }
};

TEST_F(GLBudgets, TheTotalsFollowTheDefaultPeriodsFiscalYear) {
  // With a year from July to June the first quarter is July to September, 70 + 80 + 90 = 240, and
  // January to March moves to the third, 10 + 20 + 30 = 60. The first half is 240 + 330 = 570. The
  // year is 780 in every case, so the 100 in Budget00 is not part of it. The budget row itself
  // stays in period 2024 throughout, so the default period sets the order and not the row's own.
  const struct {
    const char* name;
    const char16_t* period;
    const char16_t *from, *to;  // the default period; empty: none
    std::vector<double> totals;
  } cases[] = {
      {"July to June", u"2425", u"01.07.2024", u"30.06.2025", {240, 330, 60, 150, 570, 210, 780}},
      {"the calendar year",
       u"2024",
       u"01.01.2024",
       u"31.12.2024",
       {60, 150, 240, 330, 210, 570, 780}},
      {"no default period", u"", u"", u"", {60, 150, 240, 330, 210, 570, 780}},
  };
  AddRaw(IDTABLEGLCHARTOFACCOUNTS,
         {{u"Number", u"1000"}, {u"Name", u"Sjóður"}, {u"SubGroup", u"4"}});
  AddBudgetRow();
  InstallVocabulary();
  String subGroup;
  EnumValueText(3, 4, false, subGroup, true);
  // The expected label is built from this text. Were it empty, the comparison further down would
  // prove only the number and the dash.
  ASSERT_NE(subGroup, u"");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto users = database->Factory(IDTABLEUSERCOMPANY, u"SYSTEM");
    // Removes the default period of the case before; without this the last case would still find
    // one. First is called each time round to stand on a row before deleting.
    while (users->GetRecordCount() > 0) {
      users->First();
      users->Delete();
    }
    if (*c.from != 0) {
      AddPeriod(c.period, c.from, c.to);
      SetDefaultPeriod(c.period);
    }
    // Opened after the default period is in place and made anew for each case, so no totals carry
    // over.
    auto budgets = Open<TTableGLBudget>();
    budgets->First();
    EXPECT_EQ(Totals(*budgets), c.totals);
    EXPECT_EQ(budgets->vqFieldByName(u"GlAccountName", true)->GetAsString(), u"Sjóður");
    EXPECT_EQ(budgets->vqFieldByName(u"GlAccountSubGroup", true)->GetAsString(),
              u"4 - " + subGroup);
    EXPECT_EQ(budgets->getBudget(0), 100);
    // Column 12 holds 12 times ten; 13 is the first number past the last column.
    EXPECT_EQ(budgets->getBudget(12), 120);
    try {
      budgets->getBudget(13);
      ADD_FAILURE() << "no error";
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), 10013);
    }
  }
}

TEST_F(GLBudgets, ABudgetRowIsChecked) {
  AddPeriod(u"2024", u"01.01.2024", u"31.12.2024");
  // Type 0 is a posting account and type 1 a sum account. The budget level has to match: level 1
  // goes with 1000 and level 0 does not, while 1999 is refused at level 1.
  AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"1000"}, {u"AccountType", u"0"}});
  AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"1999"}, {u"AccountType", u"1"}});
  AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
  // A complete row that passes as it stands. It is the first case below and later the stored row
  // whose account is changed.
  const TypedFieldValues posting = {
      {u"AccountNumber", u"1000"}, {u"AccountPeriod", u"2024"}, {u"BudgetLevel", u"1"}};
  auto budgets = Open<TTableGLBudget>();
  // The record type says what Dim refers to: 1 a department, 2 a project. D1 without a type is
  // refused, type 1 without a department as well, and D9 and P9 because neither is on file.
  const struct {
    const char* name;
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {"a posting-account budget", posting, u""},
      {"no account",
       {{u"AccountPeriod", u"2024"}, {u"BudgetLevel", u"1"}},
       u"Bókhaldslykill má ekki vera tómur"},
      {"no period",
       {{u"AccountNumber", u"1000"}, {u"BudgetLevel", u"1"}},
       u"Bókhaldstímabil verður að vera valið"},
      {"an unknown period",
       {{u"AccountNumber", u"1000"}, {u"AccountPeriod", u"2023"}, {u"BudgetLevel", u"1"}},
       u"Bókhaldstímabil er ekki til"},
      {"a sum-account budget on a posting account",
       {{u"AccountNumber", u"1000"}, {u"AccountPeriod", u"2024"}, {u"BudgetLevel", u"0"}},
       u"Áætlunin er á samtölulykla en bókhalslykill 1000 er bókunarlykill"},
      {"a posting-account budget on a sum account",
       {{u"AccountNumber", u"1999"}, {u"AccountPeriod", u"2024"}, {u"BudgetLevel", u"1"}},
       u"Áætlunin er á bókunarlykla en bókhalslykill 1999 er samtölulykill"},
      {"an unknown account",
       {{u"AccountNumber", u"9999"}, {u"AccountPeriod", u"2024"}, {u"BudgetLevel", u"1"}},
       u"Valinn bókhaldslykill 9999 finnst ekki í bókhaldslyklaskrá"},
      {"a dimension without its type",
       {{u"AccountNumber", u"1000"},
        {u"AccountPeriod", u"2024"},
        {u"BudgetLevel", u"1"},
        {u"Dim", u"D1"}},
       u"Vantar að velja vídd fyrir D1."},
      {"a department budget without its department",
       {{u"AccountNumber", u"1000"},
        {u"AccountPeriod", u"2024"},
        {u"BudgetLevel", u"1"},
        {u"RecordType", u"1"}},
       u"Vantar að velja deild fyrir áætlun"},
      {"an unknown department",
       {{u"AccountNumber", u"1000"},
        {u"AccountPeriod", u"2024"},
        {u"BudgetLevel", u"1"},
        {u"RecordType", u"1"},
        {u"Dim", u"D9"}},
       u"Valin deild D9 finnst ekki í deildaskrá"},
      {"a department budget",
       {{u"AccountNumber", u"1000"},
        {u"AccountPeriod", u"2024"},
        {u"BudgetLevel", u"1"},
        {u"RecordType", u"1"},
        {u"Dim", u"D1"}},
       u""},
      {"an unknown project",
       {{u"AccountNumber", u"1000"},
        {u"AccountPeriod", u"2024"},
        {u"BudgetLevel", u"1"},
        {u"RecordType", u"2"},
        {u"Dim", u"P9"}},
       u"Valið verkefni P9 finnst ekki í verkefnaskrá"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    budgets->Insert();
    Fill(*budgets, c.values);
    ExpectRefusal(*budgets, c.refusal);
    budgets->Cancel();
  }
  // The type of a row's dimension sets where Dim is picked from.
  budgets->Insert();
  // Setting the type is enough to switch the table Dim is picked from; no validation or post comes
  // between.
  budgets->Obj()->RecordType()->SetAsInteger(2);
  EXPECT_EQ(budgets->Obj()->Dim()->Viewid, IDTABLEGEDIMENSION2);
  budgets->Cancel();
  // A stored row keeps its account.
  budgets->Insert();
  Fill(*budgets, posting);
  budgets->ValidatePost();
  budgets->Edit();
  // Account 1999 exists but is a sum account, which does not fit the row's level 1. The refusal
  // nevertheless speaks of the changed account and not of the level.
  budgets->Obj()->AccountNumber()->SetAsString(u"1999");
  ExpectRefusal(*budgets, u"Hér má ekki breyta bókhaldslykli.");
  budgets->Cancel();
}

}  // namespace
}  // namespace brennic::test
