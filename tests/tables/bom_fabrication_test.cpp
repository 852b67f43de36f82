// Fabrication of bills produced at sale over real transaction, stock and batch files: the
// transactions each part writes, the reservations of sales orders, what a delete and a re-post
// leave, and how UpdateAmounts spreads a sale and costs the produced item.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "support/raised_message.h"
#include "tables/bom_fixture.h"
#include "tables/control_settings.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/bom_tables.h"
#include "tables/in/items_table.h"

namespace brennic::test {
namespace {

// The id all rows and transactions of the tests are written under. FindRow and the clean-up look
// rows up by it, so the helpers must pass the same number.
constexpr int32_t kFabrication = 77;
constexpr uint32_t kSaleDate = PackDateRec(2024, 5, 2);
// Sales types as MakeFabricateItems takes them. With 0 a component is issued from stock and a
// transaction is written; with 1 only the back-order figures of the stock row grow.
constexpr int32_t kInvoice = 0, kOrder = 1;

class BomFabrication : public BomTest {
 public:
  // Sets the company settings before the rows table is opened, then stores the items the expected
  // figures rest on: C1 costs 10, sells at 20 and has 10 in stock, LOT costs 4, sells at 8 and has
  // 9. SUB is the item of a bill produced at sale, which makes it unfit as a component.
  BomFabrication() {
    database->SetGeCtrlNumber(kWarehouses, 1);
    database->SetGeCtrlNumber(kUseBatches, 1);
    database->ClearStoreValue();
    AddItem(u"KIT", 4);
    AddItem(u"C1", 0, 10, 20);
    AddItem(u"LOT", 0, 4, 8, {{u"UseBatchStock", Variant::Boolean(true)}});
    AddItem(u"SUB", 4);
    AddBill(u"SUBBILL", u"SUB", kBomProducedAtSale);
    AddStock(u"C1", u"A", 10);
    AddStock(u"KIT", u"A", 0);
    AddStock(u"LOT", u"A", 9);
    // The batches hold 2 + 3 + 4 = 9, the same as LOT's stock row, so an issue of 9 has to draw on
    // all three. They expire long after the sale date.
    for (const auto& [batch, quantity] : {std::pair{u"L1", 2.0}, {u"L2", 3.0}, {u"L3", 4.0}}) {
      AddRow(IDTABLEINBATCHNUMBERS, {{u"ItemCode", Variant::Str(u"LOT")}, {u"BatchNumber", Variant::Str(batch)},
                                     {u"ExpiryDate", Variant::UInt32(PackDateRec(2099, 1, 1))}});
      AddRow(IDTABLEINITEMBATCHWAREHOUSE, {{u"ItemCode", Variant::Str(u"LOT")}, {u"BatchNumber", Variant::Str(batch)},
                                           {u"Warehouse", Variant::Str(u"A")}, {u"Quantity", Variant::Double(quantity)}});
    }
    rows = Open<TTableInBOMFabricateItems>();
  }
  // A component part of the fabrication; its cost as the row keeps it.
  double Make(int32_t salesType, const char16_t* item, int32_t sequence, double quantity) {
    // The call fills cost, which is why it is a variable and not a constant. Callers give the used
    // quantity as a positive number and it is negated here, since an issue is stored as negative:
    // 3 of C1 becomes -3 and the cost comes back as 30.
    double cost = 0;
    rows->MakeFabricateItems(salesType, u"KIT", item, kFabrication, sequence, 5, 1, kSaleDate, u"A", u"R-1",
                             -quantity, cost, 0, false, 0, String(), 0);
    return cost;
  }
  // The produced item goes in as sequence 0 with a positive quantity, a receipt. Its cost is not
  // worked out from the item but handed in, so the components must be made first and their costs
  // added up.
  double MakeProduced(double runs, double cost) {
    rows->MakeFabricateItems(kInvoice, u"KIT", u"KIT", kFabrication, 0, 5, 1, kSaleDate, u"A", String(), runs,
                             cost, 0, false, 0, String(), 0);
    return cost;
  }
  // Every transaction of the fabrication as "sequence:quantity/cost/sales".
  String Transactions() {
    // Reads through a table of its own, so it sees what is stored and not what rows has in its
    // buffer. Index 1 gives the transactions by sequence within the fabrication, which the
    // expected strings depend on.
    String text;
    const std::unique_ptr<TvqTable> trans = Plain(IDTABLEINTRANSACTIONS);
    trans->SetIndexNumber(1);
    for (trans->First(); !trans->Eof(); trans->Next()) {
      // Leaves out the receipts AddStock writes with origin 26; those of a fabrication have origin
      // 16.
      if (trans->vqFieldByName(u"Origin")->GetAsInteger() != 16) continue;
      text += trans->vqFieldByName(u"SequenceNumber")->GetAsString() + u":" +
              trans->vqFieldByName(u"Quantity")->GetAsString() + u"/" +
              trans->vqFieldByName(u"CostAmount")->GetAsString() + u"/" +
              trans->vqFieldByName(u"SalesAmount")->GetAsString() + u" ";
    }
    return text;
  }
  // Like Stock of the base, but for a chosen field and warehouse A only. The -999 for a missing
  // row is a value no test expects, so a lost stock row fails the comparison.
  double StockField(const char16_t* item, const char16_t* field) {
    const std::unique_ptr<TvqTable> stock = Plain(IDTABLEINITEMWAREHOUSE);
    stock->SetIndexNumber(1);
    if (!stock->Findkey({Variant::Str(item), Variant::Str(u"A")})) return -999;
    return stock->vqFieldByName(field)->GetAsFloat();
  }
  // Leaves rows standing on the found row with index 2 active. The tests count on that position
  // when they call Edit, Delete or read Obj right afterwards.
  bool FindRow(int32_t sequence) {
    rows->SetIndexNumber(2);
    return rows->Findkey({Variant::Integer(kFabrication), Variant::Integer(sequence)});
  }

  std::unique_ptr<TTableInBOMFabricateItems> rows;
};

TEST_F(BomFabrication, EachPartWritesItsTransactionsOrItsReservation) {
  // All cases run one after the other on the same files, so each must end with the stock and
  // transactions it began with. The transactions column is the text Transactions returns. For LOT,
  // 9 pieces at cost 4 split into batches of 2, 3 and 4 with costs 8, 12 and 16, and each further
  // batch adds 1000 to the sequence: 2, 1002, 2002.
  const struct {
    const char* name;
    std::function<void(BomFabrication&)> run;
    const char16_t* transactions;
    double backOrders;
    // True where the rows were written as posted. The clean-up sets the flag again from it, so
    // that deleting treats the rows as writing them did.
    bool posted = false;
  } cases[] = {
      {"a component issue carries its cost as its sale", [](BomFabrication& t) { t.Make(kInvoice, u"C1", 1, 3); },
       u"1:-3/-30/30 ", 0},
      {"nothing used and nothing written before writes nothing",
       [](BomFabrication& t) { t.Make(kInvoice, u"C1", 1, 0); }, u"", 0},
      {"three batches give three parts, each with its share of the cost",
       [](BomFabrication& t) { t.Make(kInvoice, u"LOT", 2, 9); }, u"2:-2/-8/8 1002:-3/-12/12 2002:-4/-16/16 ", 0},
      {"the produced item is received at the components' cost, with no sale",
       [](BomFabrication& t) { t.MakeProduced(1, t.Make(kInvoice, u"C1", 1, 3)); }, u"0:1/30/0 1:-3/-30/30 ", 0},
      {"a sales order only reserves", [](BomFabrication& t) { t.Make(kOrder, u"C1", 1, 3); }, u"", 3},
      {"and a posted sale not even that",
       [](BomFabrication& t) {
         // Must be set just before Make, as the flag does not outlast one call; the check after
         // the run shows it is false again.
         t.rows->Is_PostedTable = true;
         t.Make(kOrder, u"C1", 1, 3);
       },
       u"", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.run(*this);
    EXPECT_EQ(Transactions(), c.transactions);
    // Read for C1 in each case, also those that only use LOT or issue stock, where the expected 0
    // shows that nothing was reserved.
    EXPECT_DOUBLE_EQ(StockField(u"C1", u"QuantityOnBackOrders"), c.backOrders);
    EXPECT_DOUBLE_EQ(StockField(u"C1", u"BomItemsInBackOrders"), c.backOrders);
    EXPECT_FALSE(rows->Is_PostedTable);
    // Deleting the rows takes every transaction and reservation back.
    rows->Is_PostedTable = c.posted;
    // There is no Next in the loop: after a Delete the table stands on the following row, and
    // stepping on would skip every other one.
    for (rows->First(); !rows->Eof();) rows->Delete();
    rows->Is_PostedTable = false;
    // Transactions left under these two keys are deleted straight from the file, so that the next
    // case starts with none. Sequence 0 is the produced item's; most cases write none, hence the
    // test of Findkey.
    for (const int32_t sequence : {0, 1000000}) {
      const std::unique_ptr<TvqTable> trans = Plain(IDTABLEINTRANSACTIONS);
      trans->SetIndexNumber(1);
      if (trans->Findkey({Variant::Integer(16), Variant::Integer(kFabrication), Variant::Double(sequence)})) {
        trans->Delete();
      }
    }
    // The stock must be back at the constructor's 10 and 9, or the next case would start from
    // other figures.
    EXPECT_EQ(Transactions(), u"");
    EXPECT_DOUBLE_EQ(StockField(u"C1", u"QuantityOnBackOrders"), 0);
    EXPECT_DOUBLE_EQ(StockField(u"C1", u"Quantity"), 10);
    EXPECT_DOUBLE_EQ(StockField(u"LOT", u"Quantity"), 9);
  }
}

TEST_F(BomFabrication, AComponentWithABillProducedAtSaleIsRefused) {
  // SUB is refused because of the bill SUBBILL stored in the constructor, not because of its class
  // alone being a bill's. Only a part of the message is compared.
  EXPECT_NE(RaisedMessage([&] { Make(kInvoice, u"SUB", 1, 1); })
                .find(u"Vörunúmerið \"SUB\" er uppskrift framleidd við sölu og má ekki vera hluti af annarri uppskrift!"),
            String::npos);
  // The refusal must not leave a half-entered row behind: the table is out of insert mode and
  // nothing was written to the transactions.
  EXPECT_EQ(rows->State(), dsBrowse);
  EXPECT_EQ(Transactions(), u"");
}

TEST_F(BomFabrication, ARepostFromFewerBatchesRemovesThePartsItNoLongerWrites) {
  // The first write takes all three batches and leaves the sequences 2, 1002 and 2002.
  Make(kInvoice, u"LOT", 2, 9);
  ASSERT_TRUE(FindRow(2));
  // With a batch named, the re-post puts the whole quantity on one part: -9 at cost 4 is -36 under
  // sequence 2, and 1002 and 2002 must go. If they stayed, the stock would be drawn down twice for
  // the same pieces.
  rows->SetBatchNumberInfo(u"L1", PackDateRec(2099, 1, 1));
  rows->Edit();
  rows->Post();
  // Clears the named batch again so that it does not carry over to what the table does next.
  rows->SetBatchNumberInfo(String(), 0);
  EXPECT_EQ(Transactions(), u"2:-9/-36/36 ");
  EXPECT_DOUBLE_EQ(StockField(u"LOT", u"Quantity"), 0);
  // Deleting takes back the single part written last, which returns all 9.
  rows->Delete();
  EXPECT_EQ(Transactions(), u"");
  EXPECT_DOUBLE_EQ(StockField(u"LOT", u"Quantity"), 9);
}

TEST_F(BomFabrication, AChangedQuantityScalesTheRowsAmounts) {
  Make(kInvoice, u"C1", 1, 2);
  ASSERT_TRUE(FindRow(1));
  // Gives the row a price and an amount of its own that differ from what costing would give, so
  // that scaling can be told from recalculation.
  rows->Edit();
  rows->Obj()->UnitPrice1()->SetAsFloat(20);
  rows->Obj()->Amount()->SetAsFloat(40);
  rows->Post();
  rows->Edit();
  // The change takes effect on assignment, before Post. From 2 to 3 is a factor of 1.5: the price
  // goes from 20 to 30 and the amount from 40 to 60, while the cost becomes 3 * 10.
  rows->Obj()->UsedQuantity()->SetAsFloat(3);
  EXPECT_DOUBLE_EQ(rows->Obj()->UnitPrice1()->GetAsFloat(), 30);
  EXPECT_DOUBLE_EQ(rows->Obj()->Amount()->GetAsFloat(), 60);
  // The cost follows the item's costing for the new quantity.
  EXPECT_DOUBLE_EQ(rows->Obj()->CostAmount()->GetAsFloat(), 30);
  rows->Post();
  // The transaction still carries the cost as its sale, 30, and not the row's amount of 60.
  EXPECT_EQ(Transactions(), u"1:-3/-30/30 ");
}

TEST_F(BomFabrication, ARowUsedDownToNothingStillPutsItsStockBack) {
  Make(kInvoice, u"C1", 1, 3);
  // 10 in stock less the 3 issued.
  EXPECT_DOUBLE_EQ(StockField(u"C1", u"Quantity"), 7);
  ASSERT_TRUE(FindRow(1));
  rows->Edit();
  // Unlike a new row with nothing used, which writes no transaction, an existing one keeps its
  // transaction and sets it to zeros. That is what gives the 3 pieces back.
  rows->Obj()->UsedQuantity()->SetAsFloat(0);
  rows->Post();
  // No cost price can be computed for it, and none is divided for.
  EXPECT_EQ(Transactions(), u"1:0/0/0 ");
  EXPECT_DOUBLE_EQ(StockField(u"C1", u"Quantity"), 10);
}

TEST_F(BomFabrication, UpdateAmountsSpreadsTheSaleAndCostsTheProducedItem) {
  // C1 costs 3 * 10 = 30 and LOT 5 * 4 = 20, together 50. This is the sum UpdateAmounts returns in
  // both calls below.
  const double cost = Make(kInvoice, u"C1", 1, 3) + Make(kInvoice, u"LOT", 2, 5);
  MakeProduced(1, cost);
  EXPECT_DOUBLE_EQ(rows->UpdateAmounts(kFabrication, 100, 200, 250, 0), 50);
  // C1 bears 30 of the 50, a share of 0.6. It gets 60 percent, 0.6 of the 200 spread over 3
  // pieces, which is 40 each, and 0.6 of the 250 with tax, which is 150.
  ASSERT_TRUE(FindRow(1));
  EXPECT_DOUBLE_EQ(rows->Obj()->ValuePros()->GetAsFloat(), 30.0 / 100 * 2 * 100);
  EXPECT_DOUBLE_EQ(rows->Obj()->UnitPrice1()->GetAsFloat(), 200.0 / 3 * 0.6);
  EXPECT_DOUBLE_EQ(rows->Obj()->AmountWithTax()->GetAsFloat(), 250 * 0.6);
  // Without a total cost nothing is spread, but the produced item still gets what its
  // components cost.
  EXPECT_DOUBLE_EQ(rows->UpdateAmounts(kFabrication, 0, 200, 250, 2), 50);
  // Run over all rows, the produced item's included, to show that the shares of the first call
  // were reset and not just left alone.
  for (rows->First(); !rows->Eof(); rows->Next()) {
    EXPECT_DOUBLE_EQ(rows->Obj()->ValuePros()->GetAsFloat(), 0);
    EXPECT_DOUBLE_EQ(rows->Obj()->Amount()->GetAsFloat(), 0);
  }
  // The last argument, 2, is now the quantity of the produced item's transaction, which carries
  // the components' 50 as cost and no sale.
  EXPECT_NE(Transactions().find(u"0:2/50/0 "), String::npos) << ToUtf8(Transactions());
}

TEST_F(BomFabrication, ARowShowsItsItemsFiguresAndGetAmountsSumsThem) {
  Make(kInvoice, u"C1", 1, 3);
  Make(kInvoice, u"LOT", 2, 2);
  // Switches the calculated columns on before the row is looked up, so that they are there to be
  // read for it.
  rows->ActivateAllCalcFields(false, true);
  ASSERT_TRUE(FindRow(1));
  // Worked from C1 with 3 used: 3 * 20 = 60 without tax, a margin of (20 - 10) / 20 = 50 percent,
  // 10 - 3 = 7 on hand and 3 * 10 = 30 in cost.
  const struct {
    const char16_t* field;
    double value;
  } figures[] = {{u"ItemUnitPrice1", 20}, {u"CostPrice", 10}, {u"TotalAmountWithOutTax", 60},
                 {u"MarginPercent", 50}, {u"InventOnHand", 7}, {u"CostAmountWithTax", 30}};
  for (const auto& f : figures) {
    SCOPED_TRACE(ToUtf8(f.field));
    EXPECT_DOUBLE_EQ(rows->vqFieldByName(f.field, true)->GetAsFloat(), f.value);
  }
  // The cost is 30 for C1 and 2 * 4 = 8 for LOT; the items' own sales value is 60 and 2 * 8 = 16.
  double cost = 0, amount = 0, amountWithTax = 0, items = 0, itemsWithTax = 0;
  rows->GetAmounts(kFabrication, cost, amount, amountWithTax, items, itemsWithTax);
  EXPECT_DOUBLE_EQ(cost, 38);
  EXPECT_DOUBLE_EQ(amount, 28);
  EXPECT_DOUBLE_EQ(items, 76);
}

// What is left to handle: on hand less back orders plus what purchase-order journals bring that
// has not reached the stock yet, never below 0; only the row's warehouse counts.
TEST_F(BomFabrication, ARowShowsTheStockLeftToHandleAndWhatIsOnOrder) {
  // Make issues 1 first, so 9 of the 10 are on hand. Journals bring 4 of which 1 is booked, so 3
  // are to come: 9 - 5 + 3 = 7 for ORD, and 9 - 20 + 3 = -8 for SHORT, shown as 0. The 6 on
  // purchase orders are shown by themselves and not added.
  const struct {
    const char16_t* item;
    double backOrders, toHandle;
  } cases[] = {{u"ORD", 5, 7}, {u"SHORT", 20, 0}};
  int32_t sequence = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    AddItem(c.item, 0, 5, 10);
    AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(c.item)}, {u"Warehouse", Variant::Str(u"A")},
                                    {u"Quantity", Variant::Double(10)},
                                    {u"QuantityOnBackOrders", Variant::Double(c.backOrders)},
                                    {u"QuantityPoOrders", Variant::Double(6)},
                                    {u"QuantityInPoJournals", Variant::Double(4)},
                                    {u"QuantityBookedInPoJournals", Variant::Double(1)}});
    // A large quantity in the other warehouse, which would show at once if it were counted.
    AddStock(c.item, u"B", 100);
    Make(kInvoice, c.item, ++sequence, 1);
    rows->ActivateAllCalcFields(false, true);
    ASSERT_TRUE(FindRow(sequence));
    EXPECT_DOUBLE_EQ(rows->vqFieldByName(u"InventToHandle", true)->GetAsFloat(), c.toHandle);
    EXPECT_DOUBLE_EQ(rows->vqFieldByName(u"InPurchaseOrder", true)->GetAsFloat(), 6);
  }
}

TEST_F(BomFabrication, TheItemColumnsLookAsInTheItemsTableAndTheClassShowsItsName) {
  const TvqTable& items = database->RegisterLookupTable<TTableINItemsLookup>();
  const struct {
    const char16_t* field;
    const char16_t* itemField;
  } columns[] = {{u"ItemDescription", u"Description"},
                 {u"ItemUnitPrice1", u"UnitPrice1"},
                 {u"ItemUnitPrice1WithTax", u"UnitPrice1WithTax"},
                 {u"CostPrice", u"CostPrice"}};
  for (const auto& c : columns) {
    SCOPED_TRACE(ToUtf8(c.field));
    const TvqField* field = rows->vqFieldByName(c.field, true);
    const TvqField* source = items.vqFieldByName(c.itemField);
    EXPECT_EQ(field->DisplayLabel(), source->DisplayLabel());
    EXPECT_EQ(field->DisplayWidth(), source->DisplayWidth());
    // Decimals are compared for number columns only; the description is text.
    if (field->DataType() == ftFloat) {
      EXPECT_EQ(field->Decimals, source->Decimals);
    }
  }
  EXPECT_EQ(rows->vqFieldByName(u"ItemClass", true)->ComboKey(), 31);
}

TEST_F(BomFabrication, ComponentsAreCheckedBeforeUse) {
  AddItem(u"OFF", 0, 0, 0, {{u"Inactive", Variant::Boolean(true)}});
  const struct {
    const char16_t* item;
    double quantity;
    const char16_t* expected;
  } cases[] = {
      {u"NONE", 1, u"Finn ekki íhlut \"NONE\" á uppskrift \"U1\"."},
      {u"OFF", 1, u"Íhlutur \"OFF\" á uppskrift \"U1\" er óvirkur."},
      {u"C1", 12, u"Ekki er nægt magn (         -2,00) í birgðageymslu \"A\" (         10,00) fyrir vörunúmer \"C1\"."},
      {u"C1", 10, kNothingRaised},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    const String raised = RaisedMessage([&] { rows->ValidateLine(kInvoice, 0, c.item, u"A", u"U1", c.quantity); });
    if (c.expected == kNothingRaised) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.expected), String::npos) << ToUtf8(raised);
    }
  }
}

}  // namespace
}  // namespace brennic::test
