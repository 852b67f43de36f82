// The warehouse quantity updates and the batch choices over real files: what each movement
// changes and refuses, the purchase limits and locations, the breakdown of a quantity over
// batches, the batch of a sale and the fabrication batch codes of a pinned week.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/answers.h"
#include "companydb/default_database.h"
#include "companydb/trade/stock_fixture.h"
#include "foundation/batch_breakdown_list.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

constexpr int32_t kBatchOnlyAtGoodsReceipt = 24645;
constexpr int32_t kPOJournal = 26, kSOInvoice = 3, kUndispatched = 44;
// Falls after the expiry of B0 and before that of B9 (1 December 2024), so B9 is passed over for
// being closed and not for its date.
constexpr uint32_t kSaleDate = PackDateRec(2024, 6, 1);

// Seeds warehouse A with four items. The breakdown and sale cases count on LOT still holding 4 in
// B1 and 8 in B2, so batch movements that succeed must go to MOV. The helpers turn rows and raised
// messages into text, so that one case can compare several results at once.
class WarehouseUpdates : public StockTablesTest {
 protected:
  WarehouseUpdates() {
    Warehouse(u"A");
    Item(u"I1", kStockItemClass);
    Stock(u"I1", u"A", 2);
    Item(u"SERVICE", kServiceClass);
    Stock(u"SERVICE", u"A", 0);
    Item(u"LOT", kStockItemClass, u"", true);
    Stock(u"LOT", u"A", 0);
    Batch(u"LOT", u"B1", PackDateRec(2025, 3, 1));
    Batch(u"LOT", u"B2", PackDateRec(2026, 3, 1));
    Batch(u"LOT", u"B0", PackDateRec(2024, 5, 1));        // expired at the sale date
    Batch(u"LOT", u"B9", PackDateRec(2024, 12, 1), true);  // closed
    BatchStock(u"LOT", u"B1", u"A", 4);
    BatchStock(u"LOT", u"B2", u"A", 8);
    BatchStock(u"LOT", u"B0", u"A", 50);
    BatchStock(u"LOT", u"B9", u"A", 50);
    Item(u"MOV", kStockItemClass, u"", true);  // the batch item the movements move
    Stock(u"MOV", u"A", 0);
    Batch(u"MOV", u"B1", PackDateRec(2025, 3, 1));
    BatchStock(u"MOV", u"B1", u"A", 4);
  }
  void Move(const String& item, const String& batch, int32_t origin, double quantity,
            double netWeight = 0, bool allowEmptyBatch = false) {
    database->UpdateWarehouse_Intrans(item, u"A", batch, origin, 0, quantity, netWeight, false,
                                      allowEmptyBatch);
  }
  // Decimals are written with a comma, as in 4,005, so a comma in an expected text may also be
  // part of a number.
  String Row(const String& item, const char16_t* field) {
    return FloatToStr(RowValue(item, u"A", field));
  }
  // "refused," when the call raises a message holding fragment, else what it raised.
  static String Refused(const std::function<void()>& call, const String& fragment) {
    const String text = RaisedMessage(call);
    return text.find(fragment) != String::npos ? String(u"refused,") : text;
  }
  String Lot(const String& batch) { return FloatToStr(BatchStockValue(u"MOV", batch, u"A")); }
  // Keeps the order in which the database hands out the batches. A null list reads "nil" and an
  // empty one reads as empty text.
  String Breakdown(double quantity) {
    std::unique_ptr<TBatchBreakDownList> list =
        database->GetBatchNumbers(u"LOT", u"A", static_cast<int32_t>(kSaleDate), quantity);
    if (!list) return u"nil";
    String text;
    for (int i = 0; i < list->Count(); ++i) {
      const TBatchBreakDownItem& item = list->GetBatchBreakDownItem(i);
      text += item.BatchNumber + u"=" + FloatToStr(item.Quantity) + u";";
    }
    return text;
  }
};

// The cases share one database and run in list order, so an expected value includes the movements
// of the cases before it. I1 starts at 2, falls to -1 in the first case, is at -1 again after the
// two net weight moves and reaches 4 with the receipt of 5. Adding, removing or reordering a case
// can change the numbers expected further down.
TEST_F(WarehouseUpdates, EachUpdateChangesWhatItsRuleSays) {
  const String missingBatch = u"Lota \"NOPE\" er ekki til fyrir vörunúmer \"MOV\".";
  const std::vector<Case> cases = {
      {"negative stock is not refused", [this] { Move(u"I1", u"", 0, -3); return Row(u"I1", u"Quantity"); },
       u"-1"},
      {"net weight follows the sign of the quantity", [this] {
         // The weight is passed as a positive 4 both times: quantity -1 books it as -4, and
         // quantity 1 brings the sum back to 0.
         Move(u"I1", u"", 0, -1, 4);
         const String out = Row(u"I1", u"NetWeight");
         Move(u"I1", u"", 0, 1, 4);
         return out + u"," + Row(u"I1", u"NetWeight");
       }, u"-4,0"},
      {"a goods receipt books the journal counter too", [this] {
         Move(u"I1", u"", kPOJournal, 5);
         return Row(u"I1", u"Quantity") + u"," + Row(u"I1", u"QuantityBookedInPoJournals");
       }, u"4,5"},
      {"an undispatched sales order moves its counter", [this] {
         Move(u"I1", u"", kUndispatched, 2);
         return Row(u"I1", u"QuantityUndispatchedSalesOrder");
       }, u"2"},
      {"a service changes nothing", [this] { Move(u"SERVICE", u"", 0, 5); return Row(u"SERVICE", u"Quantity"); },
       u"0"},
      {"a batch movement books its batch stock", [this] { Move(u"MOV", u"B1", 0, 3); return Lot(u"B1"); },
       u"7"},
      {"a new batch-stock row is made", [this] {
         Batch(u"MOV", u"B3", PackDateRec(2027, 1, 1));
         Move(u"MOV", u"B3", 0, 2);
         return Lot(u"B3");
       }, u"2"},
      {"an empty batch number is looked up unless empty batches are allowed", [this] {
         // MOV stands at 5 here, 3 from B1 and 2 from B3. The refused call must leave that alone,
         // and the allowed one takes it to 6.
         const String refused = Refused([&] { Move(u"MOV", u"", 0, 1); }, u"Lota \"\" er ekki til");
         const String before = Row(u"MOV", u"Quantity");
         Move(u"MOV", u"", 0, 1, 0, true);
         return refused + before + u"," + Row(u"MOV", u"Quantity");
       }, u"refused,5,6"},
      {"booked only at goods receipt: a sales invoice leaves the batches", [this] {
         // Stays on for this case and the two after it. B1 keeps the 7 it reached with 4 + 3,
         // where the plain batch booking above would give 6.
         database->SetGeCtrlNumber(kBatchOnlyAtGoodsReceipt, 1);
         Move(u"MOV", u"B1", kSOInvoice, -1);
         return Lot(u"B1");
       }, u"7"},
      {"booked only at goods receipt: a receipt of a missing batch is refused", [this, missingBatch] {
         return Refused([&] { Move(u"MOV", u"NOPE", kPOJournal, 1); }, missingBatch);
       }, u"refused,"},
      {"the batch check can be turned off", [this] {
         // This batch text gets through without a batch record while the setting is still on, and
         // the quantity is booked as batch stock under that very text.
         Move(u"MOV", u"<DONT_CHECK>", kPOJournal, 1);
         database->SetGeCtrlNumber(kBatchOnlyAtGoodsReceipt, 0);
         return FloatToStr(BatchStockValue(u"MOV", u"<DONT_CHECK>", u"A"));
       }, u"1"},
      {"the purchase counters", [this] {
         database->UpdateWarehouse_PoLine(u"I1", u"A", 6);
         // Counted from zero, the expected 3 is 5 less 2: the call with 1 as its last argument
         // takes its quantity off, and the call with 0 adds it.
         database->UpdateWarehouse_PoJline(u"I1", u"A", 2, 1);
         database->UpdateWarehouse_PoJline(u"I1", u"A", 5, 0);
         return Row(u"I1", u"QuantityPoOrders") + u"," + Row(u"I1", u"QuantityInPoJournals") +
                u"|" + RaisedMessage([&] { database->UpdateWarehouse_PoLine(u"I1", u"Q", 1); });
       }, u"6,3|Finn ekki birgðageymslu \"Q\" fyrir vörunúmer \"I1\""},
      {"limits within 0.01 of the stored ones write nothing; a new skip flag writes", [this] {
         database->UpdateWarehouse_PurchaseMinMax(u"I1", u"A", 4, 20, 6, false);
         database->UpdateWarehouse_PurchaseMinMax(u"I1", u"A", 4.005, 20, 6, false);
         const String same = Row(u"I1", u"MinInventOnHand");
         // The changed flag forces a write, which carries the small difference along. The expected
         // text holds three values: 4, then 4,005, then 1.
         database->UpdateWarehouse_PurchaseMinMax(u"I1", u"A", 4.005, 20, 6, true);
         return same + u"," + Row(u"I1", u"MinInventOnHand") + u"," +
                Row(u"I1", u"SkipInPurchaseOrderSuggestions");
       }, u"4,4,005,1"},
      {"\"#\" leaves a row's location and flag", [this] {
         // The flag expected below is the 1 that the limits case stored, since both calls pass "#"
         // for it.
         database->CreateItemInWarehouse(u"I1", u"A", u"H1", u"#");
         database->CreateItemInWarehouse(u"I1", u"A", u"#", u"#");
         database->CreateItemInWarehouse(u"NOSUCH", u"A", u"#", u"#");
         database->UpdateItemLocation(u"LOT", u"B", u"H2");
         return RowText(u"I1", u"A", u"ItemLocationInWarehouse") + u"," +
                Row(u"I1", u"SkipInPurchaseOrderSuggestions") + u"," +
                RowText(u"LOT", u"B", u"ItemLocationInWarehouse") + u"," +
                RowText(u"NOSUCH", u"A", u"Quantity");
       }, u"H1,1,H2,(none)"},
      {"a quantity broken down over batches by expiry", [this] { return Breakdown(10); },
       u"B1=4;B2=6;"},
      {"too little in the batches", [this] { return RaisedMessage([&] { Breakdown(20); }); },
       u"Ekki er til nægt magn í lotum fyrir vörunúmer LOT. Magn til í lotum 12,00, þörf á "
       u"magni 20,00."},
      {"the batch of a sale passes over closed and expired batches", [this] {
         // B0 and B9 hold 50 each and are still ignored. Of the two batches left, B1 expires
         // first, and left comes back as the 4 it holds.
         double left = 0;
         const String batch = database->FindBatchNumber(u"LOT", u"A", static_cast<int32_t>(kSaleDate), left);
         return batch + u"=" + FloatToStr(left);
       }, u"B1=4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ToUtf8(c.run()), ToUtf8(c.expected));
  }
}

// Each refusal tries to add 5, so a quantity booked ahead of a failing check would show at the end
// as 5 for LOT or 7 for I1.
TEST_F(WarehouseUpdates, ARefusedMovementChangesNoStock) {
  const struct {
    const char* what;
    String item, warehouse, batch;
    String message;
  } refusals[] = {
      {"unknown item", u"NOSUCH", u"A", u"", u"Vörunúmer \"NOSUCH\" finnst ekki í birgðaskrá."},
      {"unknown warehouse", u"I1", u"Q", u"", u"Birgðageymsla \"Q\" er ekki til."},
      {"no row in the warehouse", u"I1", u"A2", u"", u"Vörunúmer \"I1\" er ekki til birgðageymslu \"A2\"."},
      {"a batch that does not exist", u"LOT", u"A", u"NOPE", u"Lota \"NOPE\" er ekki til fyrir vörunúmer \"LOT\"."},
  };
  // A2 must exist, or the third refusal would stop at the unknown warehouse and not reach the
  // check for the missing row.
  Warehouse(u"A2");
  for (const auto& r : refusals) {
    SCOPED_TRACE(r.what);
    const String text = RaisedMessage([&] {
      database->UpdateWarehouse_Intrans(r.item, r.warehouse, r.batch, 0, 0, 5, 0, false, false);
    });
    EXPECT_NE(text.find(r.message), String::npos) << ToUtf8(text);
  }
  EXPECT_EQ(RowValue(u"LOT", u"A", u"Quantity"), 0);
  EXPECT_EQ(RowValue(u"I1", u"A", u"Quantity"), 2);
  EXPECT_NE(RaisedMessage([&] { database->UpdateWarehouseInTrans_ForQuantityType(u"I1", u"A", 1, 6); })
                .find(u"Röng tegund í UpdateWarehouseInTrans_ForQuantityType 6"),
            String::npos);
}

// Setting 24667 holds the pattern, 24668 the counter and 24669 the code to come. A call returns
// one code and stores the one after it, so the first returns 2407-000 and leaves 2407-001. Year
// and week come from the fixture's clock.
TEST_F(WarehouseUpdates, FabricationCodesOfTheWeek) {
  database->SetGeCtrlString(24667, u"yyvv-");
  database->SetGeCtrlString(24668, u"000");
  EXPECT_EQ(ToUtf8(database->ReturnNextFabricationBatch()), "2407-000");
  EXPECT_EQ(ToUtf8(database->GetGeCtrlString(24669)), "2407-001");
  EXPECT_EQ(ToUtf8(database->ReturnNextFabricationBatch()), "2407-001");
  EXPECT_EQ(ToUtf8(database->GetGeCtrlString(24668)), "002");
  // Noon of a Wednesday in week 8. The new week starts again at 000 although the stored counter
  // reads 002.
  clock = FixedClock(DateRecToDateTime(PackDateRec(2024, 2, 21)) + 0.5);
  EXPECT_EQ(ToUtf8(database->ReturnNextFabricationBatch()), "2408-000");
}

}  // namespace
}  // namespace brennic::test
