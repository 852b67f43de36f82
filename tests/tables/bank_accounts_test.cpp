// Bank accounts, bank transactions and settlement lines: their checks, the account's totals
// that a deleted settlement line gives back, and the posting of bank rows to the customers.
#include <gtest/gtest.h>

#include <vector>

#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/bank_tables_fixture.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/gl/bank_transaction_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Drives the bank account and settlement line tables through insert, edit, check and delete
// against the fixture's database. Most tests run a list of named cases: rows the case needs are
// written first, a typed table is opened, and the row under test is filled and checked while still
// unsaved, then cancelled. The delete tests save their rows instead and read the effect back
// through another table object. Rows refer to an account by its record id written as text, not by
// its account number.
class BankAccounts : public BankTablesTest {
 protected:
  // Bank 0101 has a name and an office, 0501 has a code alone, and 7800 is the one ledger account.
  // The cases use 0999 and 7801 as codes that do not exist, so neither may be added here.
  void SetUp() override {
    AddRaw(IDTABLEBANKS, u"COMMON",
           {{u"Code", u"0101"}, {u"Name", u"Bankinn"}, {u"Office", u"Aðal"}});
    AddRaw(IDTABLEBANKS, u"COMMON", {{u"Code", u"0501"}});
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY", {{u"Number", u"7800"}});
  }
  int32_t AddAccount(TypedFieldValues fields) { return AddRow(IDTABLEGLBANKACCOUNTS, fields); }
  // Reads through a freshly opened table, so the value comes from the stored account and not from
  // a cursor positioned before the delete. A missing account is recorded as a failure, but the
  // read still goes on.
  double Total(int32_t accountId, const char16_t* field) {
    auto accounts = Open<TTableGLBankAccount>();
    EXPECT_TRUE(accounts->Findkey({Variant::Integer(accountId)}));
    return accounts->vqFieldByName(field)->GetAsFloat();
  }
};

// The cases run against one stored account that holds card 5 at bank 0101. The same card is
// refused for a second account at 0101 and accepted at 0501, so the clash depends on the bank as
// well as on the card.
TEST_F(BankAccounts, AnAccountIsCheckedInItsOrder) {
  // Must be stored before the cases run: it is the account that the duplicate card case collides
  // with, and the one edited at the end.
  const int32_t other = AddAccount({{u"BankAccount", u"1"},
                                    {u"BankCode", u"0101"},
                                    {u"IsCreditCardAccount", u"True"},
                                    {u"CreditCardID", u"5"}});
  ASSERT_NE(other, 0);
  const struct {
    const char* name;
    TypedFieldValues values;
    // An empty text means the row passes; otherwise it is a part of the expected message.
    const char16_t* refusal;
  } cases[] = {
      {"complete",
       {{u"BankAccount", u"2"}, {u"BankCode", u"0101"}, {u"AccountNumber", u"7800"}},
       u""},
      {"no number", {{u"BankAccount", u"  "}}, u"Bankareikning má ekki vanta"},
      {"an unknown bank", {{u"BankAccount", u"2"}, {u"BankCode", u"0999"}}, u"er ekki til."},
      {"an unknown ledger account",
       {{u"BankAccount", u"2"}, {u"AccountNumber", u"7801"}},
       u"Bókhaldslykillinn"},
      {"a card account without its card",
       {{u"BankAccount", u"2"}, {u"IsCreditCardAccount", u"True"}, {u"PinCode", u"4321"}},
       u"Það þarf að stofna kort til þess að hægt sé að tengja kreditkort við bankareikning."},
      {"a card another account holds",
       {{u"BankAccount", u"2"},
        {u"BankCode", u"0101"},
        {u"IsCreditCardAccount", u"True"},
        {u"CreditCardID", u"5"},
        {u"CreditCardNumber", u"4111111111111111"}},
       u"Þetta kortanúmer er núþegar til."},
      {"the same card at another bank type",
       {{u"BankAccount", u"2"},
        {u"BankCode", u"0501"},
        {u"IsCreditCardAccount", u"True"},
        {u"CreditCardID", u"5"}},
       u""},
  };
  auto accounts = Open<TTableGLBankAccount>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case fills a new row and cancels it, so nothing is stored and account number 2 can be
    // used again by the next case.
    accounts->Insert();
    Fill(*accounts, c.values);
    const String refusal = Refusal(*accounts);
    // The empty expectation needs its own exact comparison: searching for an empty text succeeds
    // in every string, so a wrongly refused row would pass unnoticed.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
    // The card data never reaches the refusal.
    EXPECT_EQ(refusal.find(u"4321"), String::npos);
    // 4111 begins the card number given in the duplicate card case, and 4321 above is the PIN code
    // of the case without a card.
    EXPECT_EQ(refusal.find(u"4111"), String::npos);
    accounts->Cancel();
  }
  // The account that holds the card may keep it.
  ASSERT_TRUE(accounts->Findkey({Variant::Integer(other)}));
  // Checking the stored holder of card 5 again shows that the search for a duplicate leaves out
  // the row being edited.
  accounts->Edit();
  EXPECT_EQ(Refusal(*accounts), u"");
  accounts->Cancel();
}

// Assigning the code is enough to fill both fields; the row is neither checked nor posted here.
TEST_F(BankAccounts, ABankCodeBringsTheBanksNameAndOffice) {
  auto accounts = Open<TTableGLBankAccount>();
  accounts->Insert();
  accounts->Obj()->BankCode()->SetAsString(u"0101");
  EXPECT_EQ(accounts->Obj()->BankName()->GetAsString(), u"Bankinn");
  EXPECT_EQ(accounts->Obj()->BankOffice()->GetAsString(), u"Aðal");
  // There is no bank 0999, so the lookup finds nothing and the name from 0101 stays instead of
  // being blanked.
  accounts->Obj()->BankCode()->SetAsString(u"0999");
  EXPECT_EQ(accounts->Obj()->BankName()->GetAsString(), u"Bankinn");
  accounts->Cancel();
}

// Settlement lines count as movements of the account as bank transactions do: either keeps
// the account and its number.
TEST_F(BankAccounts, AnAccountWithMovementsKeepsItsNumberAndIsNotDeleted) {
  const struct {
    const char* name;
    int32_t movementTable;  // 0: none
  } cases[] = {{"no movements", 0},
               {"a settlement line", IDTABLEBANKACCSETTLELINES},
               {"a bank transaction", IDTABLEGLBANKTRANSACTIONS}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The period that the account's balance row below refers to. It is created anew for each case
    // because the loop's last step removes it.
    AddRaw(IDTABLEGEACCOUNTPERIODS, u"COMPANY", {{u"PeriodId", u"2024"}});
    // The number starts with a non-ASCII letter so that the comparison by letter case further down
    // also covers í against Í.
    const int32_t id = AddAccount({{u"BankAccount", u"ísl-26-1"}});
    const String idText = IntToStr(id);
    if (c.movementTable != 0) {
      // The movement is tied to the account by HeadId, which holds the account's record id, so
      // renaming the account does not break the link.
      AddRaw(c.movementTable, u"COMPANY", {{u"HeadId", idText}, {u"SequenceNumber", u"1"}});
    }
    // A balance row exists in every case, including the one without movements, so a balance alone
    // does not block the rename or the delete.
    AddRaw(IDTABLEGLBANKSTATEMENTBALANCE, u"COMPANY",
           {{u"BankAccount", idText}, {u"AccountPeriod", u"2024"}});
    auto accounts = Open<TTableGLBankAccount>();
    ASSERT_TRUE(accounts->Findkey({Variant::Integer(id)}));
    accounts->Edit();
    accounts->Obj()->BankAccount()->SetAsString(u"ísl-26-2");
    const String refusal = Refusal(*accounts);
    // Emptied, the number is refused as missing and, with movements, as changed too.
    accounts->Obj()->BankAccount()->SetAsString(u"");
    // Collects the messages of one check instead of a single refusal, because an emptied number
    // can break two rules at once. The order of the messages is compared too.
    const CollectedValidation emptied = CollectValidation(*database, *accounts);
    // Drops the emptied number before the delete is tried, so that CanDelete and Delete meet the
    // stored row.
    accounts->Cancel();
    const std::vector<String> expected =
        c.movementTable == 0
            ? std::vector<String>{u"Bankareikning má ekki vanta"}
            : std::vector<String>{
                  u"Bankareikning má ekki vanta",
                  u"Númer bankareiknings má ekki breyta, því hreyfingar eru til á þeim "
                  u"bankareikningi."};
    EXPECT_EQ(CollectedMessages(emptied.text), expected);
    EXPECT_EQ(emptied.focus, u"BankAccount");
    String deleteText;
    const bool canDelete = accounts->CanDelete(deleteText);
    auto balances = Open<TTableGLBankStatementBalance>();
    if (c.movementTable == 0) {
      EXPECT_EQ(refusal, u"");
      EXPECT_TRUE(canDelete);
      // Deleting the account takes its balance row along: the count goes from 1 to 0 without the
      // test touching the balances.
      accounts->Delete();
      EXPECT_EQ(balances->GetRecordCount(), 0);
    } else {
      EXPECT_NE(refusal.find(u"Númer bankareiknings má ekki breyta"), String::npos);
      EXPECT_FALSE(canDelete);
      EXPECT_EQ(deleteText, u"Bankareikningur á sér hreyfingar og því má ekki fella hann!");
      EXPECT_EQ(balances->GetRecordCount(), 1);
      // A number that only changes letter case is no change.
      ASSERT_TRUE(accounts->Findkey({Variant::Integer(id)}));
      accounts->Edit();
      accounts->Obj()->BankAccount()->SetAsString(u"ÍSL-26-1");
      EXPECT_EQ(Refusal(*accounts), u"");
      accounts->Cancel();
    }
    // Empties the tables so that the next case starts with no rows; a leftover balance would spoil
    // the record counts above. Each pass goes back to the first row because the delete removes the
    // current one.
    for (const int32_t table :
         {IDTABLEGLBANKACCOUNTS, IDTABLEGLBANKSTATEMENTBALANCE, IDTABLEBANKACCSETTLELINES,
          IDTABLEGLBANKTRANSACTIONS, IDTABLEGEACCOUNTPERIODS}) {
      auto rows = database->Factory(table, u"COMPANY");
      while (rows->GetRecordCount() > 0) {
        rows->First();
        rows->Delete();
      }
    }
  }
}

// Every total starts at 1000 or 500 and the deleted line has amount 100. For the marked line of
// origin 7, the bank total goes from 1000 to 900 and the settled bank total from 500 to 400, while
// the ledger side stays. An unmarked line leaves the settled totals alone. For origin 0 on an
// account without bank transactions, both sides drop together.
TEST_F(BankAccounts, ADeletedSettlementLineLeavesTheAccountsTotals) {
  const struct {
    const char* name;
    int32_t origin;
    bool marked;
    bool withoutBankTransactions;
    std::vector<double> totals;  // ledger, bank, ledger settled, bank settled
  } cases[] = {
      {"a marked bank-side line", 7, true, false, {1000, 900, 500, 400}},
      {"an unmarked bank-side line", 7, false, false, {1000, 900, 500, 500}},
      {"a marked ledger-side line", 0, true, false, {900, 1000, 400, 500}},
      {"a ledger-side line without bank transactions", 0, true, true, {900, 900, 400, 400}},
      {"an unmarked ledger-side line without bank transactions",
       0,
       false,
       true,
       {900, 900, 500, 500}},
      {"a line of another origin", 3, true, true, {1000, 1000, 500, 500}},
  };
  // The order must match the numbers in each case's totals, since the two lists are compared
  // position by position.
  const char16_t* const kTotals[] = {u"TotalLedger", u"TotalBank", u"TotalLedgerSettled",
                                     u"TotalBankSettled"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Accounts stay in the table from case to case, so each gets its own number built from the
    // case, such as 7m or 0mw.
    const int32_t id = AddRaw(
        IDTABLEGLBANKACCOUNTS, u"COMPANY",
        {{u"BankAccount",
          IntToStr(c.origin) + (c.marked ? u"m" : u"") + (c.withoutBankTransactions ? u"w" : u"")},
         {u"TotalLedger", u"1000"},
         {u"TotalBank", u"1000"},
         {u"TotalLedgerSettled", u"500"},
         {u"TotalBankSettled", u"500"},
         {u"SettlementWithoutBankTrans", String(c.withoutBankTransactions ? u"True" : u"False")}});
    AddRaw(IDTABLEBANKACCSETTLELINES, u"COMPANY",
           {{u"HeadId", IntToStr(id)},
            {u"SequenceNumber", u"1"},
            {u"Origin", IntToStr(c.origin)},
            {u"Amount", u"100"},
            {u"IsMarkt", String(c.marked ? u"True" : u"False")}});
    auto lines = Open<TTableGLBankSettlementLine>();
    // The sequence number is 1 in all cases, so the account's id in the key is what picks this
    // case's line.
    ASSERT_TRUE(lines->Findkey({Variant::Integer(id), Variant::Integer(1)}));
    lines->Delete();
    std::vector<double> totals;
    for (const char16_t* total : kTotals) totals.push_back(Total(id, total));
    EXPECT_EQ(totals, c.totals);
  }
}

TEST_F(BankAccounts, ASettlementLineNamesAnExistingPostingAccountAndDimensions) {
  database->SetGeCtrlNumber(2, 1);  // departments in use
  database->ClearStoreValue();
  AddRow(IDTABLEARCUSTOMERS, {{u"Number", u"C1"}});
  AddRaw(IDTABLEGEDIMENSION1, u"COMPANY", {{u"Number", u"D1"}});
  AddRaw(IDTABLEORLOTTERYTICKETS, u"COMPANY", {{u"LotteryTicket", u"T1"}, {u"Member", u"C1"}});
  // Ticket T2 exists but belongs to C9, a customer who does not, which sets a missing owner apart
  // from a missing ticket.
  AddRaw(IDTABLEORLOTTERYTICKETS, u"COMPANY", {{u"LotteryTicket", u"T2"}, {u"Member", u"C9"}});
  // The journal type decides where the posting account is looked up: 0 and 4 in the ledger
  // accounts, 1 customers, 2 vendors, 3 jobs, 5 assets, 10 and 11 tickets. Type 8 accepts X, which
  // exists nowhere in the test's rows. Departments are switched on above and projects are not, so
  // D9 is refused and P9 passes.
  const struct {
    const char* name;
    TypedFieldValues values;
    const char16_t* refusal;
  } cases[] = {
      {"a ledger account", {{u"PostJournalType", u"0"}, {u"PostSubAccount", u"7800"}}, u""},
      {"an unknown ledger account",
       {{u"PostJournalType", u"4"}, {u"PostSubAccount", u"7801"}},
       u"Bókhaldslykillinn \"7801\" er ekki til."},
      {"an unknown customer",
       {{u"PostJournalType", u"1"}, {u"PostSubAccount", u"C9"}},
       u"Skuldunauturinn \"C9\" er ekki til."},
      {"an unknown vendor",
       {{u"PostJournalType", u"2"}, {u"PostSubAccount", u"V9"}},
       u"Lánardrottinn \"V9\" er ekki til."},
      {"an unknown job",
       {{u"PostJournalType", u"3"}, {u"PostSubAccount", u"J9"}},
       u"Verkið \"J9\" er ekki til."},
      {"an unknown asset",
       {{u"PostJournalType", u"5"}, {u"PostSubAccount", u"A9"}},
       u"Eignin \"A9\" er ekki til."},
      {"a ticket", {{u"PostJournalType", u"10"}, {u"PostSubAccount", u"T1"}}, u""},
      {"an unknown ticket",
       {{u"PostJournalType", u"11"}, {u"PostSubAccount", u"T9"}},
       u"Miði T9 er ekki til."},
      {"a ticket of no customer",
       {{u"PostJournalType", u"10"}, {u"PostSubAccount", u"T2"}},
       u"Miðaeigandi er ekki til fyrir miða T2."},
      {"another journal type", {{u"PostJournalType", u"8"}, {u"PostSubAccount", u"X"}}, u""},
      {"an unknown department", {{u"PostDim1", u"D9"}}, u"Innslegin deild er ekki til."},
      {"a project while projects are not in use", {{u"PostDim2", u"P9"}}, u""},
  };
  auto lines = Open<TTableGLBankSettlementLine>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The line is filled without a HeadId, checked and cancelled, so the cases do not depend on an
    // account or on each other.
    lines->Insert();
    Fill(*lines, c.values);
    ExpectRefusal(*lines, c.refusal);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
