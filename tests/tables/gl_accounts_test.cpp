// The chart of accounts: an account's checks in their order, the fields each switch and
// country hides, the delete with its budget rows, mappings and department links, and the
// monthly balances a posting adds to.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/ledger_balance_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {


// PERSISTENT: control numbers of the switches the accounts read.
constexpr int32_t kOracleLink = 25979, kSubNames = 16395, kProjectInfo = 103;

// Exercises the chart of accounts together with the tables that hang on it: budget rows, mappings,
// department links and monthly balances. The fixture writes supporting rows by table id and sets
// control numbers, which decide both what an account's validation demands and which fields are
// visible. The tests then validate, delete or post through the table classes and read the outcome
// back, often through a freshly made table.
class GLAccounts : public PlannedTablesTest {
 protected:
  GLAccounts()
      : PlannedTablesTest({u"GLACCNTS", u"GEDEFREC", u"GLTRANS", u"GEPERIOD", u"GLBUDGET",
                           u"GLACCMAP", u"GLDIMACC", u"GLABAL", u"GEDIM1", u"GEDIM2", u"DOFUNDS",
                           u"GETAX", u"GEREFR", u"GECTRLN", u"GECTRLS", u"USERS", u"USERCOMP",
                           u"CURHEADS"}) {}

  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // Makes a new table object for each count, so the answer does not depend on the cursor or state
  // of the table a test is working with.
  int32_t Count(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRecordCount();
  }
  // An empty list writes no number, so the settings from an earlier call stay in force. The stored
  // values are cleared after the last write and not between the writes.
  void Switch(std::initializer_list<std::pair<int32_t, int32_t>> numbers) {
    for (const auto& [number, value] : numbers) database->SetGeCtrlNumber(number, value);
    database->ClearStoreValue();
  }
};

TEST_F(GLAccounts, AnAccountIsCheckedRuleByRule) {
  // The cases below lean on these settings: with currencies on, a fixed currency must have its
  // code, and with the third dimension off its posting rule is not checked, so even a 4 passes.
  Switch({{kGeDim1, 1}, {kGeDim2, 1}, {kGeDim3, 0}, {kCurrencies, 1}});
  // S and D1 are the only VAT code and department on file. X and D9 are therefore unknown, and so
  // are project P9 and reference R9, as no row is added for either.
  AddRaw(IDTABLEGETAXCODES, {{u"Number", u"S"}});
  AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
  auto accounts = Open<TTableGLAccount>();
  accounts->Insert();
  Fill(*accounts, {{u"Number", u"1000"}});
  accounts->ValidatePost();
  // Storing the account unchanged is no duplicate.
  accounts->Edit();
  ExpectRefusal(*accounts, u"");
  accounts->Cancel();
  // A refused case carries one fault on an otherwise acceptable new account. The posting rules
  // decide how a dimension is treated: rule 3 lets the unknown project P9 through while rule 1
  // looks it up and refuses it. A department is required under rule 1, a project or a reference
  // under rule 2. Limits are tried with the first value past them, such as 12 for a sub-group that
  // ends at 11.
  const struct {
    const char* name;
    TypedFieldValues values;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {"complete", {{u"Number", u"2000"}, {u"TaxCode", u"S"}, {u"Dim1", u"D1"}}, u""},
      {"a blank number", {{u"Number", u"   "}}, u"Slá verður inn bókhaldslykil."},
      {"a number in use", {{u"Number", u"1000"}}, u"Bókhaldslykillinn 1000 er til"},
      {"a group above 1", {{u"Number", u"2000"}, {u"Group", u"2"}}, u"flokkurinn er rangur"},
      // Only the low byte counts: 256 reads as 0, 258 as 2.
      {"a group of low byte 0", {{u"Number", u"2000"}, {u"Group", u"256"}}, u""},
      {"a group of low byte 2",
       {{u"Number", u"2000"}, {u"Group", u"258"}},
       u"flokkurinn er rangur"},
      {"an account type above 1",
       {{u"Number", u"2000"}, {u"AccountType", u"2"}},
       u"tegundin er röng."},
      {"an unknown VAT code",
       {{u"Number", u"2000"}, {u"TaxCode", u"X"}},
       u"VSK flokkurinn X er ekki til."},
      {"an unknown counter account",
       {{u"Number", u"2000"}, {u"ReverseAccount", u"9999"}},
       u"Mótlykillinn 9999 er ekki til."},
      {"an unknown closing account",
       {{u"Number", u"2000"}, {u"OpeningAccount", u"9999"}},
       u"Áramótasaldólykillinn 9999 er ekki til."},
      {"a debit/credit proposal above 2",
       {{u"Number", u"2000"}, {u"DebCredProposal", u"3"}},
       u"debet/kredit kódinn er rangur."},
      {"a fixed currency without its code",
       {{u"Number", u"2000"}, {u"CurrencyFixed", u"True"}},
       u"Þegar valið er að nota fastan gjaldmiðil verður að skrá gjaldmiðil."},
      {"a department rule above 1",
       {{u"Number", u"2000"}, {u"Dim1AllowPosting", u"2"}},
       u"fyrir deild er rangt"},
      {"a project rule above 3",
       {{u"Number", u"2000"}, {u"Dim2AllowPosting", u"4"}},
       u"fyrir verkefni er rangt."},
      {"a sub-project rule while sub-projects are off",
       {{u"Number", u"2000"}, {u"Dim3AllowPosting", u"4"}},
       u""},
      {"a reference rule above 6",
       {{u"Number", u"2000"}, {u"RefAllowPosting", u"7"}},
       u"fyrir tilvísun er rangt."},
      {"an unknown department",
       {{u"Number", u"2000"}, {u"Dim1", u"D9"}},
       u"Deildin D9 er ekki til."},
      {"an unknown project that may not be entered",
       {{u"Number", u"2000"}, {u"Dim2", u"P9"}, {u"Dim2AllowPosting", u"3"}},
       u""},
      {"an unknown project from the table",
       {{u"Number", u"2000"}, {u"Dim2", u"P9"}, {u"Dim2AllowPosting", u"1"}},
       u"Verkefnið P9 er ekki til."},
      {"an unknown reference to check",
       {{u"Number", u"2000"}, {u"Reference", u"R9"}, {u"RefAllowPosting", u"1"}},
       u"Tilvísun R9 er ekki til."},
      {"a required department missing",
       {{u"Number", u"2000"}, {u"Dim1AllowPosting", u"1"}},
       u"Deild verður að slá inn, því deild er skilyrt."},
      {"a required project missing",
       {{u"Number", u"2000"}, {u"Dim2AllowPosting", u"2"}},
       u"Verkefni verður að slá inn, því verkefni er skilyrt."},
      {"a required reference missing",
       {{u"Number", u"2000"}, {u"RefAllowPosting", u"2"}},
       u"Tilvísun verður að slá inn, því tilvísun er skilyrt."},
      {"a sub-group above 11",
       {{u"Number", u"2000"}, {u"SubGroup", u"12"}},
       u"Undirflokkurinn 12 er rangur."},
      {"a negative line space",
       {{u"Number", u"2000"}, {u"LineSpaceOnBS", u"-1"}},
       u"Línubil í ársreikningi má ekki vera negatíft."},
      {"a negative margin of the breakdown",
       {{u"Number", u"2000"}, {u"LeftMarginOnBD", u"-1"}},
       u"Vinstri spássía í sundurliðun má ekki vera negatíf."},
      {"a total type above 1",
       {{u"Number", u"2000"}, {u"BDSumType", u"2"}},
       u"í sundurliðun er röng."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    accounts->Insert();
    Fill(*accounts, c.values);
    ExpectRefusal(*accounts, c.refusal);
    // Nothing is posted, so number 2000 stays free for the next case and 1000 remains the only
    // number in use.
    accounts->Cancel();
  }
  // Several failures point at the first failing field.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  accounts->Insert();
  // Two faults in one row, with the sub-group filled in before the group. The focus still lands on
  // Group, so the order of the checks decides and not the order of entry.
  Fill(*accounts, {{u"Number", u"2000"}, {u"SubGroup", u"12"}, {u"Group", u"5"}});
  String focus;
  // Each call overwrites the name, so the test sees the field of the last call. The handler writes
  // to a local variable and must not outlive it.
  accounts->OnThrowValidateMessage = [&](TvqTable&, const String&, TvqField* field) {
    focus = field->FieldName();
  };
  accounts->Validate(nullptr);
  EXPECT_EQ(focus, u"Group");
  // Taken off again so that the next validation runs without the handler.
  accounts->OnThrowValidateMessage = nullptr;
  accounts->Cancel();
  // With currencies off a fixed currency needs no code.
  Switch({{kCurrencies, 0}});
  // The table was opened while currencies were on, yet it accepts the row now. The switch is thus
  // consulted when validating, not fixed when the table is opened.
  accounts->Insert();
  Fill(*accounts, {{u"Number", u"2000"}, {u"CurrencyFixed", u"True"}});
  ExpectRefusal(*accounts, u"");
  accounts->Cancel();
}

TEST_F(GLAccounts, ANewAccountTakesItsDefaults) {
  auto accounts = Open<TTableGLAccount>();
  // The defaults are there as soon as the row is inserted; nothing is filled in, validated or
  // posted before they are read.
  accounts->Insert();
  const GLAccountObject& row = *accounts->Obj();
  EXPECT_FALSE(row.CurrencyFixed()->GetAsBoolean());
  EXPECT_TRUE(row.CurrencyAdjusted()->GetAsBoolean());
  EXPECT_TRUE(row.OnBalanceDetail()->GetAsBoolean());
  EXPECT_EQ(row.LeftMarginOnBD()->GetAsInteger(), 4);
  EXPECT_EQ(row.SubGroup()->GetAsInteger(), 1);
  accounts->Cancel();
}

TEST_F(GLAccounts, EachSwitchAndCountryHidesItsFields) {
  // The first two cases turn the same switches off and on within one country. The fields still
  // hidden with everything on, such as QuantityUnitCode, therefore depend on something other than
  // those switches. The last three change the country and list fields that differ by country:
  // Denmark hides RSKCode but shows TaxCode, while the USA hides both.
  const struct {
    const char* name;
    std::initializer_list<std::pair<int32_t, int32_t>> switches;
    const char16_t* country;
    std::vector<const char16_t*> hidden, shown;
  } cases[] = {
      {"everything off in Iceland",
       {{kGeDim1, 0},
        {kGeDim2, 0},
        {kGeDim3, 0},
        {kCurrencies, 0},
        {kOracleLink, 0},
        {kSubNames, 0},
        {kProjectInfo, 0}},
       u"IS",
       {u"Dim1",
        u"Dim1AllowPosting",
        u"Dim2",
        u"Dim2AllowPosting",
        u"Dim3",
        u"Dim3AllowPosting",
        u"UseCurrency",
        u"CurrencyFixed",
        u"CurrencyCode",
        u"CurrencyAdjusted",
        u"UseOrriLink",
        u"AccountSymbol",
        u"OrriAccount",
        u"SubName",
        u"TxtBSSubName",
        u"TxtBDSubName",
        u"PjProjectConnected",
        u"PjItemCode",
        u"PjPhaseId",
        u"PjTaskId",
        u"QuantityUnitCode",
        u"RSK408Code",
        u"GLJournalVATChanges",
        u"GLSveitGFSCode"},
       {u"RSKCode", u"TaxCode"}},
      {"everything on in Iceland",
       {{kGeDim1, 1},
        {kGeDim2, 1},
        {kGeDim3, 1},
        {kCurrencies, 1},
        {kOracleLink, 1},
        {kSubNames, 1},
        {kProjectInfo, 1}},
       u"IS",
       {u"QuantityUnitCode", u"RSK408Code", u"GLJournalVATChanges"},
       {u"Dim1", u"Dim2AllowPosting", u"Dim3", u"CurrencyCode", u"OrriAccount", u"SubName",
        u"PjTaskId", u"RSKCode", u"TaxCode"}},
      {"an oracle link switch other than 1", {{kOracleLink, 2}}, u"IS", {u"UseOrriLink"}, {}},
      {"Sweden", {}, u"SE", {}, {u"RSKCode", u"GLJournalVATChanges", u"TaxCode"}},
      {"Denmark", {}, u"DK", {u"RSKCode"}, {u"GLJournalVATChanges", u"TaxCode"}},
      {"the USA", {}, u"US", {u"RSKCode", u"GLJournalVATChanges", u"TaxCode"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Country and switches are both in place before the table is opened, so it finds them however
    // early it reads them. The country holds for one round of the loop.
    test_support::ScopedCountry country(c.country);
    // The cases for Sweden, Denmark and the USA pass no switches and run with what came before:
    // the dimensions still on and the oracle link at 2.
    Switch(c.switches);
    auto accounts = Open<TTableGLAccount>();
    for (const char16_t* field : c.hidden) {
      EXPECT_FALSE(accounts->vqFieldByName(field)->VisibleSystemState()) << ToUtf8(field);
    }
    for (const char16_t* field : c.shown) {
      EXPECT_TRUE(accounts->vqFieldByName(field)->VisibleSystemState()) << ToUtf8(field);
    }
  }
}

// Refuses the delete of the second department link it is asked about.
int linkDeleteChecks = 0;
// Stands in for the link table so that a delete fails partway. The count lives outside the class
// because the registry makes its objects through a function without captures, and the count has to
// carry on from one object to the next.
class RefusingDimAccount : public TTableGLDimAccount {
 public:
  bool CanDelete(String& errorText) override {
    // The first call counts to 1 and agrees; the second counts to 2 and refuses, as does every
    // later call until the count is reset.
    if (++linkDeleteChecks < 2) return true;
    errorText = u"injected";
    return false;
  }
};

TEST_F(GLAccounts, AnAccountGoesWithItsBudgetMappingAndLinksOrNotAtAll) {
  AddRaw(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", u"2024"}});
  auto accounts = Open<TTableGLAccount>();
  for (const char16_t* number : {u"1000", u"2000", u"3000"}) {
    accounts->Insert();
    Fill(*accounts, {{u"Number", number}});
    accounts->Post();
  }
  AddRaw(IDTABLEGLTRANSACTIONS, {{u"PeriodId", u"2024"}, {u"Account", u"2000"}});
  AddRaw(IDTABLEGLBUDGET, {{u"AccountNumber", u"3000"}, {u"AccountPeriod", u"2024"}});
  // With this index a key of the account number alone finds the account.
  accounts->SetIndexNumber(1);
  // Account 1000 has nothing attached yet, 2000 has a transaction and 3000 a budget row. CanDelete
  // is merely asked here, so all three accounts are still there afterwards.
  const struct {
    const char16_t* number;
    const char16_t* refusal;
  } deletes[] = {{u"1000", u""},
                 {u"2000", u"Bókhaldslykill á sér hreyfingar og því má ekki fella hann!"},
                 {u"3000", u"Bókhaldslykill er tengdur fjárhagsáætlun og því má ekki fella hann!"}};
  for (const auto& d : deletes) {
    SCOPED_TRACE(ToUtf8(d.number));
    ASSERT_TRUE(accounts->Findkey({Variant::Str(d.number)}));
    String text;
    // An empty refusal means the delete is allowed, so the answer and the text are checked against
    // the same entry.
    EXPECT_EQ(accounts->CanDelete(text), *d.refusal == 0);
    EXPECT_EQ(text, d.refusal);
  }

  // Account 1000 with a budget row of its own (the delete itself asks no can-delete), two
  // mappings and two links: a refusal of the second link keeps every row.
  AddRaw(IDTABLEGLBUDGET, {{u"AccountNumber", u"1000"}, {u"AccountPeriod", u"2024"}});
  for (const char16_t* foreign : {u"F1", u"F2"}) {
    AddRaw(IDTABLEGLACCOUNTMAPPING,
           {{u"VQAccountNumber", u"1000"}, {u"ForeignAccountNumber", foreign}});
  }
  for (const char16_t* dim : {u"D1", u"D2"}) {
    AddRaw(IDTABLEGLDIMACCOUNT, {{u"Dim", dim}, {u"AccountNumber", u"1000"}});
  }
  // A copy of the entry, not a pointer to it, because the next statement registers another class
  // under the same id and the old one has to be put back later.
  const TableClassInfo original = *FindTableClassById(IDTABLEGLDIMACCOUNT);
  RegisterTableClass({u"_TTableGLDimAccount", IDTABLEGLDIMACCOUNT,
                      [] { return static_cast<TvqTable*>(new RefusingDimAccount); }});
  linkDeleteChecks = 0;
  ASSERT_TRUE(accounts->Findkey({Variant::Str(u"1000")}));
  // The text set by the refusing CanDelete comes out as the message of the exception raised by
  // Delete.
  EXPECT_EQ(RaisedMessage([&] { accounts->Delete(); }), u"injected");
  // Put back before the second delete. With the count already at 2, the refusing class would turn
  // down even the first link.
  RegisterTableClass(original);
  // Two budget rows are the one of account 3000 and the one of 1000. The links are still two
  // although the first had been agreed to.
  EXPECT_EQ(Count(IDTABLEGLBUDGET), 2);
  EXPECT_EQ(Count(IDTABLEGLACCOUNTMAPPING), 2);
  EXPECT_EQ(Count(IDTABLEGLDIMACCOUNT), 2);
  EXPECT_EQ(Count(IDTABLEGLCHARTOFACCOUNTS), 3);

  // The table has just been through a failed delete, so it is refreshed and the account looked up
  // anew before the second attempt.
  accounts->Refresh();
  ASSERT_TRUE(accounts->Findkey({Variant::Str(u"1000")}));
  accounts->Delete();
  // The budget row left is that of account 3000, so the delete took just the rows of its own
  // account.
  EXPECT_EQ(Count(IDTABLEGLBUDGET), 1);
  EXPECT_EQ(Count(IDTABLEGLACCOUNTMAPPING), 0);
  EXPECT_EQ(Count(IDTABLEGLDIMACCOUNT), 0);
  EXPECT_EQ(Count(IDTABLEGLCHARTOFACCOUNTS), 2);
}

TEST_F(GLAccounts, ALinkNamesItsDepartmentAndAccount) {
  AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}, {u"Name", u"Sala"}});
  AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"1000"}, {u"Name", u"Sjóður"}});
  AddRaw(IDTABLEGLDIMACCOUNT, {{u"Dim", u"D1"}, {u"AccountNumber", u"1000"}});
  auto links = Open<TTableGLDimAccount>();
  TvqField* dimName = links->vqFieldByName(u"DimName", true);
  TvqField* accountName = links->vqFieldByName(u"AccountName", true);
  // Filled only while in use.
  links->First();
  EXPECT_EQ(dimName->GetAsString(), u"");
  dimName->SetActive(true);
  accountName->SetActive(true);
  // The row is fetched again once both fields are in use, so the names compared come from a read
  // made with them active.
  links->First();
  EXPECT_EQ(dimName->GetAsString(), u"Sala");
  EXPECT_EQ(accountName->GetAsString(), u"Sjóður");
  EXPECT_EQ(dimName->DisplayLabel(), u"Nafn deildar");
}

TEST_F(GLAccounts, APostingAddsToItsPeriodsColumn) {
  // A credit arrives as a negative amount and is stored positive: -250 in month 4 gives 250 in
  // Credit04. Line code 3 sends the amount to column 00 whatever the month, so -80 in month 7
  // lands in Credit00 and not in Credit07.
  const struct {
    const char* name;
    int32_t lineCode, debCred;
    double amount;
    int month;
    const char16_t* column;  // empty: no row at all
    double value;
  } cases[] = {
      {"too small to count", 0, 0, 0.00005, 4, u"", 0},
      {"a credit", 0, 1, -250, 4, u"Credit04", 250},
      {"a debit", 0, 0, 120, 12, u"Debet12", 120},
      {"an opening credit", 3, 1, -80, 7, u"Credit00", 80},
      {"an opening debit", 3, 0, 90, 11, u"Debet00", 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto balances = Open<TTableGLAccBalance>();
    for (int twice = 0; twice < 2; ++twice) {
      // Two equal postings must share one row, so the debit of 120 ends at 240 in Debet12. An
      // amount of 0.00005 leaves no row even when it comes twice.
      balances->UpdateBalance(u"2024", u"1000", c.lineCode, c.debCred, c.amount, c.month, u"D1", 2);
    }
    auto stored = database->Factory(IDTABLEGLACCOUNTBALANCE, u"COMPANY");
    if (*c.column == 0) {
      EXPECT_EQ(stored->GetRecordCount(), 0);
      continue;
    }
    // One row, made at the first posting and added to at the second.
    ASSERT_EQ(stored->GetRecordCount(), 1);
    stored->First();
    EXPECT_EQ(stored->vqFieldByName(u"AccountPeriod")->GetAsString(), u"2024");
    EXPECT_EQ(stored->vqFieldByName(u"RecordType")->GetAsInteger(), 2);
    EXPECT_EQ(stored->vqFieldByName(u"Dim")->GetAsString(), u"D1");
    EXPECT_DOUBLE_EQ(stored->vqFieldByName(c.column)->GetAsFloat(), 2 * c.value);
    // Empties the table for the next case, which uses the same period, account and department and
    // would otherwise add to this row.
    stored->Delete();
  }
  // The columns are 0 to 12.
  auto balances = Open<TTableGLAccBalance>();
  // The values just outside both ends. Another kind of exception is not caught here and fails the
  // test.
  for (int column : {-1, 13}) {
    try {
      balances->GetCredit(column);
      ADD_FAILURE() << column;
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), 10013);
    }
  }
}

}  // namespace
}  // namespace brennic::test
