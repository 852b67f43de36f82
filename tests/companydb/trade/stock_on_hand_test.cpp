// The stock figures over real files: warehouses that count in totals or not, batches and no
// batch, stock at an earlier date, what a bill of material can make, short stock, a group of
// items and the item's only warehouse.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/answers.h"
#include "companydb/default_database.h"
#include "companydb/trade/stock_fixture.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"

namespace brennic::test {
namespace {

// Thirteen days before the fixture's clock, so both movements of DATED lie in the past.
constexpr uint32_t kDay = PackDateRec(2024, 2, 1);

// The stock that the tests below share. The expected figures are sums over these rows, so one more
// item in group G, or one more row of I1, changes several answers at once.
class StockOnHand : public StockTablesTest {
 protected:
  StockOnHand() {
    Warehouse(u"A");
    // B is off the totals and allows negative stock, the opposite of A in both, so one item in A
    // and B shows each rule.
    Warehouse(u"B", true, true);
    Item(u"I1", kStockItemClass, u"G");
    Stock(u"I1", u"A", 10);
    Stock(u"I1", u"B", 5);
    Stock(u"I1", u"Z", 100);  // a warehouse missing from the warehouse table
    Item(u"BATCHED", kStockItemClass, u"G", true);
    // The 20 include the two batches below: 20 - 7 - 5 leaves 8 in no batch.
    Stock(u"BATCHED", u"A", 20);
    BatchStock(u"BATCHED", u"L1", u"A", 7);
    BatchStock(u"BATCHED", u"L2", u"A", 5);
    // The last argument is the unit quantity 2, which doubles this item's share in the group
    // figures.
    Item(u"DATED", kStockItemClass, u"G", false, 2);
    Stock(u"DATED", u"A", 30);
    Movement(u"DATED", u"A", kDay, 4);
    Movement(u"DATED", u"A", DateRecAddDays(kDay, 1), 10);
    // X and Y have no group, so the bill's components stay out of the figures of G.
    Item(u"X", kStockItemClass);
    Stock(u"X", u"A", 12);
    Item(u"Y", kStockItemClass);
    Stock(u"Y", u"A", 10);
    // Each bill produces 2. X allows 12 / 3 = 4 rounds and Y 10 / 1 = 10, so X is the scarcest and
    // KIT can give 4 * 2 = 8.
    Bill(u"KIT", {{u"X", 3}, {u"Y", 1}});
    Bill(u"BROKEN", {{u"X", 3}, {u"NOSUCH", 1}});
  }
  // Writes the bill's item, its head and its lines. The head must come before the lines, which
  // store its returned id.
  void Bill(const String& item, std::vector<std::pair<String, double>> lines) {
    Item(item, kBillOfMaterialClass);
    const int32_t head = AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(item)},
                                                   {u"ItemCode", Variant::Str(item)},
                                                   {u"AmountProduced", Variant::Double(2)}});
    int32_t sequence = 0;
    for (const auto& [component, quantity] : lines) {
      // The sequence is raised before use, so lines are numbered from 1 in the order given.
      AddRow(IDTABLEINBOMLINE, {{u"HeadId", Variant::Integer(head)},
                                {u"SequenceNumber", Variant::Integer(++sequence)},
                                {u"ItemCode", Variant::Str(component)},
                                {u"Quantity", Variant::Double(quantity)}});
    }
  }
  // Gives stock on hand, a slash and the sum of the other four figures. They start at -1 so that a
  // result the service leaves unset shows up: "0/0" for an empty item code proves that zeros were
  // written.
  String Full(const String& item, const String& warehouse) {
    double onHand = -1, backorders = -1, purchase = -1, journals = -1, booked = -1;
    database->InVentOnHand(item, onHand, backorders, purchase, journals, booked, warehouse,
                           false);
    return FloatToStr(onHand) + u"/" + FloatToStr(backorders + purchase + journals + booked);
  }
  // Asks about I1 and joins the two answers, the returned shortage and the allow flag. The flag
  // starts false, so "+allowed" appears when the service sets it.
  String Short(double quantity, double inWarehouse, const String& warehouse) {
    bool allow = false;
    const bool shortStock =
        database->DiplayInventOnHandError(u"I1", warehouse, quantity, inWarehouse, 0, allow);
    return String(shortStock ? u"short" : u"enough") + (allow ? u"+allowed" : u"");
  }
};

TEST_F(StockOnHand, TheFiguresFollowTheRulesOfEachService) {
  // The cases run in this order on one database, so a case that changes a setting others read must
  // put it back.
  const std::vector<Case> cases = {
      {"full figures leave out a warehouse off totals and one not in the table",
       [this] { return Full(u"I1", u""); }, u"10/0"},
      {"the plain total counts every row", [this] { return FloatToStr(database->InVentOnHandTotal(u"I1", u"")); },
       u"115"},
      {"warehouses not in use: every row counts",
       [this] {
         // ClearStoreValue follows each change so that no value kept from before it is used. With
         // warehouses off the answer is 10 + 5 + 100 = 115; with them on, A's 10 alone.
         database->SetGeCtrlNumber(10, 0);
         database->ClearStoreValue();
         const String answer = Full(u"I1", u"");
         database->SetGeCtrlNumber(10, 1);
         database->ClearStoreValue();
         return answer;
       },
       u"115/0"},
      {"an empty item code gives zeros", [this] { return Full(u"", u""); }, u"0/0"},
      {"the stock in no batch", [this] {
         return FloatToStr(database->InVentOnHandInBatch(u"BATCHED", u"_EMPTYBATCH_", 0, u""));
       }, u"8"},
      {"the stock of one batch", [this] {
         return FloatToStr(database->InVentOnHandInBatch(u"BATCHED", u"L2", 0, u"A"));
       }, u"5"},
      {"a later movement is taken back at the date", [this] {
         // Stock of 30 is rolled back to the end of the day asked for. At kDay the 10 of the next
         // day are taken off, giving 20; a day earlier the 4 go too, giving 16. B has no row for
         // the item, hence 0.
         return FloatToStr(database->InVentOnHandForItem(u"DATED", kDay, u"")) + u"," +
                FloatToStr(database->InVentOnHandForItem(u"DATED", DateRecSubDays(kDay, 1), u"A")) +
                u"," + FloatToStr(database->InVentOnHandForItem(u"DATED", 0, u"B"));
       }, u"20,16,0"},
      {"a bill makes what its scarcest component allows", [this] {
         return FloatToStr(database->MaxInventToHandleInBom(u"KIT", u"A"));
       }, u"8"},
      {"a bill with a missing component makes nothing", [this] {
         // Two answers of 0 written together: a missing component, then an item that does not
         // exist.
         return FloatToStr(database->MaxInventToHandleInBom(u"BROKEN", u"A")) +
                FloatToStr(database->MaxInventToHandleInBom(u"NOSUCH", u"A"));
       }, u"00"},
      {"a stock item's free stock", [this] {
         return FloatToStr(database->MaxInventToHandleInBom(u"X", u"A"));
       }, u"12"},
      {"short in a warehouse without negative stock", [this] { return Short(5, 3, u"A"); },
       u"short"},
      {"enough over all warehouses where negative stock is allowed",
       [this] { return Short(5, 3, u"B"); }, u"enough"},
      {"short over all warehouses where negative stock is allowed",
       [this] { return Short(500, 3, u"B"); }, u"short+allowed"},
      {"no error for a return or an unknown warehouse",
       [this] { return Short(-5, 3, u"A") + Short(5, 3, u"Q"); }, u"enoughenough"},
      {"a group in the warehouse or the items' own ones, in their unit quantities", [this] {
         // At kDay in A: I1 10, BATCHED 20 and DATED 20 * 2 = 40, together 70. With a blank
         // warehouse each item uses its own one; I1 is in several, so the setting sends it to B
         // with 5, giving 65.
         database->SetGeCtrlString(58, u"B");  // IN-MAINWAREHOUSE, of an item in several
         return FloatToStr(database->InventOnHandInGroup(u"G", kDay, u"A")) + u"," +
                FloatToStr(database->InventOnHandInGroup(u"G", kDay, u" "));
       }, u"70,65"},
      {"the default warehouse handler picks the warehouse of an item in several", [this] {
         database->SetGeCtrlString(58, u"B");
         // The handler wins over the setting: I1 is taken from A although the setting says B, so
         // the sum is 70 and not 65. The old handler is put back for the cases that follow.
         const auto saved = database->OnGetDefaultWarehouse;
         database->OnGetDefaultWarehouse = [] { return String(u"A"); };
         const String answer = FloatToStr(database->InventOnHandInGroup(u"G", kDay, u""));
         database->OnGetDefaultWarehouse = saved;
         return answer;
       }, u"70"},
      {"the only warehouse of an item", [this] {
         // An item in several warehouses and an unknown item both give an empty text, so the
         // caller can't tell these two apart.
         return database->ItemExistsInOneWarehouse(u"DATED") + u"|" +
                database->ItemExistsInOneWarehouse(u"I1") + u"|" +
                database->ItemExistsInOneWarehouse(u"NOSUCH");
       }, u"A||"},
      {"a warehouse selection", [this] {
         // The range A..B gives 10 + 5 and "!B" gives all but B, 10 + 100, with the unknown Z
         // included. The batch question adds the batches, 7 + 5 = 12, and not the item's 20.
         return FloatToStr(database->GetInventOnHand(u"I1", u"A..B")) + u"," +
                FloatToStr(database->GetInventOnHand(u"I1", u"!B")) + u"," +
                FloatToStr(database->GetInventOnHandInBatch(u"BATCHED", u"A"));
       }, u"15,110,12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToUtf8(c.run()), ToUtf8(c.expected));
  }
}

TEST_F(StockOnHand, TheBreakdownListsEveryWarehouseOfTheItem) {
  double onHand = 0;
  String breakdown;
  // The warehouse is asked for in lower case and still finds B. It limits the figure but not the
  // breakdown, which also lists B, off the totals, and the unknown Z.
  database->InVentOnHand(u"I1", u"b", onHand, breakdown);
  EXPECT_EQ(onHand, 5);
  // The quantity's display text, its sign place included.
  EXPECT_EQ(ToUtf8(breakdown), "A:10,00 \nB:5,00 \nZ:100,00 ");
}

TEST_F(StockOnHand, TheMinimumStockTestAndTheWOPTotals) {
  // X has 12 in A. Taking 8 leaves the 4 given here first and still passes, while 9 would leave 3
  // and fails.
  database->UpdateWarehouse_PurchaseMinMax(u"X", u"A", 4, 20, 6, false);
  EXPECT_TRUE(database->InItemWarehouseMinInventOnHandLessThanQuantity(u"X", u"A", 8));
  EXPECT_FALSE(database->InItemWarehouseMinInventOnHandLessThanQuantity(u"X", u"A", 9));
  // Y has no limits set, so even 50 passes with 10 in stock. In B it has no row, and there even 0
  // fails.
  EXPECT_TRUE(database->InItemWarehouseMinInventOnHandLessThanQuantity(u"Y", u"A", 50));
  EXPECT_FALSE(database->InItemWarehouseMinInventOnHandLessThanQuantity(u"Y", u"B", 0));
  // The quantity comes first, then its type: 3 of type 3 and 2 of type 5, which end up in two
  // separate totals.
  database->UpdateWarehouseInTrans_ForQuantityType(u"X", u"A", 3, 3);
  database->UpdateWarehouseInTrans_ForQuantityType(u"X", u"A", 2, 5);
  double onHand = 0, backorders = 0, purchase = 0, journals = 0, booked = 0;
  database->InVentOnHand(u"X", onHand, backorders, purchase, journals, booked, u"A", false);
  // These totals are fields of the database that InVentOnHand sets as it runs, so they must be
  // read before the next call. The call with an empty item below sets the first one back to 0.
  EXPECT_EQ(database->fTotalInWOPJournalsAfterInventOnHand, 3);
  EXPECT_EQ(database->fTotalInInWOPJournalsPendingAfterInventOnHand, 2);
  database->InVentOnHand(u"", onHand, backorders, purchase, journals, booked, u"A", false);
  EXPECT_EQ(database->fTotalInWOPJournalsAfterInventOnHand, 0);
}

// The mean of two end-of-day stocks: (16 + 20) / 2 = 18.
TEST_F(StockOnHand, TheAverageInventoryAnswersFromTheFiles) {
  // 16 at the end of the day before the two movements, 20 at the end of the first one's day.
  EXPECT_DOUBLE_EQ(database->GetAverageInventory(u"DATED", DateRecSubDays(kDay, 1), kDay, u"A"),
                   18);
}

}  // namespace
}  // namespace brennic::test
