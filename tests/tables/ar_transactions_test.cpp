// Customer transactions: the currency and settlement rules of a field change, the monthly balances
// kept in step with stores and deletes, the settlement group an edit dissolves (and a failing
// dissolve undoing the whole store), the payment plan of a fully settled invoice, the days past
// due and the open-items filter; and the month accessors of the balance rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/customer_balance_table.h"
#include "tables/packed_day.h"

namespace brennic {
namespace {

using test::Day;
using test::InsertRowInto;

// Drives the customer transaction table through inserts, edits, deletes and a filter, and checks
// both the row and the tables that have to follow it: balances, settlements, memos and payment
// plans. The fixture's own trans object makes the changes, while the database hands out shared
// balance, settlement and transaction tables through which the effects are read or, in one test,
// made to fail. Settled and Settlement build the entries and links of a settlement group, and
// EditRow sends a change through a full edit and post. Tests that depend on today's date pin the
// clock first.
constexpr int32_t kArGroupSettledId = 50;

// Pins the clock for one test and gives the system clock back.
class PinnedClock {
 public:
  // Half a day is added, so the pinned time is noon. The clock is handed over by address, and the
  // destructor takes it back before fClock is gone.
  explicit PinnedClock(uint32_t day) : fClock(DateRecToDate(day) + 0.5) { SetClock(&fClock); }
  ~PinnedClock() { SetClock(nullptr); }

 private:
  FixedClock fClock;
};

class CustomerTransactions : public test::PlannedCompanyTest {
 protected:
  CustomerTransactions()
      : PlannedCompanyTest({u"ARTRANS", u"ARCBAL", u"ARSETTLE", u"ARCUST", u"GEPERIOD", u"GECTRLS",
                            u"GECTRLN", u"GEMEMO", u"SOPPLANH", u"CURHEADS", u"GECURHE",
                            u"USERS"}) {
    // The dimensions are asked once per log-on: switched on before anything asks.
    for (int32_t number : {2, 3, 4}) database->SetGeCtrlNumber(number, 1);  // "GE-DIM1" to 3
    // One period spans the whole of 2024, and each journal date set in these tests falls within
    // it.
    InsertRowInto(tables::GeAccountPeriodTable(*database),
                  {{u"PeriodId", Variant::Str(u"2024")},
                   {u"FromDate", Variant::UInt32(Day(2024, 1, 1))},
                   {u"ToDate", Variant::UInt32(Day(2024, 12, 31))}});
    AddCurrency(u"USD", 2);
    trans = database->Factory<TTableARTrans>();
    if (!trans->Active()) trans->Open();
  }

  // The March columns of the balance rows, one text per row in index order.
  std::vector<String> MarchBalances() {
    TvqTable& balances = database->GetARCustomerBalanceTable();
    // Index 3 puts the totals row, type 0 with no dimension, ahead of the rows of each dimension,
    // and the expected lists rely on that order.
    balances.SetIndexNumber(3);
    std::vector<String> rows;
    for (balances.First(); !balances.Eof(); balances.Next()) {
      // A row reads like "1/D1 100 0 100 0": type and dimension, then debit, credit, invoice debit
      // and invoice credit of March. Amounts posted in other months would not show.
      String row = balances.vqFieldByName(u"RecordType")->GetAsString() + u"/" +
                   balances.vqFieldByName(u"Dim")->GetAsString();
      for (const char16_t* f : {u"Debet03", u"Credit03", u"DebetInvoice03", u"CreditInvoice03"}) {
        row += u" " + balances.vqFieldByName(f)->GetAsString();
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Finds the row by record id and takes it through Edit and Post, so the rules of a store run as
  // they do for any caller. A failed ASSERT in here leaves only this helper; the test that called
  // it goes on.
  void EditRow(int32_t recordId, const std::function<void(ARTransObject&)>& change) {
    trans->SetIndexNumber(0);
    ASSERT_TRUE(trans->Findkey({Variant::Integer(recordId)}));
    trans->Edit();
    change(*trans->Obj());
    trans->Post();
  }
  // Stores an entry whose settled amount equals its amount and returns its record id. The caller
  // picks type and id, and no settlement rows are written here; those come from Settlement.
  int32_t Settled(double amount, int32_t settledType, int32_t settledId,
                  const char16_t* invoice = u"", uint32_t journalDate = Day(2024, 3, 1)) {
    return InsertRowInto(*trans, {{u"Customer", Variant::Str(u"C1")},
                                  {u"JournalDate", Variant::UInt32(journalDate)},
                                  {u"InvoiceNumber", Variant::Str(invoice)},
                                  {u"Amount", Variant::Double(amount)},
                                  {u"SettleAmount", Variant::Double(amount)},
                                  {u"SettledType", Variant::Integer(settledType)},
                                  {u"SettledId", Variant::Integer(settledId)}});
  }
  // Writes one direction of a link, from origin to linkTo. Tests that dissolve a group call it
  // twice with the entries swapped and the sign turned.
  void Settlement(int32_t group, int32_t origin, int32_t linkTo, double amount) {
    InsertRowInto(database->GetARSettledTable(),
                  {{u"SettlementId", Variant::Integer(kArGroupSettledId)},
                   {u"GroupID", Variant::Integer(group)},
                   {u"OriginId", Variant::Integer(origin)},
                   {u"LinkToRecordId", Variant::Integer(linkTo)},
                   {u"SettlementAmount", Variant::Double(amount)},
                   {u"SettlementCurAmount", Variant::Double(amount)}});
  }
  int32_t SettlementRows() {
    // Counts by walking the shared settlement table, which is left at its end afterwards.
    TvqTable& settlements = database->GetARSettledTable();
    int32_t count = 0;
    for (settlements.First(); !settlements.Eof(); settlements.Next()) ++count;
    return count;
  }

  std::unique_ptr<TTableARTrans> trans;
};

TEST_F(CustomerTransactions, AFieldChangeDerivesTheCurrencyAmountsAndTheDebitCreditFlag) {
  struct Case {
    const char* what;
    const char16_t* currency;
    double exchange;
    int32_t recordType;
    const char16_t* field;
    double value;
    double amount, curAmount, exchangeAfter, absAmount;
    int32_t debCred;
  };
  // With rate 2.5 a currency amount of -40 gives an amount of -100 and flag 1, and the absolute
  // amount is 40, taken from the currency side. A missing rate becomes 1, and 33.333 is rounded to
  // 33.33. Record type 6 is left alone: its amount of 90 does not reach the currency amount or the
  // absolute amount.
  const Case cases[] = {
      {"foreign amount with no rate", u"USD", 0, 2, u"Amount", 100, 100, 100, 1, 100, 0},
      {"negative currency amount", u"USD", 2.5, 2, u"CurAmount", -40, -100, -40, 2.5, 40, 1},
      {"amount in an empty currency", u"", 1, 2, u"Amount", 33.333, 33.33, 33.33, 1, 33.33, 0},
      {"a changed rate", u"USD", 0, 2, u"Exchange", 4, 0, 0, 4, 0, 0},
      {"a kind that keeps its own amounts", u"USD", 3, 6, u"Amount", 90, 90, 0, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trans->Insert();
    ARTransObject& row = *trans->Obj();
    // The starting values are put in without the change event, so only the one assignment below
    // sets off the rules.
    trans->AssignValueNoChangeEvent(row.CurrencyCode(), Variant::Str(c.currency));
    trans->AssignValueNoChangeEvent(row.Exchange(), Variant::Double(c.exchange));
    trans->AssignValueNoChangeEvent(row.ARRecordType(), Variant::Integer(c.recordType));
    // This setter does raise the change event and is the step under test.
    trans->vqFieldByName(c.field)->SetAsFloat(c.value);
    EXPECT_DOUBLE_EQ(row.Amount()->GetAsFloat(), c.amount);
    EXPECT_DOUBLE_EQ(row.CurAmount()->GetAsFloat(), c.curAmount);
    EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), c.exchangeAfter);
    EXPECT_DOUBLE_EQ(row.ABSAmount()->GetAsFloat(), c.absAmount);
    EXPECT_EQ(row.DebCred()->GetAsInteger(), c.debCred);
    if (String(c.currency).empty()) {
      EXPECT_EQ(row.CurrencyCode()->GetAsString(), database->LocalCurrency());
    }
    // The row is dropped unstored, and the next case begins with a fresh one.
    trans->Cancel();
  }
}

TEST_F(CustomerTransactions, SettledAmountsFollowTheRateAndNotSettledClearsTheSettlement) {
  trans->Insert();
  ARTransObject& row = *trans->Obj();
  // Here the ordinary setters are used and the rules run at each step. At rate 2 a currency amount
  // of 50 gives 100, and a settled amount of 30 gives 15 in the currency.
  row.CurrencyCode()->SetAsString(u"USD");
  row.Exchange()->SetAsFloat(2);
  row.CurAmount()->SetAsFloat(50);
  row.SettleAmount()->SetAsFloat(30);
  EXPECT_DOUBLE_EQ(row.Amount()->GetAsFloat(), 100);
  EXPECT_DOUBLE_EQ(row.SettleCurAmount()->GetAsFloat(), 15);
  // Working out the 15 must not feed back and change the 30 it came from.
  EXPECT_DOUBLE_EQ(row.SettleAmount()->GetAsFloat(), 30);
  row.SettledType()->SetAsInteger(1);
  row.SettledId()->SetAsInteger(9);
  // Going back to type 0 has to empty both settled amounts and the settlement id, which were set
  // just above.
  row.SettledType()->SetAsInteger(0);
  EXPECT_DOUBLE_EQ(row.SettleAmount()->GetAsFloat(), 0);
  EXPECT_DOUBLE_EQ(row.SettleCurAmount()->GetAsFloat(), 0);
  EXPECT_EQ(row.SettledId()->GetAsInteger(), 0);
  // The rule also works the other way: once the settled currency amount is set to zero, the type
  // falls back to 0 by itself.
  row.SettleCurAmount()->SetAsFloat(5);
  row.SettledType()->SetAsInteger(1);
  row.SettleCurAmount()->SetAsFloat(0);  // nothing settled any more
  EXPECT_EQ(row.SettledType()->GetAsInteger(), 0);
  trans->Cancel();
}

TEST_F(CustomerTransactions, StoresAndDeletesKeepTheBalancesOfTheTotalsAndEachDimension) {
  // Only the first and third dimensions are filled, so three balance rows come about: the totals,
  // D1 and F1. Nothing is kept for the empty second one. Record type 2 counts as an invoice, so
  // the 100 is in the invoice debit column too.
  const int32_t id = InsertRowInto(*trans, {{u"Customer", Variant::Str(u"C1")},
                                            {u"JournalDate", Variant::UInt32(Day(2024, 3, 10))},
                                            {u"ARRecordType", Variant::Integer(2)},
                                            {u"Dim1", Variant::Str(u"D1")},
                                            {u"Dim3", Variant::Str(u"F1")},
                                            {u"Amount", Variant::Double(100)}});
  const std::vector<String> stored{u"0/ 100 0 100 0", u"1/D1 100 0 100 0", u"3/F1 100 0 100 0"};
  EXPECT_EQ(MarchBalances(), stored);
  // An edit that touches no amount, dimension, flag or kind must not book the 100 a second time.
  EditRow(id, [](ARTransObject& row) { row.Text()->SetAsString(u"only the text"); });
  EXPECT_EQ(MarchBalances(), stored);
  // The old 100 has to leave D1 and the new 60 go to D2 in a single store. The row of D1 stays
  // behind with zeros and is not removed.
  EditRow(id, [](ARTransObject& row) {
    row.Amount()->SetAsFloat(60);
    row.Dim1()->SetAsString(u"D2");
  });
  EXPECT_EQ(MarchBalances(), (std::vector<String>{u"0/ 60 0 60 0", u"1/D1 0 0 0 0",
                                                  u"1/D2 60 0 60 0", u"3/F1 60 0 60 0"}));
  // The flag and the kind alone move the amount between the columns too.
  EditRow(id, [](ARTransObject& row) {
    row.DebCred()->SetAsInteger(1);
    row.ARRecordType()->SetAsInteger(3);
  });
  // The 60 has left both debit columns and stands in both credit columns as -60.
  EXPECT_EQ(MarchBalances(), (std::vector<String>{u"0/ 0 -60 0 -60", u"1/D1 0 0 0 0",
                                                  u"1/D2 0 -60 0 -60", u"3/F1 0 -60 0 -60"}));
  trans->SetIndexNumber(0);
  ASSERT_TRUE(trans->Findkey({Variant::Integer(id)}));
  // Deleting the entry takes its amount out again; the balance rows themselves remain, at zero.
  trans->Delete();
  EXPECT_EQ(MarchBalances(), (std::vector<String>{u"0/ 0 0 0 0", u"1/D1 0 0 0 0", u"1/D2 0 0 0 0",
                                                  u"3/F1 0 0 0 0"}));
}

TEST_F(CustomerTransactions, ARowWithoutACurrencyIsStoredInTheLocalCurrencyAtRateOne) {
  trans->Insert();
  ARTransObject& row = *trans->Obj();
  // No change event is raised and no currency is assigned, so what is checked below has to come
  // from Post itself. The rate of 5 must give way to 1, which makes the currency amount 70 like
  // the amount.
  trans->AssignValueNoChangeEvent(row.Amount(), Variant::Double(70));
  trans->AssignValueNoChangeEvent(row.Exchange(), Variant::Double(5));
  trans->AssignValueNoChangeEvent(row.JournalDate(), Variant::UInt32(Day(2024, 3, 1)));
  trans->Post();
  EXPECT_EQ(row.CurrencyCode()->GetAsString(), database->LocalCurrency());
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(row.CurAmount()->GetAsFloat(), 70);
}

TEST_F(CustomerTransactions, AChangedSettlementDissolvesItsGroupUnlessTheTableIsSettling) {
  // The first pass expects the group to be dissolved. The second sets the flag under which the
  // table leaves settlements alone and expects both links to remain.
  for (const bool settling : {false, true}) {
    SCOPED_TRACE(settling);
    const int32_t invoice = Settled(60, 2, kArGroupSettledId);
    const int32_t payment = Settled(-60, 2, kArGroupSettledId);
    // The two entries are linked in both directions, so dissolving the group has to remove two
    // rows.
    Settlement(7, payment, invoice, -60);
    Settlement(7, invoice, payment, 60);
    // The flag is on for this one edit only. The text edit further down therefore runs with the
    // flag off in both passes, and shows that an unchanged settlement is left alone even then.
    trans->SetIsSettling(settling);
    EditRow(invoice, [](ARTransObject& row) { row.SettleAmount()->SetAsFloat(50); });
    trans->SetIsSettling(false);
    EXPECT_EQ(SettlementRows(), settling ? 2 : 0);
    // The payment was not edited itself. Its type falls to 0 only because dissolving the group
    // reaches the other entries in it.
    trans->SetIndexNumber(0);
    ASSERT_TRUE(trans->Findkey({Variant::Integer(payment)}));
    EXPECT_EQ(trans->Obj()->SettledType()->GetAsInteger(), settling ? 2 : 0);
    // An edit that leaves the settlement as it was dissolves nothing.
    EditRow(invoice, [](ARTransObject& row) { row.Text()->SetAsString(u"text"); });
    EXPECT_EQ(SettlementRows(), settling ? 2 : 0);
    // The settling pass leaves two rows, which are cleared here. Delete brings up the next row, so
    // the loop needs no Next.
    database->GetARSettledTable().First();
    while (!database->GetARSettledTable().Eof()) database->GetARSettledTable().Delete();
  }
}

TEST_F(CustomerTransactions, AFailingDissolveUndoesTheRowItsBalancesAndItsMemo) {
  const int32_t invoice = Settled(60, 2, kArGroupSettledId, u"", Day(2024, 3, 1));
  const int32_t payment = Settled(-60, 2, kArGroupSettledId, u"", Day(2024, 3, 2));
  Settlement(7, payment, invoice, -60);
  Settlement(7, invoice, payment, 60);
  // Taken after both entries are stored, as the state the failed post must come back to.
  const std::vector<String> balances = MarchBalances();
  TvqTable& shared = tables::ARTransTable(*database);
  // The hook sits on the database's shared table and not on trans. Dissolving the group writes the
  // other entries through that shared table, so the error strikes in the middle of the store,
  // after the edit has been accepted by trans.
  shared.BeforePost = [](DataSetCore&) { throw std::runtime_error("disk full"); };
  trans->SetIndexNumber(0);
  ASSERT_TRUE(trans->Findkey({Variant::Integer(invoice)}));
  // The edit touches three things that could be left half done: the amount moves the balances, the
  // settled amount dissolves the group, and the memo is kept in a table of its own.
  trans->Edit();
  trans->Obj()->Amount()->SetAsFloat(80);
  trans->Obj()->SettleAmount()->SetAsFloat(20);
  trans->vqFieldByName(u"MemoText", true)->SetAsString(u"a note");
  EXPECT_THROW(trans->Post(), std::exception);
  // The hook is taken off at once so that no later post through the shared table fails.
  shared.BeforePost = nullptr;
  // The edit is given up before the row is looked up again, so the values below are the stored
  // ones and not those typed in.
  trans->Cancel();
  ASSERT_TRUE(trans->Findkey({Variant::Integer(invoice)}));
  // Neither the 80 nor the 20 may have been stored. The checks that follow ask the same of the
  // balances, the memo and the two settlement rows.
  EXPECT_DOUBLE_EQ(trans->Obj()->Amount()->GetAsFloat(), 60);
  EXPECT_DOUBLE_EQ(trans->Obj()->SettleAmount()->GetAsFloat(), 60);
  EXPECT_EQ(MarchBalances(), balances);
  EXPECT_EQ(database->GetGeMemo(IDTABLEARTRANSACTIONS, invoice, 100, 0), u"");
  EXPECT_EQ(SettlementRows(), 2);
}

TEST_F(CustomerTransactions, AFullySettledInvoiceEntryCancelsItsPaymentPlan) {
  const PinnedClock clock(Day(2024, 5, 2));
  // The reference is only for shorter use below; the next line takes over the object and frees it
  // at the end of the test.
  TvqTable& plans = *database->Factory(IDTABLESOPAYMENTPLANHEAD, u"COMPANY").release();
  const std::unique_ptr<TvqTable> owned(&plans);
  if (!plans.Active()) plans.Open();
  for (const char16_t* invoice : {u"42", u"43"}) {
    InsertRowInto(plans,
                  {{u"Invoice", Variant::Str(invoice)}, {u"Canceled", Variant::Boolean(false)}});
  }
  struct Case {
    const char16_t* invoice;
    int32_t origin;
    double sequence;
  };
  // Only the plain entry of a sales invoice counts; the payer-share entry of 43 does not.
  for (const Case& c : {Case{u"42", 3, 0}, Case{u"43", 3, 2}, Case{u"43", 0, 0}}) {
    const int32_t id = InsertRowInto(*trans, {{u"Origin", Variant::Integer(c.origin)},
                                              {u"JournalDate", Variant::UInt32(Day(2024, 5, 1))},
                                              {u"SequenceNumber", Variant::Double(c.sequence)},
                                              {u"InvoiceNumber", Variant::Str(c.invoice)},
                                              {u"Amount", Variant::Double(100)}});
    // The entry is stored unsettled first and settled in a second step, so the plan is cancelled
    // by an edit of an existing row.
    EditRow(id, [](ARTransObject& row) {
      row.SettleAmount()->SetAsFloat(100);
      row.SettledType()->SetAsInteger(2);
    });
  }
  // The plans are read in index 0 order, which brings 42, stored first, ahead of 43.
  plans.SetIndexNumber(0);
  plans.First();
  EXPECT_TRUE(plans.vqFieldByName(u"Canceled")->GetAsBoolean());
  EXPECT_EQ(plans.vqFieldByName(u"CancelText")->GetAsString(), u"Reikningur jafnaður að fullu");
  EXPECT_EQ(plans.vqFieldByName(u"CanceledBy")->GetAsString(), database->UserId);
  // Comparing with Now is exact only because the clock is pinned.
  EXPECT_DOUBLE_EQ(plans.vqFieldByName(u"CancelDate")->GetAsDateTime(), Now());
  plans.Next();
  EXPECT_FALSE(plans.vqFieldByName(u"Canceled")->GetAsBoolean());
}

TEST_F(CustomerTransactions, DaysPastDueCountToTodayOrToTheLastPaymentOfASettledInvoice) {
  const PinnedClock clock(Day(2024, 6, 20));
  // Type 2 also fills in the settled amount and the settlement id, so a settled invoice is stored
  // with all three in agreement.
  const auto invoice = [&](const char16_t* number, uint32_t due, int32_t settledType) {
    return InsertRowInto(
        *trans, {{u"Customer", Variant::Str(u"C1")},
                 {u"JournalDate", Variant::UInt32(Day(2024, 5, 1))},
                 {u"DueDate", Variant::UInt32(due)},
                 {u"InvoiceNumber", Variant::Str(number)},
                 {u"Amount", Variant::Double(100)},
                 {u"SettleAmount", Variant::Double(settledType == 2 ? 100 : 0)},
                 {u"SettledType", Variant::Integer(settledType)},
                 {u"SettledId", Variant::Integer(settledType == 2 ? kArGroupSettledId : 0)}});
  };
  invoice(u"1", Day(2024, 6, 10), 0);
  const int32_t paid = invoice(u"2", Day(2024, 6, 1), 2);
  invoice(u"3", Day(2024, 7, 1), 0);
  invoice(u"5", 0, 0);  // no due date: counted from the journal date
  // The invoice was due on 1 June and paid on 3 and 6 June. Counting to the last payment gives 5
  // days; counting to the first would give 2, and counting to today 19.
  const int32_t early = Settled(-40, 2, kArGroupSettledId, u"", Day(2024, 6, 3));
  const int32_t last = Settled(-60, 2, kArGroupSettledId, u"", Day(2024, 6, 6));
  // The links run from the invoice to its payments, and it is through them that the payment dates
  // are found.
  Settlement(7, paid, early, 40);
  Settlement(7, paid, last, 60);
  struct Case {
    int32_t invoice;
    int32_t days;
    bool fullySettled;
  };
  // Invoice 1 was due on 10 June, which is 10 days before the pinned 20 June. Invoice 5 counts
  // from its journal date, 1 May, which makes 50. No invoice 4 exists, and the answer for it is 0
  // and not settled.
  const Case cases[] = {
      {1, 10, false}, {2, 5, true}, {3, -10, false}, {4, 0, false}, {5, 50, false}};
  // At noon, ten and a half days before a due date count as -10 (truncated). Customer numbers
  // are kept right-justified; callers pass them as kept.
  trans->SetIndexNumber(0);
  ASSERT_TRUE(trans->Findkey({Variant::Integer(paid)}));
  const String customer = trans->Obj()->Customer()->GetAsString();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.invoice);
    // Starts as the opposite of what is expected, so the check fails if the call does not write
    // the flag.
    bool fullySettled = !c.fullySettled;
    EXPECT_EQ(trans->DaysFromDeadLine(customer, c.invoice, fullySettled), c.days);
    EXPECT_EQ(fullySettled, c.fullySettled);
    // The lookup table is shared, so each call has to leave it on index 0, whether or not an
    // invoice was found.
    EXPECT_EQ(database->RegisterLookupTable<TTableARTransLookup>().IndexNumber(), 0);
  }
  // An unknown customer gives 0 days and must still clear the flag, which is set beforehand to
  // show that.
  bool fullySettled = true;
  EXPECT_EQ(trans->DaysFromDeadLine(u"C2", 1, fullySettled), 0);
  EXPECT_FALSE(fullySettled);
  EXPECT_EQ(trans->DaysFromDeadLine(u"C1", 1, fullySettled), 0);  // not the form kept
  EXPECT_FALSE(fullySettled);
}

TEST_F(CustomerTransactions, TheOpenItemsFilterShowsRowsNotFullySettledOfTheCurrency) {
  // One USD entry is open, the ISK entry has type 1 and counts as open too, and the second USD
  // entry is fully settled and must not be shown.
  for (const auto& [currency, settledType] :
       {std::pair{u"USD", 0}, std::pair{u"ISK", 1}, std::pair{u"USD", 2}}) {
    trans->Insert();
    trans->AssignValueNoChangeEvent(trans->Obj()->CurrencyCode(), Variant::Str(currency));
    trans->AssignValueNoChangeEvent(trans->Obj()->Exchange(), Variant::Double(1));
    // Record type 6 keeps its own amounts, so these rows can be stored without any.
    trans->AssignValueNoChangeEvent(trans->Obj()->ARRecordType(), Variant::Integer(6));
    trans->AssignValueNoChangeEvent(trans->Obj()->SettledType(), Variant::Integer(settledType));
    trans->AssignValueNoChangeEvent(trans->Obj()->JournalDate(), Variant::UInt32(Day(2024, 3, 1)));
    trans->Post();
  }
  struct Case {
    const char16_t* currency;
    int32_t rows;
  };
  // "usd" finds the single open USD entry whatever the case of the letters. An empty currency puts
  // no limit on it and shows the two open entries, and EUR shows none.
  for (const Case& c : {Case{u"usd", 1}, Case{u"", 2}, Case{u"EUR", 0}}) {
    SCOPED_TRACE(String(c.currency).size());
    trans->ActivateViewFilter(c.currency);
    // ActivateViewFilter prepares the condition for the currency, and SetFiltered applies it to
    // the walk below. It is switched off after each case so that the next one starts from all
    // rows.
    trans->SetFiltered(true);
    int32_t rows = 0;
    for (trans->First(); !trans->Eof(); trans->Next()) ++rows;
    EXPECT_EQ(rows, c.rows);
    trans->SetFiltered(false);
  }
}

TEST_F(CustomerTransactions, AMonthOutsideOneToTwelveIsRefusedNamingTheGroupsFirstField) {
  auto balances = database->Factory<TTableARCustomerBalance>();
  if (!balances->Active()) balances->Open();
  // The month is written with two digits in the field name, so 3 leads to "Debet03".
  EXPECT_EQ(balances->GetDebet(3)->FieldName(), u"Debet03");
  EXPECT_EQ(balances->GetInterest(12)->FieldName(), u"Interest12");
  EXPECT_EQ(balances->Customer()->FieldName(), u"Customer");
  EXPECT_EQ(balances->Dim()->FieldName(), u"Dim");
  // 0 and 13 are the nearest values on either side of the allowed months.
  for (const int32_t month : {0, 13}) {
    try {
      balances->GetCreditInvoice(month);
      // Without this line a call that raised nothing would pass unnoticed. It records the failure
      // and lets the other month run.
      ADD_FAILURE() << "no error for month " << month;
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), 10013);
      // No field exists for the month asked for, so the message names the first of the group,
      // "CreditInvoice01", beside the refused index. Only this part is compared, and the table
      // name after it is left open.
      EXPECT_NE(e.Message().find(u"Index \"" + IntToStr(month) +
                                 u"\" out of range for field \"CreditInvoice01\" in table"),
                String::npos);
    }
  }
}

}  // namespace
}  // namespace brennic
