// Customer numbering, the month split of balances, balances from transactions and monthly rows,
// settlement, and the rebuild of the monthly balances.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/packed_days.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/trade/balance_months.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "support/plain_table.h"
#include "support/raised_message.h"

namespace brennic {
namespace {

using test::InsertRowInto;
using test::OpenPlainTable;
using test::kNothingRaised;
using test::RaisedMessage;

using test::Day;

// Checks how a customer's balance over a date range is put together and how the monthly rows
// behind it are kept. A range is first split into whole months, which are read from the monthly
// rows, and the partial months at its ends, which are summed from the transactions. The split is
// tested alone, as plain date arithmetic; the other tests store transactions through the fixture,
// rebuild the monthly rows and ask the database for balances. The remaining tests cover customer
// numbers, unposted journal lines and settlement.
TEST(BalanceMonths, ARangeSplitsIntoWholeMonthsAndTheTransactionsOfThePartialOnes) {
  // Both ends of the range and of each span are inclusive packed dates. A whole month is named by
  // its first day.
  struct Case {
    const char* what;
    uint32_t from, to;
    std::vector<DateSpan> spans;
    std::vector<uint32_t> months;
  };
  // 20 January to 10 March gives the spans 20 to 31 January and 1 to 10 March, with February as
  // the whole month between. A range inside one month must give one span, not two, or its days
  // would count twice. Starting on the first is not enough for a whole month: 1 to 10 February
  // stays a span.
  const Case cases[] = {
      {"first to last", Day(2024, 1, 1), Day(2024, 3, 31), {},
       {Day(2024, 1, 1), Day(2024, 2, 1), Day(2024, 3, 1)}},
      {"first to inside", Day(2024, 1, 1), Day(2024, 3, 10), {{Day(2024, 3, 1), Day(2024, 3, 10)}},
       {Day(2024, 1, 1), Day(2024, 2, 1)}},
      {"inside to last", Day(2024, 1, 20), Day(2024, 3, 31), {{Day(2024, 1, 20), Day(2024, 1, 31)}},
       {Day(2024, 2, 1), Day(2024, 3, 1)}},
      {"inside one month", Day(2024, 3, 2), Day(2024, 3, 10), {{Day(2024, 3, 2), Day(2024, 3, 10)}},
       {}},
      {"inside to inside", Day(2024, 1, 20), Day(2024, 3, 10),
       {{Day(2024, 1, 20), Day(2024, 1, 31)}, {Day(2024, 3, 1), Day(2024, 3, 10)}},
       {Day(2024, 2, 1)}},
      {"neighbouring months", Day(2024, 1, 20), Day(2024, 2, 10),
       {{Day(2024, 1, 20), Day(2024, 1, 31)}, {Day(2024, 2, 1), Day(2024, 2, 10)}}, {}},
      {"first to inside of the same month", Day(2024, 2, 1), Day(2024, 2, 10),
       {{Day(2024, 2, 1), Day(2024, 2, 10)}}, {}},
      {"over a new year", Day(2023, 12, 1), Day(2024, 1, 31), {},
       {Day(2023, 12, 1), Day(2024, 1, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const BalanceSplit split = SplitBalanceRange(c.from, c.to);
    EXPECT_EQ(split.transactionSpans, c.spans);
    EXPECT_EQ(split.wholeMonths, c.months);
  }
}

class CustomerBalances : public test::PlannedCompanyTest {
 protected:
  CustomerBalances()
      : PlannedCompanyTest({u"ARTRANS", u"ARCBAL", u"ARCUST", u"GEPERIOD", u"GECTRLS",
                            u"CURHEADS", u"ARLCODES", u"GLJLINE", u"GLJLINEX", u"ARPTERM", u"GLACCNTS"}) {
    // The monthly rows belong to an account period, shown as 2024 in the expected rows below. The
    // transactions of these tests that have a date all fall inside it.
    InsertRowInto(tables::GeAccountPeriodTable(*database),
                  {{u"PeriodId", Variant::Str(u"2024")},
                   {u"FromDate", Variant::UInt32(Day(2024, 1, 1))},
                   {u"ToDate", Variant::UInt32(Day(2024, 12, 31))}});
  }
  // The sign picks the side: a negative amount is stored with DebCred 1, others with 0. The amount
  // itself keeps its sign, so -4 later shows as a credit of 4.
  void Transaction(uint32_t date, double amount, const String& customer = u"C1") {
    InsertRowInto(tables::ARTransTable(*database),
                  {{u"Customer", Variant::Str(customer)},
                   {u"JournalDate", Variant::UInt32(date)},
                   {u"Amount", Variant::Double(amount)},
                   {u"CurAmount", Variant::Double(amount)},
                   {u"DebCred", Variant::Integer(amount < 0 ? 1 : 0)}});
  }
  // The ARCBAL rows as text, in index order.
  std::vector<String> BalanceRows() {
    TvqTable& balances = database->GetARCustomerBalanceTable();
    balances.SetIndexNumber(3);
    std::vector<String> rows;
    for (balances.First(); !balances.Eof(); balances.Next()) {
      String row = balances.vqFieldByName(u"Customer")->GetAsString() + u"|" +
                   balances.vqFieldByName(u"AccountPeriod")->GetAsString();
      // The three debit months come first, then February's credit and journal credit, so 10 in
      // January alone reads 10|0|0|0|0.
      for (const char16_t* f : {u"Debet01", u"Debet02", u"Debet03", u"Credit02", u"CreditJournal02"}) {
        row += u"|" + balances.vqFieldByName(f)->GetAsString();
      }
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(CustomerBalances, PartialMonthsComeFromTransactionsAndWholeMonthsFromTheMonthlyRows) {
  Transaction(Day(2024, 1, 5), 1);     // before the range
  Transaction(Day(2024, 1, 25), 10);   // in the first partial month
  Transaction(Day(2024, 2, 14), 999);  // only in the transactions, never in the monthly rows
  Transaction(Day(2024, 3, 8), -4);    // in the last partial month
  Transaction(Day(2024, 3, 20), 7);    // after the range
  StringList customer;
  customer.Add(u"C1");
  // The rebuild has to come before the edit below, because running it afterwards would put the
  // transactions' amounts back over the 100.
  database->FixCustomerBalanceTable(&customer);
  // February's monthly row differs from its transactions, so the source of each part shows.
  TvqTable& rows = database->GetARCustomerBalanceTable();
  rows.SetIndexNumber(2);
  // The edit works on the row the search stops at, so a miss must end the test.
  ASSERT_TRUE(rows.Findkey({Variant::Str(u"C1"), Variant::Integer(0), Variant::Str(u"")}));
  rows.Edit();
  rows.vqFieldByName(u"Debet02")->SetAsFloat(100);
  rows.Post();
  double debet = 0, credit = 0;
  // January gives 10 from the transactions and February 100 from its monthly row, together 110;
  // the credit is the 4 of 8 March. The 1 and the 7 lie outside the range, and a February read
  // from transactions would show as 999.
  database->ARCustomerBalance(u"C1", Day(2024, 1, 20), Day(2024, 3, 10), u"", 0, debet, credit,
                              false);
  EXPECT_DOUBLE_EQ(debet, 110);
  EXPECT_DOUBLE_EQ(credit, 4);
  // Inside one month no monthly row is read. The debit falls from 110 to 0, so the call sets its
  // results and does not add to them.
  database->ARCustomerBalance(u"C1", Day(2024, 3, 2), Day(2024, 3, 10), u"", 0, debet, credit,
                              false);
  EXPECT_DOUBLE_EQ(debet, 0);
  EXPECT_DOUBLE_EQ(credit, 4);
  // The range is the same as in the first call, but with record type 4 the debits of type 0 do not
  // count.
  database->ARCustomerBalance(u"C1", Day(2024, 1, 20), Day(2024, 3, 10), u"", 4, debet, credit,
                              false);
  EXPECT_DOUBLE_EQ(debet, 0);
  // Two zero dates give an empty balance, not the balance over all time.
  database->ARCustomerBalance(u"C1", 0, 0, u"", 0, debet, credit, false);
  EXPECT_DOUBLE_EQ(debet + credit, 0);
}

TEST_F(CustomerBalances, TheRebuildGivesTheSameRowsTwiceAndForOneCustomerOfTheList) {
  Transaction(Day(2024, 1, 25), 10);
  Transaction(Day(2024, 2, 14), -3, u"C2");
  Transaction(Day(2024, 2, 15), 5);
  Transaction(Day(2024, 3, 8), 8);
  StringList both;
  both.Add(u"C1");
  both.Add(u"C2");
  database->FixCustomerBalanceTable(&both);
  const std::vector<String> first = BalanceRows();
  // Guards the comparisons below, which two empty lists would pass as well.
  ASSERT_EQ(first.size(), 2u);
  // A rebuild must replace what is there. If it added, the January 10 of C1 would become 20 or a
  // further row would appear.
  database->FixCustomerBalanceTable(&both);
  EXPECT_EQ(BalanceRows(), first);
  StringList one;
  one.Add(u"C1");
  // With C1 alone in the list, the row of C2 has to survive untouched.
  database->FixCustomerBalanceTable(&one);
  EXPECT_EQ(BalanceRows(), first);
}

// An entry without a journal date belongs to no month: the rebuild passes over it and still
// gives the customers after it their balances.
TEST_F(CustomerBalances, TheRebuildPassesOverAnEntryWithoutADate) {
  Transaction(Day(2024, 1, 25), 10, u"C1");
  Transaction(Day(2024, 2, 14), 5, u"C3");
  // Written plainly, as the old data holds it.
  InsertRowInto(*OpenPlainTable(database.get(), u"ARTRANS"),
                {{u"Customer", Variant::Str(u"          C2")},
                 {u"Amount", Variant::Double(100)},
                 {u"CurAmount", Variant::Double(100)}});
  StringList customers;
  // C2, whose entry has no date, stands in the middle, so a rebuild that stopped at it would lose
  // C3.
  for (const char16_t* customer : {u"C1", u"C2", u"C3"}) customers.Add(customer);
  EXPECT_EQ(RaisedMessage([&] { database->FixCustomerBalanceTable(&customers); }),
            kNothingRaised);
  // There is no row for C2 and its 100 shows up nowhere. Customer numbers are stored with leading
  // blanks to a width of twelve.
  EXPECT_EQ(BalanceRows(), (std::vector<String>{u"          C1|2024|10|0|0|0|0",
                                                u"          C3|2024|0|5|0|0|0"}));
}

TEST_F(CustomerBalances, CustomerNumbersCountOnAndAFullCounterIsRefused) {
  struct Case {
    const char16_t* counter;
    const char16_t* next;  // null: refused
  };
  // K-0009 keeps its zeros and its width, 999 grows by a digit, and ABC has no digits to count and
  // comes back unchanged. K-9999999999 already fills twelve characters, so one more would need
  // thirteen.
  const Case cases[] = {{u"K-0009", u"K-0010"}, {u"999", u"1000"}, {u"ABC", u"ABC"},
                        {u"K-9999999999", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(String(c.counter).size());
    database->SetGeCtrlString(52, c.counter);
    if (c.next == nullptr) {
      EXPECT_EQ(RaisedMessage([&] { database->GetNextArCustomerNumber(); }),
                u"The counter \"AR-CURRENTAUTOCUSTOMERNUMBER\" has reached its largest length of "
                u"12 characters; no further number can be given.");
      // A refusal must leave the counter as it was.
      EXPECT_EQ(database->GetGeCtrlString(52), c.counter);
      continue;
    }
    const String number = database->GetNextArCustomerNumber();
    // A counted number is padded to twelve characters, whereas the counter without digits comes
    // back at its own length, three for ABC.
    EXPECT_EQ(number.size(), String(c.next) == c.counter ? String(c.counter).size() : 12u);
    EXPECT_EQ(Trim(number), c.next);
  }
}

// The unposted journal lines of the customer's ledger account count on the end date alone, not
// over the range the transactions are summed for.
TEST_F(CustomerBalances, UnpostedJournalLinesCountOnTheEndDateOnly) {
  // The link the journal lines are found by: customer C1 has ledger code L1, and L1 stands for
  // account 1200.
  InsertRowInto(tables::ARLedgerCodesTable(*database),
                {{u"CustLedgerCode", Variant::Str(u"L1")},
                 {u"LedgerAccount", Variant::Str(u"1200")}});
  InsertRowInto(tables::ARCustomerTable(*database),
                {{u"Number", Variant::Str(u"C1")}, {u"LedgerCode", Variant::Str(u"L1")}});
  Transaction(Day(2024, 3, 8), 1);
  const uint32_t end = Day(2024, 3, 10);
  int32_t sequence = 0;
  // Written plainly: the class's field rules would look for the journal's head.
  const auto journalLines = OpenPlainTable(database.get(), u"GLJLINE");
  // All lines share one head, so the running sequence number keeps them apart. Each carries
  // dimension D1.
  const auto line = [&](const char16_t* account, uint32_t date, const char16_t* subAccount,
                        double amount) {
    InsertRowInto(*journalLines,
                  {{u"HeadId", Variant::Integer(1)},
                   {u"SequenceNumber", Variant::Integer(++sequence)},
                   {u"Account", Variant::Str(account)},
                   {u"JournalDate", Variant::UInt32(date)},
                   {u"SubAccount", Variant::Str(subAccount)},
                   {u"Amount", Variant::Double(amount)},
                   {u"DebCred", Variant::Integer(amount < 0 ? 1 : 0)},
                   {u"Dim1", Variant::Str(u"D1")}});
  };
  // The amounts are chosen so that a line counted wrongly can be told from the sum: a debit of 411
  // instead of 11 would point to the line of C2.
  line(u"1200", end, u"C1", 10);               // counts
  line(u"1200", end, u"   C1", -20);           // counts, its leading blanks dropped
  line(u"1200", Day(2024, 3, 9), u"C1", 100);  // inside the range, before its end
  line(u"1200", Day(2024, 3, 11), u"C1", 200); // after the end
  line(u"1200", end, u"C2", 400);              // another customer
  line(u"1300", end, u"C1", 800);              // another account
  // The transaction gives a debit of 1. The journals add 10 to it and a credit of 20. With
  // dimension D1 the transaction drops out, as it has no dimension, and 10 and 20 remain; for D2
  // nothing is left.
  const struct {
    const char* what;
    bool fromJournals;
    uint8_t recordType;
    const char16_t* dim;
    double debet, credit;
  } cases[] = {
      {"without the journals only the transaction", false, 0, u"", 1, 0},
      {"with them the lines of the end date", true, 0, u"", 11, 20},
      {"a dimension the lines have", true, 1, u"D1", 10, 20},
      {"a dimension they do not have", true, 1, u"D2", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting at -1 shows that both results are set even when they are 0.
    double debet = -1, credit = -1;
    database->ARCustomerBalance(u"C1", Day(2024, 3, 2), end, c.dim, c.recordType, debet, credit,
                                c.fromJournals);
    EXPECT_DOUBLE_EQ(debet, c.debet);
    EXPECT_DOUBLE_EQ(credit, c.credit);
  }
}

TEST_F(CustomerBalances, OpenDebitsAloneAreSettledAndAReferenceSumsItsRows) {
  Transaction(Day(2024, 1, 25), 10);
  Transaction(Day(2024, 2, 15), 5);
  double balance = 0;
  // Two debits and no credit count as settled although 15 is still owed.
  EXPECT_TRUE(database->ARCustomerIsFullySettled(u"C1", balance));
  EXPECT_DOUBLE_EQ(balance, 15);
  // With a credit of 2 both sides are open, so the answer turns to false and the balance becomes
  // 13.
  Transaction(Day(2024, 2, 16), -2);
  EXPECT_FALSE(database->ARCustomerIsFullySettled(u"C1", balance));
  EXPECT_DOUBLE_EQ(balance, 13);
  // The settled amount equals the amount, so this transaction counts as settled. It names no
  // customer and so stays out of the sum for C1 below.
  InsertRowInto(tables::ARTransTable(*database),
                {{u"Origin", Variant::Integer(0)}, {u"HeadId", Variant::Integer(500)},
                 {u"JournalDate", Variant::UInt32(Day(2024, 2, 20))},
                 {u"Amount", Variant::Double(10)}, {u"SettleAmount", Variant::Double(10)}});
  EXPECT_TRUE(database->ARTransactionFullySettled(0, 500, true));
  // A transaction without rows is not settled.
  EXPECT_FALSE(database->ARTransactionFullySettled(0, 501, true));
  int32_t count = -1;
  // 10, 5 and -2 make 13 over three rows. The count starts at -1 to show that the call sets it.
  EXPECT_DOUBLE_EQ(database->ARCustomerReferenceBalance(u"C1", u"", count, -1), 13);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace brennic
