// The inventory transactions over real files: what each post, edit and delete does to the stock
// row of its item and warehouse and to the period totals, as a whole, and that a refused or failed
// movement leaves the row, the stock and the totals as they were.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/raised_message.h"
#include "tables/in/inventory_trans_tables.h"

namespace brennic::test {
namespace {

// Posts, edits and deletes inventory movements and compares everything they touch as one string.
// That string, from State, holds the stock of item I1 in warehouses A and B, the period totals and
// the number of movement rows. A table of cases runs each kind of change on a fresh fixture and
// compares the string with the expected one; the failure test takes the string before a post that
// raises and expects the same afterwards. The last tests look at derived amounts, stock at a date,
// and searching by vendor and customer.
constexpr int32_t kUseNewInTotalsFile = 24685;
constexpr uint32_t kFebruary = PackDateRec(2024, 2, 10);
constexpr uint32_t kMarch = PackDateRec(2024, 3, 5);

// The line chain asks its serial question inside the post after the stock, the totals and the
// row itself have been written: a failure there stands for any failure of the last writes.
class FailingTransactions : public TTableINTrans {
 public:
  // While this is false the class behaves as its base does.
  bool failInPost = false;
  bool ItemUsesSerialNumbers() const override {
    // The question can also be asked while browsing; the failure is kept to a row being inserted
    // or edited.
    if (failInPost && State() != dsBrowse) throw Exception(u"injected failure");
    return TTableINTrans::ItemUsesSerialNumbers();
  }
};

// The defaults make a plain movement, so a test names just what matters to it. Designated
// initializers must follow the order of these members, so moving one breaks the calls. With a cost
// price of 2 the cost amount in the totals is twice the quantity.
struct TransRow {
  String item = u"I1", warehouse = u"A";
  double quantity = 0, netWeight = 0;
  int32_t origin = 5;
  uint32_t date = kFebruary;
  double costPrice = 2;
};

// The members are public because the case functions below work on the fixture from outside the
// class.
class InventoryTransactions : public StockTablesTest {
 public:
  InventoryTransactions() {
    Warehouse(u"A");
    Warehouse(u"B");
    Item(u"I1", kStockItemClass);
    Stock(u"I1", u"A", 10);
    // I1 gets a row in B as well, at 0, so that a movement edited over to B has a stock row to
    // land on.
    Stock(u"I1", u"B", 0);
    Item(u"I2", kStockItemClass);  // no stock row anywhere
    Item(u"SRV", kServiceClass);
    SwitchTotals(true);
    transactions = std::make_unique<FailingTransactions>();
    transactions->SetDatabase(database.get());
    transactions->Open();
  }
  // The movement table works on the database owned by the base class, so it is closed before that
  // goes.
  ~InventoryTransactions() override { transactions.reset(); }

  // Afterwards the table stands on the new row, which the edits and deletes of the cases rely on.
  // When the post raises, the row is still open and the caller has to cancel it.
  void Post(const TransRow& m) {
    transactions->Append();
    Write(m);
    transactions->Post();
  }
  // Writes the defaults too. The cost amount is left out because the table works it out itself: -5
  // at a price of 2 gives -10.
  void Write(const TransRow& m) {
    Field(u"ItemCode")->SetAsString(m.item);
    Field(u"Warehouse")->SetAsString(m.warehouse);
    Field(u"Origin")->SetAsInteger(m.origin);
    Field(u"JournalDate")->SetAsDate(m.date);
    Field(u"NetWeight")->SetAsFloat(m.netWeight);
    Field(u"CostPrice")->SetAsFloat(m.costPrice);
    Field(u"Quantity")->SetAsFloat(m.quantity);
  }
  // Edits the current row through change.
  void Edit(const std::function<void()>& change) {
    transactions->Edit();
    change();
    transactions->Post();
  }
  TvqField* Field(const char16_t* name) { return transactions->vqFieldByName(name); }
  void SwitchTotals(bool on) { database->SetGeCtrlNumber(kUseNewInTotalsFile, on ? 1 : 0); }

  // A dash marks a missing stock row, to keep it apart from a row of zeros. Otherwise four figures
  // follow, each closed by a slash, as in 5/-3/0/0/.
  String StockOf(const String& item, const String& warehouse) {
    if (RowText(item, warehouse, u"ItemCode") == u"(none)") return u"-";
    String text;
    for (const char16_t* field : {u"Quantity", u"NetWeight", u"QuantityUndispatchedSalesOrder",
                                  u"QuantityBookedInPoJournals"}) {
      text += FloatToStr(RowValue(item, warehouse, field)) + u"/";
    }
    return text;
  }
  String Totals() {
    // A table object of its own, so reading the totals does not move the cursor of the movement
    // table under test.
    std::unique_ptr<TvqTable> totals = database->Factory(IDTABLEINTOTALS, u"COMPANY");
    // The expected strings depend on this order: February before March, and within a month A
    // before B.
    totals->SetIndexNumber(1);
    String text;
    for (totals->First(); !totals->Eof(); totals->Next()) {
      text += IntToStr(totals->vqFieldByName(u"Period")->GetAsInteger()) + u":" +
              totals->vqFieldByName(u"ItemCode")->GetAsString() + u":" +
              totals->vqFieldByName(u"Warehouse")->GetAsString() + u"=" +
              FloatToStr(totals->vqFieldByName(u"Quantity")->GetAsFloat()) + u"," +
              FloatToStr(totals->vqFieldByName(u"CostAmount")->GetAsFloat()) + u";";
    }
    return text;
  }
  String State() {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    return u"A " + StockOf(u"I1", u"A") + u" B " + StockOf(u"I1", u"B") + u" T " + Totals() +
           u" rows " + IntToStr(rows->GetRecordCount());
  }

  std::unique_ptr<FailingTransactions> transactions;
};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct TransactionCase {
  const char* name;
  std::function<void(InventoryTransactions&)> run;
  String expected;
};

// Stock in A starts at 10. Posting -5 with weight 3 leaves 5 and -3, so the weight takes the sign
// of the quantity. Origin 44 also raises the third figure by the quantity, and origin 26 the
// fourth. The service item leaves the stock alone but still gets its totals.
const TransactionCase kCases[] = {
    {"OutOfStockLowersQuantityAndWeight",
     [](InventoryTransactions& t) { t.Post({.quantity = -5, .netWeight = 3}); },
     u"A 5/-3/0/0/ B 0/0/0/0/ T 202402:I1:A=-5,-10; rows 1"},
    {"DeleteTakesTheMovementBack",
     [](InventoryTransactions& t) {
       t.Post({.quantity = -5, .netWeight = 3});
       // Taking the movement back returns the stock to 10 and the weight to 0. The totals row is
       // not removed but stays with 0,0.
       t.transactions->Delete();
     },
     u"A 10/0/0/0/ B 0/0/0/0/ T 202402:I1:A=0,0; rows 0"},
    {"QuantityEditMovesTheDifference",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 10});
       // The stock stands at 20 after the post and moves by the difference of 2, to 22; booking
       // the new quantity in full would give 32.
       t.Edit([&] { t.Field(u"Quantity")->SetAsFloat(12); });
     },
     u"A 22/0/0/0/ B 0/0/0/0/ T 202402:I1:A=12,24; rows 1"},
    {"TextEditMovesNothing",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 10, .netWeight = 4});
       // Posting an edit that touches neither quantity nor weight must not book the movement a
       // second time.
       t.Edit([&] { t.Field(u"Text")->SetAsString(u"athugasemd"); });
     },
     u"A 20/4/0/0/ B 0/0/0/0/ T 202402:I1:A=10,20; rows 1"},
    {"MoveToAnotherWarehouseTakesOldOutAndPutsNewIn",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 4, .netWeight = 1});
       // The old values leave A and the new ones enter B: A goes from 14 back to 10, B gets 6 with
       // weight 1. Subtracting the new 6 from A would leave it at 8.
       t.Edit([&] {
         t.Field(u"Warehouse")->SetAsString(u"B");
         t.Field(u"Quantity")->SetAsFloat(6);
       });
     },
     u"A 10/0/0/0/ B 6/1/0/0/ T 202402:I1:A=0,0;202402:I1:B=6,12; rows 1"},
    {"ConfirmedSalesOrderRaisesUndispatched",
     [](InventoryTransactions& t) { t.Post({.quantity = 3, .origin = 44}); },
     u"A 13/0/3/0/ B 0/0/0/0/ T 202402:I1:A=3,6; rows 1"},
    {"OpenGoodsReceiptRaisesBookedInPurchaseJournals",
     [](InventoryTransactions& t) { t.Post({.quantity = 2, .origin = 26}); },
     u"A 12/0/0/2/ B 0/0/0/0/ T 202402:I1:A=2,4; rows 1"},
    {"ServiceItemNeedsNoStockRow",
     [](InventoryTransactions& t) { t.Post({.item = u"SRV", .quantity = 5}); },
     u"A 10/0/0/0/ B 0/0/0/0/ T 202402:SRV:A=5,10; rows 1"},
    {"MoveToAnotherMonthMovesTheTotals",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 4});
       // February's totals go to 0,0 and March gets 4,8. The stock has no month and stays at 14.
       t.Edit([&] { t.Field(u"JournalDate")->SetAsDate(kMarch); });
     },
     u"A 14/0/0/0/ B 0/0/0/0/ T 202402:I1:A=0,0;202403:I1:A=4,8; rows 1"},
    {"WithoutTheTotalsSwitchNoTotals",
     [](InventoryTransactions& t) {
       // The constructor turned the totals on, so they are turned off before the post; the
       // expected string then has nothing between T and rows.
       t.SwitchTotals(false);
       t.Post({.quantity = 4});
     },
     u"A 14/0/0/0/ B 0/0/0/0/ T  rows 1"},
    {"WeightEditAtUnchangedQuantityMovesTheDifference",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 5, .netWeight = 10});
       // The quantity does not change, so the weight difference of 2 has to be enough to move the
       // stock row, from 10 to 12.
       t.Edit([&] { t.Field(u"NetWeight")->SetAsFloat(12); });
     },
     u"A 15/12/0/0/ B 0/0/0/0/ T 202402:I1:A=5,10; rows 1"},
    {"QuantityAndWeightEditEndsAsIfPostedAnew",
     [](InventoryTransactions& t) {
       t.Post({.quantity = -5, .netWeight = 10});
       // Both change at once on a negative quantity: the stock goes from 5 to 2 and the weight
       // from -10 to -12, the same as posting -8 with weight 12 from the start.
       t.Edit([&] {
         t.Field(u"Quantity")->SetAsFloat(-8);
         t.Field(u"NetWeight")->SetAsFloat(12);
       });
     },
     u"A 2/-12/0/0/ B 0/0/0/0/ T 202402:I1:A=-8,-16; rows 1"},
    {"DeleteOfAMovedRowLeavesNothing",
     [](InventoryTransactions& t) {
       t.Post({.quantity = 4, .netWeight = 1});
       t.Edit([&] { t.Field(u"Warehouse")->SetAsString(u"B"); });
       // The delete takes the movement out of B, where it now lies. Taking it out of A, where it
       // was first posted, would leave A at 6 and B at 4.
       t.transactions->Delete();
     },
     u"A 10/0/0/0/ B 0/0/0/0/ T 202402:I1:A=0,0;202402:I1:B=0,0; rows 0"},
};

class InventoryTransactionCases : public InventoryTransactions,
                                  public ::testing::WithParamInterface<TransactionCase> {};

// Each case gets its own fixture and so starts from the same stock.
TEST_P(InventoryTransactionCases, StockAndTotalsFollowTheRow) {
  GetParam().run(*this);
  EXPECT_EQ(State(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Movements, InventoryTransactionCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A movement the stock service refuses, and failures after the stock and after the totals have
// been written: the post raises and the row, the stock and the totals stay as they were.
TEST_F(InventoryTransactions, ARefusedOrFailedPostLeavesEverythingAsItWas) {
  // One posted movement first, so that a row, a stock change and a total exist that a failure
  // could disturb.
  Post({.quantity = 4, .netWeight = 2});
  const String before = State();
  EXPECT_NE(RaisedMessage([&] { Post({.item = u"I2", .quantity = 3}); })
                .find(u"Vörunúmer \"I2\" er ekki til birgðageymslu \"A\"."),
            String::npos);
  // The refused row is still open in the table. Cancel drops it before the next Append.
  transactions->Cancel();
  EXPECT_EQ(State(), before);

  TvqTable& stockRows = tables::InItemWarehouseTable(*database);
  // Raises once the stock row has been written, so the post has to undo that write. The message
  // names the movement file and then the stock file it failed in.
  stockRows.InternalAfterPost = [](TvqTable&) { throw Exception(u"injected failure"); };
  EXPECT_EQ(RaisedMessage([&] { Post({.quantity = 3}); }),
            u"[INTRANS.DAT] [INITMWH.DAT] injected failure");
  // The stock table is shared through the database, so a hook left in place would fail the later
  // posts as well.
  stockRows.InternalAfterPost = nullptr;
  transactions->Cancel();
  EXPECT_EQ(State(), before);

  // The flag is up for the call alone. The rows are filled in before it, because the table is no
  // longer browsing from Append or Edit on and a question asked then would raise too early.
  auto failingInPost = [&](const std::function<void()>& call) {
    transactions->failInPost = true;
    const String raised = RaisedMessage(call);
    transactions->failInPost = false;
    transactions->Cancel();
    return raised;
  };
  transactions->Append();
  Write({.quantity = 3});
  EXPECT_EQ(failingInPost([&] { transactions->Post(); }), u"[INTRANS.DAT] injected failure");
  EXPECT_EQ(State(), before);
  // Goes back to the one stored movement, 4 in A. Moving it to B touches two stock rows and two
  // totals rows, and the failure must undo them all.
  transactions->First();
  transactions->Edit();
  Field(u"Warehouse")->SetAsString(u"B");
  EXPECT_EQ(failingInPost([&] { transactions->Post(); }), u"[INTRANS.DAT] injected failure");
  EXPECT_EQ(State(), before);
}

TEST_F(InventoryTransactions, AmountsFollowQuantityAndPriceExceptOnACostCorrection) {
  transactions->Append();
  Field(u"Quantity")->SetAsFloat(2.5);
  Field(u"CostPrice")->SetAsFloat(0.333);
  Field(u"PurchasePrice")->SetAsFloat(0.5);
  // 2.5 times 0.333 is 0.8325, rounded to two decimals.
  EXPECT_DOUBLE_EQ(Field(u"CostAmount")->GetAsFloat(), 0.83);
  EXPECT_DOUBLE_EQ(Field(u"PurchaseAmount")->GetAsFloat(), 1.25);
  // From here on the cost amount is entered by hand: 7 stays, although quantity times price would
  // be 4. The purchase amount still follows, 4 times 0.5.
  Field(u"TransactionCode")->SetAsInteger(9);
  Field(u"CostAmount")->SetAsFloat(7);
  Field(u"Quantity")->SetAsFloat(4);
  Field(u"CostPrice")->SetAsFloat(1);
  EXPECT_DOUBLE_EQ(Field(u"CostAmount")->GetAsFloat(), 7);
  EXPECT_DOUBLE_EQ(Field(u"PurchaseAmount")->GetAsFloat(), 2);
  transactions->Cancel();
}

// The stock on hand at a date reads the movements this table has posted.
TEST_F(InventoryTransactions, StockOnHandAtADateReadsThePostedMovements) {
  Post({.quantity = -3, .date = kFebruary});
  Post({.quantity = 7, .date = kMarch});
  // At the February date the March movement does not count yet: 10 less 3 is 7. With date 0 it
  // does, which gives 14.
  EXPECT_DOUBLE_EQ(database->InVentOnHandForItem(u"I1", static_cast<int32_t>(kFebruary), u"A"),
                   7);
  EXPECT_DOUBLE_EQ(database->InVentOnHandForItem(u"I1", 0, u"A"), 14);
}

// The vendor and customer of a movement are kept as their own files key them, so the number
// given with or without its leading blanks finds the vendor and the customer of the stored row.
TEST_F(InventoryTransactions, TheVendorAndCustomerGivenPaddedOrNotFindTheirRecords) {
  AddRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"         801")}});
  AddRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"         500")}});
  struct Given {
    const char16_t* vendor;
    const char16_t* customer;
  };
  for (const Given& given : {Given{u"801", u"500"}, Given{u"         801", u"         500"}}) {
    SCOPED_TRACE(ToUtf8(String(given.customer)));
    transactions->Append();
    Write({.quantity = 1});
    Field(u"Vendor")->SetAsString(given.vendor);
    Field(u"Customer")->SetAsString(given.customer);
    transactions->Post();
    // Read right after the post, while the table still stands on the new row; it picks out this
    // round's movement among those stored so far.
    const int32_t recordId = Field(u"RecordId")->GetAsInteger();

    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINTRANSACTIONS, u"COMPANY");
    bool found = false;
    for (rows->First(); !rows->Eof() && !found; rows->Next()) {
      // The checks sit inside the loop because Next runs once more after the match and would move
      // off the row.
      found = rows->vqFieldByName(u"RecordId")->GetAsInteger() == recordId;
      if (!found) continue;
      const String vendor = rows->vqFieldByName(u"Vendor")->GetAsString();
      const String customer = rows->vqFieldByName(u"Customer")->GetAsString();
      EXPECT_EQ(vendor, u"         801");
      EXPECT_EQ(customer, u"         500");
      // Looks up the stored text, not the number given, since the stored form has to work as a key
      // by itself.
      EXPECT_TRUE(database->VendorExists(vendor, false));
      EXPECT_TRUE(database->CustomerExists(customer, false));
    }
    // Without a match the loop would end with none of its checks made.
    ASSERT_TRUE(found);
  }
}

// The shared read-only view of the movements holds the vendor and customer as the movements
// themselves do, so a condition on either number through it meets the stored row however the
// number is given (no index holds them: a condition is the one way to search them).
TEST_F(InventoryTransactions, TheReadOnlyViewMeetsAMovementByItsVendorOrCustomerPaddedOrNot) {
  transactions->Append();
  Write({.quantity = 1});
  Field(u"Vendor")->SetAsString(u"801");
  Field(u"Customer")->SetAsString(u"500");
  transactions->Post();
  const int32_t recordId = Field(u"RecordId")->GetAsInteger();

  TTableINTransLookup& view = database->RegisterLookupTable<TTableINTransLookup>();
  // Returns the record ids the view shows for one condition.
  auto rowsWith = [&](const char16_t* field, const char16_t* number) {
    view.Filter(view.vqFieldByName(field), Variant::Str(number), Eq, false);
    view.SetFiltered(true);
    std::vector<int32_t> ids;
    for (view.First(); !view.Eof(); view.Next()) {
      ids.push_back(view.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    // The same view serves each search, so the condition must be gone before the next one is set.
    view.SetFiltered(false);
    view.ClearFilter();
    return ids;
  };
  struct Search {
    const char16_t* field;
    const char16_t* number;
  };
  // The number without blanks, with some of them and at full width must all meet the same row.
  for (const Search& s :
       {Search{u"Vendor", u"801"}, Search{u"Vendor", u"  801"}, Search{u"Vendor", u"         801"},
        Search{u"Customer", u"500"}, Search{u"Customer", u"         500"}}) {
    SCOPED_TRACE(ToUtf8(String(s.field) + u" '" + s.number + u"'"));
    EXPECT_EQ(rowsWith(s.field, s.number), std::vector<int32_t>{recordId});
  }
  // 80 is the beginning of 801 and must not match it: the condition compares the whole number.
  EXPECT_TRUE(rowsWith(u"Vendor", u"80").empty());
}

TEST_F(InventoryTransactions, TheItemRecordNeedsAnOpenTable) {
  TTableINTrans closed;
  // The database is set but Open is not called, so the error comes from the table not being open.
  closed.SetDatabase(database.get());
  EXPECT_EQ(RaisedMessage([&] { closed.Initemsobj(); }), u"Error _TTableINTrans.GetInitemsobj");
}

}  // namespace
}  // namespace brennic::test
