// Vendor transactions: the currency rules of a field change, the monthly vendor balances kept in
// step with stores and deletes (one table of edits), the settlement a store or delete dissolves,
// a failing dissolve undoing the whole store, and the open-items filter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/vendor_balance_table.h"
#include "tables/packed_day.h"

namespace brennic {
namespace {

using test::Day;
using test::InsertRowInto;

// Both transactions of a settled pair and their settlement rows carry this id, which is how they
// belong together. The group number 7 is kept in a separate column.
constexpr int32_t kGroupSettledId = 50;

// Tests change transactions through one open table and then read back what its stores and deletes
// did to the balances and the settlements. The helpers build settled pairs, edit or delete a row
// by id, and empty the tables between cases.
class VendorTransactions : public test::PlannedCompanyTest {
 public:  // the cases of a table act through the fixture
  VendorTransactions()
      : PlannedCompanyTest({u"APTRANS", u"APVBAL", u"APSETTLE", u"APVEND", u"GEPERIOD", u"GECTRLS",
                            u"GECTRLN", u"GEMEMO", u"CURHEADS", u"GECURHE", u"USERS"}) {
    for (int32_t number : {2, 3, 4}) database->SetGeCtrlNumber(number, 1);  // "GE-DIM1" to 3
    // There are two years so that an edit can move a transaction from one accounting period to
    // another.
    for (const char16_t* year : {u"2024", u"2025"}) {
      const int y = year == String(u"2024") ? 2024 : 2025;
      InsertRowInto(tables::GeAccountPeriodTable(*database),
                    {{u"PeriodId", Variant::Str(year)},
                     {u"FromDate", Variant::UInt32(Day(y, 1, 1))},
                     {u"ToDate", Variant::UInt32(Day(y, 12, 31))}});
    }
    AddCurrency(u"USD", 2);
    trans = database->Factory<TTableAPTrans>();
    if (!trans->Active()) trans->Open();
    vendorBalances = database->Factory<TTableAPVendorBalance>();
    if (!vendorBalances->Active()) vendorBalances->Open();
  }

  // Every balance row as "period/kind/dim" and its non-zero month columns.
  std::vector<String> Balances() {
    TvqTable& balances = *vendorBalances;
    // The expected lists are compared in order, and index 0 gives that order: the row "2024/0/"
    // comes before "2024/1/D1".
    balances.SetIndexNumber(0);
    std::vector<String> rows;
    for (balances.First(); !balances.Eof(); balances.Next()) {
      String row = balances.vqFieldByName(u"AccountPeriod")->GetAsString() + u"/" +
                   balances.vqFieldByName(u"RecordType")->GetAsString() + u"/" +
                   balances.vqFieldByName(u"Dim")->GetAsString();
      bool any = false;
      // The month columns are taken by position, as every field after Dim. A column added behind
      // Dim would therefore be read as an amount too.
      const int dim = balances.FieldNumber(balances.vqFieldByName(u"Dim"));
      for (int i = dim + 1; i < balances.vqFieldCount(); ++i) {
        TvqField* f = balances.vqFields(i);
        if (f->GetAsFloat() == 0) continue;
        row += u" " + f->FieldName() + u"=" + f->GetAsString();
        any = true;
      }
      // A row whose months are all zero is left out, so a balance brought back to zero looks the
      // same as one that never existed.
      if (any) rows.push_back(row);
    }
    return rows;
  }
  // Index 0 must be selected first, as Findkey() searches the current index and the key is the
  // record id. A failed ASSERT returns from this helper only; the calling test goes on.
  void EditRow(int32_t recordId, const std::function<void(APTransObject&)>& change) {
    trans->SetIndexNumber(0);
    ASSERT_TRUE(trans->Findkey({Variant::Integer(recordId)}));
    trans->Edit();
    change(*trans->Obj());
    trans->Post();
  }
  void DeleteRow(int32_t recordId) {
    trans->SetIndexNumber(0);
    ASSERT_TRUE(trans->Findkey({Variant::Integer(recordId)}));
    trans->Delete();
  }
  // The row counts as settled in full, since SettleAmount repeats the amount, and the record id is
  // returned for later edits. Type 0 and id 0 give a row that belongs to no settlement.
  int32_t Settled(double amount, int32_t settledType, int32_t settledId,
                  uint32_t journalDate = Day(2024, 3, 1)) {
    return InsertRowInto(*trans, {{u"Vendor", Variant::Str(u"V1")},
                                  {u"JournalDate", Variant::UInt32(journalDate)},
                                  {u"Amount", Variant::Double(amount)},
                                  {u"SettleAmount", Variant::Double(amount)},
                                  {u"SettledType", Variant::Integer(settledType)},
                                  {u"SettledId", Variant::Integer(settledId)}});
  }
  // Stores one direction of a settlement. The currency amount equals the local one, so no rate
  // plays a part in these tests.
  void Settlement(int32_t group, int32_t origin, int32_t linkTo, double amount) {
    InsertRowInto(database->GetAPSettledTable(),
                  {{u"SettlementId", Variant::Integer(kGroupSettledId)},
                   {u"GroupId", Variant::Integer(group)},
                   {u"OriginId", Variant::Integer(origin)},
                   {u"LinkToRecordId", Variant::Integer(linkTo)},
                   {u"SettlementAmount", Variant::Double(amount)},
                   {u"SettlementCurAmount", Variant::Double(amount)}});
  }
  // A settled invoice and payment of one group; gives the invoice's id.
  int32_t SettledPair() {
    // The two amounts cancel out, 60 and -60. Each transaction gets a settlement row that points
    // to the other, so one pair always adds two settlement rows.
    const int32_t invoice = Settled(60, 2, kGroupSettledId);
    const int32_t payment = Settled(-60, 2, kGroupSettledId, Day(2024, 3, 2));
    Settlement(7, payment, invoice, -60);
    Settlement(7, invoice, payment, 60);
    return invoice;
  }
  // The count covers the whole table and not one pair, so it relies on ClearAll() having run after
  // the previous case.
  int32_t SettlementRows() {
    TvqTable& settlements = database->GetAPSettledTable();
    int32_t count = 0;
    for (settlements.First(); !settlements.Eof(); settlements.Next()) ++count;
    return count;
  }
  void ClearAll() {
    // The order matters: deleting a transaction also changes the balances and may dissolve
    // settlements, so those two tables are emptied after it. With the balances first, the later
    // deletes would write to them again.
    for (TvqTable* t : {static_cast<TvqTable*>(trans.get()), &database->GetAPSettledTable(),
                        static_cast<TvqTable*>(vendorBalances.get())}) {
      // There is no Next() in the loop, because each Delete() leaves the table on the following
      // row until none is left.
      t->First();
      while (!t->Eof()) t->Delete();
    }
  }

  // This is the fixture's own instance, separate from the shared table that tables::APTransTable()
  // returns. The failing dissolve test depends on the two being different objects.
  std::unique_ptr<TTableAPTrans> trans;
  std::unique_ptr<TTableAPVendorBalance> vendorBalances;
};

TEST_F(VendorTransactions, TypedAmountsAndRatesDeriveTheCurrencyAmountsAndTheSettlement) {
  trans->Insert();
  APTransObject& row = *trans->Obj();
  // The currency and the zero rate are put in without running the change rules, so the change of
  // CurAmount is the first to act on them. It replaces the rate 0 with 1 and derives -100 × 1 =
  // -100, with the sign kept apart as DebCred 1.
  trans->AssignValueNoChangeEvent(row.CurrencyCode(), Variant::Str(u"USD"));
  trans->AssignValueNoChangeEvent(row.Exchange(), Variant::Double(0));
  row.CurAmount()->SetAsFloat(-100);
  EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), 1);
  EXPECT_DOUBLE_EQ(row.Amount()->GetAsFloat(), -100);
  EXPECT_DOUBLE_EQ(row.ABSAmount()->GetAsFloat(), 100);
  EXPECT_EQ(row.DebCred()->GetAsInteger(), 1);
  EXPECT_DOUBLE_EQ(row.InputAmount()->GetAsFloat(), -100);
  row.Exchange()->SetAsFloat(2.5);
  // The settled currency amount is the local one divided by the rate: 50 / 2.5 = 20.
  row.SettleAmount()->SetAsFloat(50);
  EXPECT_DOUBLE_EQ(row.SettleCurAmount()->GetAsFloat(), 20);
  row.SettledType()->SetAsInteger(1);
  row.SettledId()->SetAsInteger(9);
  row.SettleCurAmount()->SetAsFloat(0);  // nothing settled any more
  EXPECT_EQ(row.SettledType()->GetAsInteger(), 0);
  trans->Cancel();
  // A journal code 5 row keeps its own amounts.
  trans->Insert();
  // Code 5 switches the derivation off: typing 90 leaves the currency amount at 0 and the rate at
  // 3.
  trans->AssignValueNoChangeEvent(trans->Obj()->Code(), Variant::Integer(5));
  trans->AssignValueNoChangeEvent(trans->Obj()->Exchange(), Variant::Double(3));
  trans->Obj()->Amount()->SetAsFloat(90);
  EXPECT_DOUBLE_EQ(trans->Obj()->CurAmount()->GetAsFloat(), 0);
  EXPECT_DOUBLE_EQ(trans->Obj()->Exchange()->GetAsFloat(), 3);
  trans->Cancel();
}

TEST_F(VendorTransactions, StoresEditsAndDeletesKeepTheVendorBalancesInStep) {
  // One invoice of 100 dated 10 March feeds two balance rows, one of kind 0 with an empty
  // dimension and one of kind 1 for D1. Each shows the amount in a debet column and in an invoice
  // column of month 03.
  const std::vector<String> march{u"2024/0/ Debet03=100 DebetInvoice03=100",
                                  u"2024/1/D1 Debet03=100 DebetInvoice03=100"};
  struct Case {
    const char* what;
    std::function<void(APTransObject&)> edit;
    std::vector<String> after;
  };
  // Each edit must take the old amount out and put the new one in. A new dimension moves only the
  // kind 1 row, and record type 4 in place of 2 moves the 100 from DebetInvoice03 to
  // InvoicePayment03 while Debet03 stays.
  const Case cases[] = {
      {"only the text", [](APTransObject& r) { r.Text()->SetAsString(u"note"); }, march},
      {"to the next year",
       [](APTransObject& r) { r.JournalDate()->SetAsDate(Day(2025, 1, 5)); },
       {u"2025/0/ Debet01=100 DebetInvoice01=100", u"2025/1/D1 Debet01=100 DebetInvoice01=100"}},
      {"another dimension",
       [](APTransObject& r) { r.Dim1()->SetAsString(u"D2"); },
       {u"2024/0/ Debet03=100 DebetInvoice03=100", u"2024/1/D2 Debet03=100 DebetInvoice03=100"}},
      {"only the kind",
       [](APTransObject& r) { r.APRecordType()->SetAsInteger(4); },
       {u"2024/0/ Debet03=100 InvoicePayment03=100", u"2024/1/D1 Debet03=100 InvoicePayment03=100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t id = InsertRowInto(*trans, {{u"Vendor", Variant::Str(u"V1")},
                                              {u"JournalDate", Variant::UInt32(Day(2024, 3, 10))},
                                              {u"APRecordType", Variant::Integer(2)},
                                              {u"Dim1", Variant::Str(u"D1")},
                                              {u"Amount", Variant::Double(100)}});
    // ASSERT stops the test if the starting balances are wrong, since the result of the edit would
    // then mean nothing.
    ASSERT_EQ(Balances(), march);
    EditRow(id, c.edit);
    EXPECT_EQ(Balances(), c.after);
    DeleteRow(id);
    EXPECT_EQ(Balances(), std::vector<String>{});
    // Balances() hides rows that are all zero, so they are removed here and the next case starts
    // from empty tables.
    ClearAll();
  }
}

TEST_F(VendorTransactions, AStoreOrDeleteDissolvesTheSettlementTheRowLeaves) {
  struct Case {
    const char* what;
    std::function<void(VendorTransactions&, int32_t invoice)> act;
    // A dissolve removes both directions of the pair, which leaves 0, while an untouched pair
    // leaves 2.
    int32_t settlementsLeft;
  };
  const Case cases[] = {
      {"settled amount changed",
       [](VendorTransactions& t, int32_t id) {
         t.EditRow(id, [](APTransObject& r) { r.SettleAmount()->SetAsFloat(50); });
       }, 0},
      {"not settled any more",
       [](VendorTransactions& t, int32_t id) {
         t.EditRow(id, [](APTransObject& r) { r.SettledType()->SetAsInteger(0); });
       }, 0},
      {"only the text",
       [](VendorTransactions& t, int32_t id) {
         t.EditRow(id, [](APTransObject& r) { r.Text()->SetAsString(u"note"); });
       }, 2},
      {"changed while settling",
       [](VendorTransactions& t, int32_t id) {
         // While the flag is set, a changed settled amount leaves the settlement alone. It has to
         // be cleared again, because all cases use the same table and the next one expects its
         // delete to dissolve the pair.
         t.trans->SetIsSettling(true);
         t.EditRow(id, [](APTransObject& r) { r.SettleAmount()->SetAsFloat(50); });
         t.trans->SetIsSettling(false);
       }, 2},
      {"settled row deleted", [](VendorTransactions& t, int32_t id) { t.DeleteRow(id); }, 0},
      {"unsettled row deleted",
       [](VendorTransactions& t, int32_t) { t.DeleteRow(t.Settled(10, 0, 0)); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t invoice = SettledPair();
    c.act(*this, invoice);
    EXPECT_EQ(SettlementRows(), c.settlementsLeft);
    ClearAll();
  }
}

TEST_F(VendorTransactions, AFailingDissolveUndoesTheRowItsBalancesAndItsMemo) {
  const int32_t invoice = SettledPair();
  const std::vector<String> balances = Balances();
  // The dissolve stores through the shared table, while the edited row is posted through trans.
  // Throwing only in the shared table's BeforePost therefore fails the dissolve and not the row's
  // own store.
  TvqTable& shared = tables::APTransTable(*database);
  shared.BeforePost = [](DataSetCore&) { throw std::runtime_error("disk full"); };
  trans->SetIndexNumber(0);
  ASSERT_TRUE(trans->Findkey({Variant::Integer(invoice)}));
  trans->Edit();
  trans->Obj()->Amount()->SetAsFloat(80);
  // Lowering the settled amount from 60 to 20 starts the dissolve. The new amount 80 and the memo
  // are there to be rolled back with it.
  trans->Obj()->SettleAmount()->SetAsFloat(20);
  trans->vqFieldByName(u"MemoText", true)->SetAsString(u"a note");
  EXPECT_THROW(trans->Post(), std::exception);
  // The hook is removed before the checks, so nothing after this point can fail because of it.
  shared.BeforePost = nullptr;
  // Cancel() ends the edit that the failed Post() left open. Findkey() then loads the row again,
  // so the 60 below comes from the table and not from the edit buffer.
  trans->Cancel();
  ASSERT_TRUE(trans->Findkey({Variant::Integer(invoice)}));
  EXPECT_DOUBLE_EQ(trans->Obj()->Amount()->GetAsFloat(), 60);
  EXPECT_EQ(Balances(), balances);
  EXPECT_EQ(database->GetGeMemo(IDTABLEAPTRANSACTIONS, invoice, 100, 0), u"");
  EXPECT_EQ(SettlementRows(), 2);
}

TEST_F(VendorTransactions, ARowWithoutAJournalDateIsRefusedByTheBalanceNamingTableAndField) {
  // Without a date there is no month column to add the 5 to. The error must come from the balance
  // table and name its first month column, Debet01.
  try {
    InsertRowInto(*trans, {{u"Vendor", Variant::Str(u"V1")}, {u"Amount", Variant::Double(5)}});
    // This line is reached only when the store goes through, and it makes the test fail in that
    // case.
    ADD_FAILURE() << "stored without a month";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 10013);
    EXPECT_NE(e.Message().find(u"APVBAL"), String::npos) << ToUtf8(e.Message());
    EXPECT_NE(e.Message().find(u"Debet01"), String::npos) << ToUtf8(e.Message());
  }
  trans->Cancel();
  // After the cancel the table must be empty, so the refused balance has also kept the transaction
  // from being stored.
  trans->First();
  EXPECT_TRUE(trans->Eof());
}

TEST_F(VendorTransactions, TheOpenItemsFilterShowsRowsNotFullySettledOfTheCurrency) {
  for (const auto& [currency, settledType] :
       {std::pair{u"USD", 0}, std::pair{u"ISK", 1}, std::pair{u"USD", 2}}) {
    trans->Insert();
    // The values go in without the change rules, so each row holds just the currency and the
    // settled type of its case.
    trans->AssignValueNoChangeEvent(trans->Obj()->CurrencyCode(), Variant::Str(currency));
    trans->AssignValueNoChangeEvent(trans->Obj()->APRecordType(), Variant::Integer(6));
    trans->AssignValueNoChangeEvent(trans->Obj()->SettledType(), Variant::Integer(settledType));
    trans->AssignValueNoChangeEvent(trans->Obj()->JournalDate(), Variant::UInt32(Day(2024, 3, 1)));
    trans->Post();
  }
  // "usd" finds one row, the USD row of type 0, so the case of the letters does not matter. An
  // empty currency finds two, adding the ISK row of type 1. The type 2 row is hidden both times.
  for (const auto& [currency, rows] : {std::pair{u"usd", 1}, std::pair{u"", 2}}) {
    trans->ActivateViewFilter(currency);
    trans->SetFiltered(true);
    int32_t seen = 0;
    for (trans->First(); !trans->Eof(); trans->Next()) ++seen;
    EXPECT_EQ(seen, rows);
    // The filter is switched off again, so that the next currency is set on an unfiltered table.
    trans->SetFiltered(false);
  }
}

}  // namespace
}  // namespace brennic
