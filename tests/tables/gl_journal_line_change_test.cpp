// The journal line's field-change rules: what follows from each field set, in order, and the rate
// a foreign line takes by the head's and the line's journal type and the account's sub-group.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "records/definitions/generated/gl_records.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/gl_journal_lines_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {
namespace {

// The EUR rates that the lines are expected to take. The tables of cases also use them as plain
// 150 and 140, so both places must agree with the rates stored.
constexpr double kSelling = 150, kBuying = 140;

// The rows form chains that the rules follow: customer C3 has ledger code L1, which leads to
// account 1500 and its department D7; job ledger code PL1 leads to account 6000 and item I1.
class GLJournalLineChange : public GLJournalLinesTest {
 protected:
  GLJournalLineChange() {
    for (int32_t number : {kGeDim1, kGeDim2, kGeDim3, kCurrencies}) {
      database->SetGeCtrlNumber(number, 1);
    }
    database->ClearStoreValue();
    Add(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S")},
                            {u"TaxType", Variant::Integer(0)},
                            {u"Percent", Variant::Double(24)},
                            {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))}});
    // Each account has its own trait: 4000 a VAT code and a department, 4100 and 5000 a foreign
    // currency, 1500 a department. Account 6000 has none, to show that entered values stay.
    // Sub-group 0 takes the buying rate and 1 the selling rate.
    Account(u"4000", 0, {{u"TaxCode", Variant::Str(u"S")}, {u"Dim1", Variant::Str(u"D1")}});
    Account(u"4100", 0,
            {{u"UseCurrency", Variant::Boolean(true)}, {u"CurrencyCode", Variant::Str(u"EUR")}});
    Account(u"5000", 1,
            {{u"UseCurrency", Variant::Boolean(true)}, {u"CurrencyCode", Variant::Str(u"EUR")}});
    Account(u"6000", 1, {});
    Account(u"1500", 4, {{u"Dim1", Variant::Str(u"D7")}});
    // StopOnEndOfText is what sets StopInText on the line when this text is used.
    Add(IDTABLEGLJOURNALTEXT, {{u"Code", Variant::Str(u"SA")},
                               {u"Text", Variant::Str(u"Sala í verslun")},
                               {u"Account", Variant::Str(u"4000")},
                               {u"StopOnEndOfText", Variant::Boolean(true)}});
    InsertRowInto(
        *database->Factory(FindTableClassById(IDTABLEARLEDGERCODES)->create),
        {{u"CustLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"1500")}});
    // C1 and C2 differ only in number, so moving a line between them shows the effect of a changed
    // customer and nothing else.
    Customer(u"C1", u"", u"");
    Customer(u"C2", u"", u"");
    Customer(u"C3", u"L1", u"");
    Add(IDTABLEPJLEDGERCODES, {{u"PjJobLedgerCode", Variant::Str(u"PL1")},
                               {u"LedgerAccount", Variant::Str(u"6000")},
                               {u"ItemCode", Variant::Str(u"I1")}});
  }

  // The extra fields are set after number and sub-group, and by name, so a caller gives only those
  // its account needs.
  void Account(const String& number, int32_t subGroup, FieldValues more) {
    auto accounts = database->Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY");
    accounts->Insert();
    accounts->vqFieldByName(u"Number")->SetAsString(number);
    accounts->vqFieldByName(u"SubGroup")->SetAsInteger(subGroup);
    for (const auto& [field, value] : more) accounts->vqFieldByName(field)->SetAsVariant(value);
    accounts->Post();
  }
  // Each field of the line holds its text, or its number.
  void ExpectFields(const std::vector<std::pair<const char16_t*, Variant>>& expected) const {
    for (const auto& [field, value] : expected) {
      // The expected value's own kind decides the comparison. That is why whole-number fields such
      // as JournalType and TaxGroup are expected as D(0) or D(1).
      if (value.IsText()) {
        EXPECT_EQ(Text(field), value.AsString()) << ToUtf8(field);
      } else {
        EXPECT_DOUBLE_EQ(Number(field), value.AsDouble()) << ToUtf8(field);
      }
    }
  }
  // Through the registered class, which stores the number as the lookups seek it.
  void Customer(const String& number, const String& ledgerCode, const String& currency) {
    // An empty currency also turns UseCurrency off, which makes the customer one in the local
    // currency.
    InsertRowInto(*database->Factory(FindTableClassById(IDTABLEARCUSTOMERS)->create),
                  {{u"Number", Variant::Str(number)},
                   {u"LedgerCode", Variant::Str(ledgerCode)},
                   {u"UseCurrency", Variant::Boolean(!currency.empty())},
                   {u"CurrencyCode", Variant::Str(currency)}});
  }
};

using Assignments = std::vector<std::pair<const char16_t*, Variant>>;
using Expected = std::vector<std::pair<const char16_t*, Variant>>;
// Posts the line and edits it again.
constexpr char16_t kStoreAndEdit[] = u"*";

// Assignments run in the order listed, and it matters: the account brings currency and rate, so it
// comes before the amount. For 12.345 on account 5000 the entry becomes 12.35, and 12.35 * 150 =
// 1852.5 is rounded to the whole amount 1853. The other way, -300 / 150 gives the currency amount
// -2. DebCred is 1 for a negative amount and 0 for a positive one.
TEST_F(GLJournalLineChange, EachFieldSetFillsInWhatFollowsFromIt) {
  const struct {
    const char* name;
    Assignments assignments;
    Expected expected;
  } cases[] = {
      {"a standard text's code makes a GL line on its account",
       {{u"JournalType", I(1)}, {u"Text", S(u"SA")}},
       {{u"Text", S(u"Sala í verslun")},
        {u"JournalType", D(0)},
        {u"SubAccount", S(u"4000")},
        {u"Account", S(u"4000")},
        {u"TaxCode", S(u"S")},
        {u"TaxGroup", D(1)},
        {u"TaxPercent", D(24)}}},
      {"a text that is no code stays",
       {{u"Text", S(u"Annað")}},
       {{u"Text", S(u"Annað")}, {u"Account", S(u"")}}},
      {"a new journal type empties the target, invoice, VAT code and offset input",
       {{u"Account", S(u"4000")},
        {u"InvoiceNumber", S(u"12")},
        {u"OffsetAccount", S(u"6000")},
        {u"CurrencyCode", S(u"EUR")},
        {u"JournalType", I(2)}},
       {{u"SubAccount", S(u"")},
        {u"Account", S(u"")},
        {u"InvoiceNumber", S(u"")},
        {u"TaxCode", S(u"")},
        {u"OffsetAccount", S(u"")},
        {u"CurrencyCode", S(u"ISK")},
        {u"Exchange", D(1)}}},
      {"an expense account in a foreign currency takes the selling rate",
       {{u"Account", S(u"5000")}},
       {{u"CurrencyCode", S(u"EUR")}, {u"Exchange", D(150)}}},
      {"a revenue account in a foreign currency takes the buying rate",
       {{u"Account", S(u"4100")}, {u"CurAmount", D(10)}},
       {{u"CurrencyCode", S(u"EUR")},
        {u"Exchange", D(140)},
        {u"Amount", D(1400)},
        {u"InputAmount", D(10)}}},
      {"a currency without rates gets the rate 1",
       {{u"CurrencyCode", S(u"GBP")}},
       {{u"Exchange", D(1)}}},
      {"an account without default keeps the department entered",
       {{u"Dim1", S(u"D5")}, {u"SubaccountInput", S(u"  6000")}},
       {{u"SubAccount", S(u"  6000")}, {u"SubaccountInput", S(u"6000")}, {u"Dim1", S(u"D5")}}},
      {"an account with a default replaces the department entered",
       {{u"Dim1", S(u"D5")}, {u"SubaccountInput", S(u"4000")}},
       {{u"Account", S(u"4000")}, {u"Dim1", S(u"D1")}}},
      {"an amount in the local currency",
       {{u"InputAmount", D(-500)}},
       {{u"CurAmount", D(-500)},
        {u"Amount", D(-500)},
        {u"DebCred", D(1)},
        {u"AmountInput", D(-500)}}},
      {"the amount entered is rounded to the currency's decimals",
       {{u"Account", S(u"5000")}, {u"AmountInput", D(12.345)}},
       {{u"AmountInput", D(12.35)},
        {u"CurAmount", D(12.35)},
        {u"InputAmount", D(12.35)},
        {u"Amount", D(1853)},
        {u"DebCred", D(0)}}},
      {"a local amount gives the currency amount",
       {{u"Account", S(u"5000")}, {u"Amount", D(-300)}},
       {{u"CurAmount", D(-2)}, {u"InputAmount", D(-2)}, {u"DebCred", D(1)}}},
      {"a customer's ledger code gives the account and its department",
       {{u"JournalType", I(1)}, {u"SubaccountInput", S(u"C3")}},
       {{u"SubAccount", S(u"C3")},
        {u"Account", S(u"1500")},
        {u"Dim1", S(u"D7")},
        {u"CurrencyCode", S(u"ISK")}}},
      {"the same customer again keeps the line's currency",
       {{u"JournalType", I(1)},
        {u"SubAccount", S(u"C1")},
        {u"CurrencyCode", S(u"EUR")},
        {kStoreAndEdit, {}},
        {u"SubAccount", S(u"C1")}},
       {{u"CurrencyCode", S(u"EUR")}, {u"Exchange", D(140)}}},
      {"another customer takes its own currency",
       {{u"JournalType", I(1)},
        {u"SubAccount", S(u"C1")},
        {u"CurrencyCode", S(u"EUR")},
        {kStoreAndEdit, {}},
        {u"SubAccount", S(u"C2")}},
       {{u"CurrencyCode", S(u"ISK")}, {u"Exchange", D(1)}}},
  };
  // Head type 0 leaves the choice of rate to the line's type and its account.
  OpenHead(0);
  // As an entry screen has them: standard texts and due dates are looked up only then.
  lines->EnableControls();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewLine();
    for (const auto& [field, value] : c.assignments) {
      // The marker is no field name. Storing the line makes C1 its saved customer, so setting C1
      // again counts as no change, while C2 counts as one and resets the currency to ISK.
      if (String(field) == kStoreAndEdit) {
        lines->Post();
        lines->Edit();
      } else {
        Set(field, value);
      }
    }
    ExpectFields(c.expected);
    // The line is checked while still being edited and then dropped, so no case leaves a row for
    // the next.
    lines->Cancel();
  }
}

// A job line takes its account and item from the job's ledger code, and its employee, phase and
// task from the job, each only where the line has none.
TEST_F(GLJournalLineChange, AJobLineTakesWhatItLacksFromTheJobAndItsLedgerCode) {
  constexpr int32_t kTasksOn = 20;  // PERSISTENT: control number
  // Phases and tasks are both switched on, so that the job can hand them to the line.
  for (const int32_t number : {kPhasesOn, kTasksOn}) database->SetGeCtrlNumber(number, 1);
  database->ClearStoreValue();
  InsertRowInto(*database->Factory(FindTableClassById(IDTABLEPJJOB)->create),
                {{u"Number", Variant::Str(u"J1")},
                 {u"LedgerCode", Variant::Str(u"PL1")},
                 {u"Worker", Variant::Str(u"E1")},
                 {u"PhaseId", Variant::Str(u"P7")},
                 {u"TaskId", Variant::Str(u"T8")}});
  // Ledger code PL9 has no row, so job J2 leads to neither an account nor an item.
  InsertRowInto(*database->Factory(FindTableClassById(IDTABLEPJJOB)->create),
                {{u"Number", Variant::Str(u"J2")}, {u"LedgerCode", Variant::Str(u"PL9")}});
  // The job's worker as the job file keeps an employee number, right-justified.
  const String worker = u"          E1";
  const struct {
    const char* name;
    Assignments assignments;
    Expected expected;
  } cases[] = {
      {"a line without job data",
       {{u"SubaccountInput", S(u"J1")}},
       {{u"Account", S(u"6000")},
        {u"PjItemCode", S(u"I1")},
        {u"PjEmployer", Variant::Str(worker)},
        {u"PjPhaseId", S(u"P7")},
        {u"PjTaskId", S(u"T8")}}},
      {"a line with its own item, employee, phase and task",
       {{u"PjItemCode", S(u"I2")},
        {u"PjEmployer", S(u"E2")},
        {u"PjPhaseId", S(u"P3")},
        {u"PjTaskId", S(u"T4")},
        {u"SubaccountInput", S(u"J1")}},
       {{u"Account", S(u"6000")},
        {u"PjItemCode", S(u"I2")},
        {u"PjEmployer", S(u"E2")},
        {u"PjPhaseId", S(u"P3")},
        {u"PjTaskId", S(u"T4")}}},
      {"a job whose ledger code is unknown",
       {{u"SubaccountInput", S(u"J2")}},
       {{u"Account", S(u"")}, {u"PjItemCode", S(u"")}}},
  };
  OpenHead(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewLine();
    // The type comes first: it decides that J1 is sought as a job, and a later change of type
    // would empty the target again.
    Set(u"JournalType", I(3));
    for (const auto& [field, value] : c.assignments) Set(field, value);
    ExpectFields(c.expected);
    lines->Cancel();
  }
}

// In municipal accounting with a ledger code on each customer line, the line's own code gives its
// account and department, and an unknown code empties both.
TEST_F(GLJournalLineChange, AMunicipalCustomerLinesLedgerCodeGivesItsAccountAndDepartment) {
  constexpr int32_t kMunicipal = 16400, kLineLedgerCodes = 16408;
  InsertRowInto(
      *database->Factory(FindTableClassById(IDTABLEARLEDGERCODES)->create),
      {{u"CustLedgerCode", Variant::Str(u"L2")},
       {u"LedgerAccount", Variant::Str(u"6000")},
       {u"LedgerDim1", Variant::Str(u"D9")}});
  const struct {
    const char* name;
    bool lineCodes;
    int32_t journalType;
    const char16_t* code;
    const char16_t* account;
    const char16_t* dim1;
  } cases[] = {
      {"a code with account and department", true, 1, u"L2", u"6000", u"D9"},
      {"a code with an account only", true, 1, u"L1", u"1500", u""},
      {"an unknown code", true, 1, u"L9", u"", u""},
      {"without ledger codes on the lines", false, 1, u"L2", u"4000", u"D5"},
      {"a vendor line", true, 2, u"L2", u"4000", u"D5"},
  };
  OpenHead(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The municipal setting is on throughout. Only the second one varies, so the fourth case shows
    // that the first is not enough by itself.
    database->SetGeCtrlNumber(kMunicipal, 1);
    database->SetGeCtrlNumber(kLineLedgerCodes, c.lineCodes ? 1 : 0);
    database->ClearStoreValue();
    NewLine();
    Set(u"JournalType", I(c.journalType));
    // Account and department are put in without their follow-up rules, so that what is checked
    // below comes from the ledger code alone.
    lines->NoFieldChangeEvent = true;
    Set(u"Account", S(u"4000"));
    Set(u"Dim1", S(u"D5"));
    lines->NoFieldChangeEvent = false;
    Set(u"CustLedgerCode", S(c.code));
    EXPECT_EQ(Text(u"Account"), c.account);
    // The department is the ledger code's own, not its account's: L1 leads to account 1500, which
    // has D7, yet the line's department becomes empty.
    EXPECT_EQ(Text(u"Dim1"), c.dim1);
    lines->Cancel();
  }
}

TEST_F(GLJournalLineChange, AStandardTextMarksWhetherItReplacedTheEntry) {
  OpenHead(0);
  lines->EnableControls();
  NewLine();
  Set(u"Text", S(u"SA"));
  // Tag is 1 when the entry was replaced by a standard text and 0 when it stayed as typed.
  EXPECT_EQ(Field(u"Text")->Tag, 1);
  EXPECT_TRUE(lines->StopInText);
  // The text just filled in is typed again. It is no code, so both marks must be taken back and
  // not linger from the entry before.
  Set(u"Text", S(u"Sala í verslun"));  // no code: the entry stays
  EXPECT_EQ(Field(u"Text")->Tag, 0);
  EXPECT_FALSE(lines->StopInText);
  lines->Cancel();
}

TEST_F(GLJournalLineChange, AForeignLineTakesTheRateOfTheFirstRuleThatHolds) {
  // One account for each sub-group from 0 to 11, named S0 to S11, so a case picks its sub-group by
  // the account name.
  for (int32_t subGroup = 0; subGroup <= 11; ++subGroup) {
    Account(u"S" + IntToStr(subGroup), subGroup, {});
  }
  // The head's type goes first: 3 and 7 take the buying rate, 4 the selling rate. Then the line's
  // type: 1, 10 and 11 buy, 2 sells. Otherwise the sub-group decides: 0 and 4 to 7 buy, 1 to 3 and
  // 8 to 11 sell, and no account buys. The early cases use accounts that would give the opposite
  // rate; {7, 2, S1} would sell by both later rules, yet buys.
  const struct {
    int32_t headType, lineType;
    const char16_t* account;
    double rate;
  } cases[] = {
      {3, 0, u"S1", kBuying},   {4, 0, u"S0", kSelling}, {7, 2, u"S1", kBuying},
      {0, 1, u"S1", kBuying},   {0, 10, u"S1", kBuying}, {0, 11, u"S1", kBuying},
      {0, 2, u"S0", kSelling},  {0, 0, u"S0", kBuying},  {0, 0, u"S1", kSelling},
      {0, 0, u"S2", kSelling},  {0, 0, u"S3", kSelling}, {0, 0, u"S4", kBuying},
      {0, 0, u"S5", kBuying},   {0, 0, u"S6", kBuying},  {0, 0, u"S7", kBuying},
      {0, 0, u"S8", kSelling},  {0, 0, u"S9", kSelling}, {0, 0, u"S10", kSelling},
      {0, 0, u"S11", kSelling}, {0, 0, u"", kBuying},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "head " << c.headType << ", line " << c.lineType
                                    << ", account " << ToUtf8(c.account));
    OpenHead(c.headType);
    NewLine();
    // With the rules running, a new journal type would empty the account. They are held back until
    // both are in place, and the currency then triggers the choice of rate.
    lines->NoFieldChangeEvent = true;
    Set(u"JournalType", I(c.lineType));
    Set(u"Account", S(c.account));
    lines->NoFieldChangeEvent = false;
    Set(u"CurrencyCode", S(u"EUR"));
    EXPECT_EQ(Number(u"Exchange"), c.rate);
    lines->Cancel();
  }
}

TEST_F(GLJournalLineChange, ALotteryPrizeLineTakesTheFirstUnpaidPrizeAndItsDraw) {
  // The prize line's account comes from this control string, as the expected 7100 shows.
  database->SetGeCtrlString(20688, u"7100");
  Customer(u"M1", u"", u"");
  Add(IDTABLEORLOTTERYTICKETS, {{u"LotteryTicket", S(u"T1")}, {u"Member", S(u"M1")}});
  // A prize paid out, the first one not paid out, and a later one.
  const struct {
    const char16_t* draw;
    double amount;
    int32_t status;
  } prizes[] = {{u"2024011", 100, 2}, {u"2024012", 750, 0}, {u"2024013", 900, 0}};
  for (const auto& prize : prizes) {
    // Through the class, which stores the member right-justified as the ticket shows it.
    InsertRowInto(tables::ORLotteryTransTable(*database), {{u"Member", S(u"M1")},
                                {u"LotteryTicket", S(u"T1")},
                                {u"TransactionType", I(1)},
                                {u"LotteryDrawId", S(prize.draw)},
                                {u"Amount", D(prize.amount)},
                                {u"PaymentStatus", I(prize.status)}});
  }
  OpenHead(0);
  NewLine();
  Set(u"JournalType", I(11));
  // The ticket number alone fills the line: the ticket gives member M1 as invoice number, and the
  // first unpaid prize gives the draw as reference and the amount.
  Set(u"SubaccountInput", S(u"T1"));
  for (const auto& [field, text] : {std::pair{u"SubAccount", u"T1"},
                                    {u"Reference", u"2024012"},
                                    {u"Account", u"7100"},
                                    {u"InvoiceNumber", u"M1"}}) {
    EXPECT_EQ(Text(field), text) << ToUtf8(field);
  }
  // The line is in the local currency, so the amounts in currency and in local money are the same
  // 750.
  for (const char16_t* field : {u"AmountInput", u"CurAmount", u"InputAmount", u"Amount"}) {
    EXPECT_EQ(Number(field), 750) << ToUtf8(field);
  }
  // Another draw prices the line by the ticket's prize in it.
  Set(u"Reference", S(u"2024013"));
  EXPECT_EQ(Number(u"Amount"), 900);
  lines->Cancel();
}

TEST_F(GLJournalLineChange, AFailureInsideTheDepartmentDefaultReleasesItsGuard) {
  OpenHead(0);
  NewLine();
  Set(u"JournalType", I(1));
  // The customer's ledger code has no department: its account's must be read, from a table
  // that is closed now.
  auto* accounts = dynamic_cast<TvqTable*>(lines->GLAccountObj()->Number()->Table());
  ASSERT_NE(accounts, nullptr);
  accounts->Close();
  // C3 leads to L1 and on to account 1500, whose department has to be read from the closed table.
  // The message names the method in which the error arose.
  const String raised = RaisedMessage([&] { Set(u"SubaccountInput", S(u"C3")); });
  EXPECT_NE(raised.find(u"Error _TTableGLJournalLine.GetCustomerObj"), String::npos)
      << ToUtf8(raised);
  // The guard must be let go on the error path too, not only when the default has been filled in.
  EXPECT_FALSE(lines->DimensionDefaultGuardHeld());
  accounts->Open();
  // The same entry is made again with the table open. Department D7 shows that the failed attempt
  // did not block the default for later entries.
  Set(u"SubaccountInput", S(u"C3"));
  EXPECT_EQ(Text(u"Dim1"), u"D7");
  lines->Cancel();
}

}  // namespace
}  // namespace brennic::test
