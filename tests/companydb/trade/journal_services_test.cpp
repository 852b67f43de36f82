// The system journals, account and bank-account transactions, the main bank account, standard
// texts on payables lines and the dimensions of journal lines by line type.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/answers.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/gl/journal_head_table.h"

namespace brennic {
namespace {

using test::BoolText;
using test::kGeDim1;
using test::kGeDim2;
using test::Question;

// Asks the journal services about rows seeded by the fixture and compares their answers with
// expected text. The seeded rows form chains, such as customer to ledger code to department, so a
// line's dimension can be traced to the row it came from. The first test runs its questions in
// order, and the bank account questions add and change rows that later ones rely on. The second
// test fills unsaved payables lines from a standard text and checks which fields each line type
// lets it replace.
class JournalServices : public test::PlannedCompanyTest {
 protected:
  JournalServices()
      : PlannedCompanyTest({u"GLJHEAD", u"GLJTEXT", u"GLBTRANS", u"GLBNKACC", u"BANKS", u"BASELINE", u"GEPERIOD",
                            u"PRYEAR", u"GLTRANS", u"GLACCNTS", u"APILINE", u"APIHEAD", u"ARCUST",
                            u"ARLCODES", u"APVEND", u"APLCODES", u"PJJOB", u"PJLCODES",
                            u"FAASSETS", u"FALCODES", u"GLDIMACC", u"GEDIM1", u"USERS", u"GEDEFREC",
                            u"GEMEMO", u"CURHEADS", u"USERCOMP"}) {
    // Dimensions 1 and 2 are switched on here and dimension 3 is not, so it must come out empty
    // even where a row holds a value for it. The held values are cleared afterwards so that the
    // settings are read as stored.
    database->SetGeCtrlNumber(kGeDim1, 1);
    database->SetGeCtrlNumber(kGeDim2, 1);
    database->ClearStoreValue();
    // The only transaction lies in the last of the three periods, so a search that stopped at the
    // first or second one would miss it.
    for (const char16_t* period : {u"2022", u"2023", u"2024"}) {
      Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(period)}});
    }
    Add(IDTABLEGLTRANSACTIONS,
        {{u"PeriodId", Variant::Str(u"2024")}, {u"Account", Variant::Str(u"1000")}});
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"1000")},
                                   {u"Dim1", Variant::Str(u"GD1")},
                                   {u"Dim2", Variant::Str(u"GD2")}});
    // Account type 1 makes this a heading, which can't be posted to. Account 1000 sets no type and
    // can be.
    Add(IDTABLEGLCHARTOFACCOUNTS,
        {{u"Number", Variant::Str(u"1100")}, {u"AccountType", Variant::Integer(1)}});
    // Account 1200 has no dimension of its own. Its department has to come from the one linked to
    // it in the row below.
    Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"1200")}});
    Add(IDTABLEGLDIMACCOUNT, {{u"Dim", Variant::Str(u"LINKED")},
                              {u"AccountNumber", Variant::Str(u"1200")}});
    // TD3 is stored on purpose: dimension 3 is off, so the value must not reach the line.
    Add(IDTABLEGLJOURNALTEXT, {{u"Code", Variant::Str(u"T1")},
                               {u"Text", Variant::Str(u"Standard text")},
                               {u"Account", Variant::Str(u"7000")},
                               {u"Reference", Variant::Str(u"R1")},
                               {u"Dim1", Variant::Str(u"TD1")},
                               {u"Dim2", Variant::Str(u"TD2")},
                               {u"Dim3", Variant::Str(u"TD3")},
                               {u"StopOnEndOfText", Variant::Boolean(true)}});
    test::InsertRowInto(tables::ARCustomerTable(*database),
                        {{u"Number", Variant::Str(u"C1")}, {u"LedgerCode", Variant::Str(u"L1")}});
    Add(IDTABLEARLEDGERCODES,
        {{u"CustLedgerCode", Variant::Str(u"L1")}, {u"LedgerDim1", Variant::Str(u"CLD")}});
    // The vendor has its own dimension 2 but no dimension 1, so one answer comes from the vendor
    // row and the other from ledger code K1.
    test::InsertRowInto(tables::APVendorTable(*database),
                        {{u"Number", Variant::Str(u"V1")}, {u"LedgerCode", Variant::Str(u"K1")},
                         {u"Dim2", Variant::Str(u"VD2")}});
    Add(IDTABLEAPLEDGERCODES,
        {{u"VendorLedgerCode", Variant::Str(u"K1")}, {u"LedgerDim1", Variant::Str(u"VLD")}});
    Add(IDTABLEPJJOB, {{u"Number", Variant::Str(u"J1")}, {u"LedgerCode", Variant::Str(u"PL")}});
    Add(IDTABLEPJLEDGERCODES,
        {{u"PjJobLedgerCode", Variant::Str(u"PL")}, {u"CostDim1", Variant::Str(u"PCD")}});
    // The three assets cover the three outcomes: A1 takes FLD from its ledger code, A2 has its own
    // department AD, and A3 names a ledger code without a row and so gets nothing.
    Add(IDTABLEGLFAASSETS,
        {{u"Number", Variant::Str(u"A1")}, {u"AssetsLedgerCode", Variant::Str(u"FL")}});
    Add(IDTABLEGLFAASSETS, {{u"Number", Variant::Str(u"A2")}, {u"Dim1", Variant::Str(u"AD")}});
    Add(IDTABLEGLFAASSETS,
        {{u"Number", Variant::Str(u"A3")}, {u"AssetsLedgerCode", Variant::Str(u"NONE")}});
    Add(IDTABLEGLFALEDGERCODES,
        {{u"AssetsLedgerCode", Variant::Str(u"FL")}, {u"LedgerDim1", Variant::Str(u"FLD")}});
  }

  // Returns the id of the new row, which the bank account questions keep for comparison. The table
  // made for the insert is released when the statement ends.
  int32_t Add(int32_t tableId, test::FieldValues values) {
    return test::InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
};

TEST_F(JournalServices, JournalsAccountsBankAccountsAndLineDimensionsAnswerFromTheirTables) {
  TvqDefaultDatabase& db = *database;
  // The cast to a reference throws if the table is of another class, so a wrong type fails here
  // and not later through a bad pointer.
  auto& heads = dynamic_cast<TTableGLJournalHead&>(tables::GLJournalHeadTable(db));
  // Asks about a journal head that is never stored. The answer is taken while the new row is still
  // being edited, and Cancel then drops it, so no question leaves a journal behind. Code and
  // description must both match, in any letter case: "ss" with the capitals passes, but SS with
  // another description does not.
  auto system = [&](const String& code, const String& description) {
    heads.Insert();
    heads.Obj()->Code()->SetAsString(code);
    heads.Obj()->Description()->SetAsString(description);
    const bool answer = db.GLJournalIsSystemJournal(*heads.Obj());
    heads.Cancel();
    return BoolText(answer);
  };
  // The main account is fixed at 9999, which is not in the chart, so a dimension found must come
  // from the sub-account passed in or be the value already set.
  auto dim = [&](TComboBox_DimensionType d, const String& set, TComboBox_JournalLineType type,
                 const String& sub) {
    return db.HandleDimInGlJournal(d, set, type, u"9999", sub, -1);
  };
  using D = TComboBox_DimensionType;
  using T = TComboBox_JournalLineType;
  // Filled in by the questions that insert the accounts and read by later ones. The lambdas hold
  // references to them, so they must be declared before the table and outlive the loop.
  int32_t bank1 = 0, bank2 = 0;
  // The bank account questions form one story: none gives 0, a single unmarked account is taken as
  // the main one, two unmarked ones give 0 again, and marking the second makes it the answer. For
  // dimensions, a value already on the line wins, then the account's own, then the one of its
  // ledger code.
  const Question questions[] = {
      {"a system journal in other letter case", [&] { return system(u"ss", u"SAMANBURÐARSTÖÐUR"); },
       u"true"},
      {"the closing journal of assets", [&] { return system(u"LE", u"Lokafærslur eigna"); },
       u"true"},
      {"SS with another description", [&] { return system(u"SS", u"Opnunarstöður"); }, u"false"},
      {"a transaction in the third period only",
       [&] { return BoolText(db.GLAccountHasTransactions(u"1000")); }, u"true"},
      {"an account without transactions",
       [&] { return BoolText(db.GLAccountHasTransactions(u"1100")); }, u"false"},
      {"the range is given back",
       [&] { return BoolText(tables::GlTransTable(db).RangeStartActive()); }, u"false"},
      {"no bank account", [&] { return IntToStr(db.GLMainBankAccountId()); }, u"0"},
      {"one bank account, not marked main",
       [&] {
         bank1 = Add(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", Variant::Str(u"B1")}});
         return BoolText(db.GLMainBankAccountId() == bank1);
       },
       u"true"},
      {"two bank accounts, neither marked main",
       [&] {
         // A second account ends the rule that a lone account is the main one, and with neither
         // marked there is no answer but 0.
         bank2 = Add(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", Variant::Str(u"B2")}});
         return IntToStr(db.GLMainBankAccountId());
       },
       u"0"},
      {"the second one marked main",
       [&] {
         TvqTable& accounts = tables::GLBankAccountTable(db);
         // Last moves to the account inserted second. The mark is kept only by the Post after
         // Edit, and the comparison with bank2 confirms that the right row was changed.
         accounts.Last();
         accounts.Edit();
         accounts.vqFieldByName(u"IsMainAccount")->SetAsBoolean(true);
         accounts.Post();
         return BoolText(db.GLMainBankAccountId() == bank2);
       },
       u"true"},
      {"a bank account with a bank transaction",
       [&] {
         // HeadId ties the transaction to bank2. Asking about both accounts shows that the check
         // goes by account and not by whether the table has rows.
         Add(IDTABLEGLBANKTRANSACTIONS,
             {{u"HeadId", Variant::Integer(bank2)}, {u"SequenceNumber", Variant::Integer(1)}});
         return BoolText(db.GLBankAccountHasTransactions(bank2)) +
                BoolText(db.GLBankAccountHasTransactions(bank1));
       },
       u"truefalse"},
      {"a postable account", [&] { return BoolText(db.PostableAccount(u"1000")); }, u"true"},
      {"a heading account", [&] { return BoolText(db.PostableAccount(u"1100")); }, u"false"},
      {"a missing account", [&] { return BoolText(db.PostableAccount(u"1300")); }, u"false"},
      {"a value set on the line stays",
       [&] { return dim(D::_cbDim1, u"SET", T::_cbJLineFixedAssets, u"A1"); }, u"SET"},
      {"a dimension that is off", [&] { return dim(D::_cbDim3, u"", T::_cbJLineGeneralLedger, u"1000"); },
       u""},
      {"a ledger account's", [&] { return dim(D::_cbDim2, u"", T::_cbJLineGeneralLedger, u"1000"); },
       u"GD2"},
      {"the only department linked to the account",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineGeneralLedger, u"1200"); }, u"LINKED"},
      {"a customer's ledger code's",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineAccountsReceivable, u"C1"); }, u"CLD"},
      {"a lottery line looks up the customer too",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineLottery, u"C1"); }, u"CLD"},
      {"a vendor's ledger code's",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineAccountsPayable, u"V1"); }, u"VLD"},
      {"a vendor's own dimension 2",
       [&] { return dim(D::_cbDim2, u"", T::_cbJLineAccountsPayable, u"V1"); }, u"VD2"},
      {"a job's ledger code's cost department",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineProjects, u"J1"); }, u"PCD"},
      {"an asset's own department",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineFixedAssets, u"A2"); }, u"AD"},
      {"an asset without one: its ledger code's",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineFixedAssets, u"A1"); }, u"FLD"},
      {"an asset whose ledger code is missing",
       [&] { return dim(D::_cbDim1, u"", T::_cbJLineFixedAssets, u"A3"); }, u""},
      {"a missing customer", [&] { return dim(D::_cbDim1, u"", T::_cbJLineAccountsReceivable, u"C9"); },
       u""},
      {"a payroll line", [&] { return dim(D::_cbDim1, u"", T::_cbJLinePayroll, u"1000"); }, u""},
  };
  // The lambdas run here, in table order, each under a trace that names the question in a failure
  // message.
  for (const Question& q : questions) {
    SCOPED_TRACE(q.asked);
    EXPECT_EQ(q.answer(), q.expected);
  }
}

// A standard text replaces the line's text (marking its field), reference and dimensions, and
// the accounts only of the line types that take them.
TEST_F(JournalServices, AStandardTextFillsAPayablesLineByItsType) {
  auto& lines = dynamic_cast<TTableAPInvoiceLine&>(tables::APInvoiceLineTable(*database));
  // The service alone fills the line: the line's own reactions stay off.
  lines.SetNoFieldChangeEvent(true);
  struct Case {
    int32_t lineType;
    const char16_t* code;
    const char16_t* expected;  // Text|Account|SubAccount|Reference|Dim1|Dim2|Dim3|tag|stop
  };
  // Type 0 takes both account and sub-account, type 3 only the account and type 6 neither. An
  // unknown or empty code leaves the line as it was, with tag 0 and no stop. The gap before the
  // tag is dimension 3, which stays empty although T1 has TD3.
  const Case cases[] = {
      {6, u"T1", u"Standard text|OWN|OWNSUB|R1|TD1|TD2||1|true"},
      {0, u"T1", u"Standard text|7000|7000|R1|TD1|TD2||1|true"},
      {3, u"T1", u"Standard text|7000|OWNSUB|R1|TD1|TD2||1|true"},
      {0, u"NOPE", u"own|OWN|OWNSUB|||||0|false"},
      {0, u"", u"own|OWN|OWNSUB|||||0|false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineType);
    // Every case starts on a new unsaved row and ends with Cancel, so nothing filled in by one
    // case carries over to the next.
    lines.Insert();
    APInvoiceLineObject& line = *lines.Obj();
    line.InvoiceLineType()->SetAsInteger(c.lineType);
    line.Text()->SetAsString(u"own");
    line.Account()->SetAsString(u"OWN");
    line.SubAccount()->SetAsString(u"OWNSUB");
    // The tag is cleared after the text is set, so a 1 found later can only come from the service
    // marking the field.
    line.Text()->Tag = 0;
    bool stop = false;
    // The answer is true for all five cases, even when no text is found. Whether a text was
    // applied shows in the line's fields and the tag, not in the result.
    EXPECT_TRUE(database->GetGLJournalText(c.code, line, stop));
    String text;
    // The fields are joined in the order of the expected string, so an empty one still leaves its
    // separator and a value in the wrong field shows up.
    for (TvqField* f : {line.Text(), line.Account(), line.SubAccount(), line.Reference(),
                        line.Dim1(), line.Dim2(), line.Dim3()}) {
      text += f->GetAsString() + u"|";
    }
    text += IntToStr(line.Text()->Tag) + u"|" + BoolText(stop);
    EXPECT_EQ(text, c.expected);
    lines.Cancel();
  }
}

}  // namespace
}  // namespace brennic
