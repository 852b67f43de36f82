// A goods-receipt line's landed cost and the sales prices it proposes, worked out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/datetime.h"
#include "records/definitions/generated/in_records.h"
#include "support/pinned_clock.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// PERSISTENT: company settings of the price calculation.
constexpr int32_t kCtrlSpreadByWeight = 18007;
constexpr int32_t kCtrlPurchaseFactor = 17992;

using Settings = std::vector<std::pair<int32_t, int32_t>>;

class GoodsReceiptLinePrices : public GoodsReceiptTest {
 protected:
  // A head of the values and the line table opened after the settings (it reads them at open).
  void Receipt(const Settings& settings, FieldValues head) {
    heads.reset();
    lines.reset();
    for (const auto& [number, value] : settings) database->SetGeCtrlNumber(number, value);
    database->ClearStoreValue();
    NewHead(head);
  }
  // Head values stored as they stand, past the head's entry rules (which refuse a zero rate).
  void StoredHeadValues(FieldValues values) {
    heads->Edit();
    for (const auto& [field, value] : values) heads->AssignValueNoChangeEvent(heads->vqFieldByName(field), value);
    heads->Post();
  }
  // A new line of an item line's values, set without the entry rules.
  void ItemLine(const String& item, FieldValues values) {
    lines->Insert();
    lines->AssignValueNoChangeEvent(lines->Obj()->LineInputType(), Variant::Integer(kItemLine));
    lines->AssignValueNoChangeEvent(lines->Obj()->InputCode(), Variant::Str(item));
    for (const auto& [field, value] : values) lines->AssignValueNoChangeEvent(lines->vqFieldByName(field), value);
  }
  double Float(const char16_t* field) { return lines->vqFieldByName(field, true)->GetAsFloat(); }
  void Item(FieldValues values) { AddRow(IDTABLEINITEMS, values); }

  struct Case {
    const char* name;
    std::function<double()> run;
    double expected;
  };
  // The cost change shown on a posted line of item A that costs 12, against a price log around
  // the line's creation stamp.
  double PostedCostChange() {
    constexpr double kSecond = 1.0 / 86400;
    Item({{u"ItemCode", Variant::Str(u"A")}, {u"CostPrice", Variant::Double(10)}});
    Item({{u"ItemCode", Variant::Str(u"B")}, {u"CostPrice", Variant::Double(10)}});
    AddPlainRow(IDTABLEPOPOSTEDJLINE, {{u"LineInputType", Variant::Integer(kItemLine)},
                                       {u"InputCode", Variant::Str(u"A")},
                                       {u"CostPrice", Variant::Double(12)}});
    auto posted = Open<TTablePPostedOrderJournalLine>();
    posted->First();
    const double created = posted->Obj()->RecordCreated()->GetAsFloat();
    auto logRow = [&](int32_t level, const char16_t* item, double at, double cost) {
      // A date variant: a number written to a time stamp is first taken for a stamp's 8 bytes.
      AddPlainRow(IDTABLEINPRTRAN, {{u"PriceType", Variant::Integer(level)},
                                    {u"ItemCode", Variant::Str(item)},
                                    {u"DateChanged", Variant::Date(at)},
                                    {u"CostPrice", Variant::Double(cost)}});
    };
    logRow(0, u"A", created - 20 * kSecond, 4);  // before the window
    logRow(0, u"A", created + 5 * kSecond, 8);
    logRow(0, u"B", created, 6);  // another item
    logRow(1, u"A", created, 3);  // another level
    posted = Open<TTablePPostedOrderJournalLine>();
    TvqField* diff = posted->vqFieldByName(u"CostPriceDiff", true);
    if (diff == nullptr) {
      ADD_FAILURE() << "no CostPriceDiff";
      return 0;
    }
    diff->SetActive(true);
    posted->First();
    return diff->GetAsFloat();
  }
  void RunAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_NEAR(c.run(), c.expected, 1e-9);
      if (lines && lines->State() != dsBrowse) lines->Cancel();
    }
  }
};

TEST_F(GoodsReceiptLinePrices, CostPricesFollowTheRateTheWeightOrThePurchaseFactor) {
  Item({{u"ItemCode", Variant::Str(u"F")}, {u"Purchasefactor", Variant::Double(1.5)}});
  const FieldValues line = {{u"PurchasePrice", Variant::Double(10)}, {u"PUnitQuantity", Variant::Double(4)},
                            {u"Customs", Variant::Double(6)}, {u"WOPCost", Variant::Double(2)},
                            {u"NetWeight", Variant::Double(3)}};
  RunAll({
      {"without item amounts the rate is the exchange rate; customs and cost per unit on top",
       [&] {
         Receipt({}, {{u"Exchange", Variant::Double(2)}, {u"TotalAmountItems", Variant::Double(0)}});
         ItemLine(u"A", line);
         lines->CalcCostPrice();
         return Float(u"CostPrice");  // 10 x 2 + 8 / 4
       },
       22},
      {"the rate carries the receipt's costs",
       [&] {
         Receipt({}, {{u"Exchange", Variant::Double(2)}, {u"CostPriceRate", Variant::Double(2.5)}});
         ItemLine(u"A", line);
         lines->CalcCostPrice();
         return Float(u"TotalCostAmount");  // (10 x 2.5 + 2) x 4
       },
       108},
      {"by weight without a total weight nothing of the receipt's costs is spread",
       [&] {
         Receipt({{kCtrlSpreadByWeight, 1}}, {{u"Exchange", Variant::Double(2)},
                                             {u"CostPriceRate", Variant::Double(2.5)},
                                             {u"TotalWeight", Variant::Double(0)}});
         ItemLine(u"A", line);
         lines->CalcCostPrice();
         return Float(u"CostPrice");
       },
       22},
      {"by weight with a total weight the cost-line amounts are spread by the line's share",
       [&] {
         Receipt({{kCtrlSpreadByWeight, 1}}, {{u"Exchange", Variant::Double(2)},
                                             {u"LineAmountInCost", Variant::Double(40)},
                                             {u"TotalWeight", Variant::Double(6)}});
         ItemLine(u"A", line);
         lines->CalcCostPrice();
         return Float(u"CostPrice");  // 2 + 20 + 3 x (2 x 40) / 6 / 4
       },
       32},
      {"with the purchase factor customs and costs stay out",
       [&] {
         Receipt({{kCtrlSpreadByWeight, 0}, {kCtrlPurchaseFactor, 1}},
                 {{u"Exchange", Variant::Double(2)}, {u"CostPriceRate", Variant::Double(2.5)}});
         ItemLine(u"F", line);
         lines->CalcCostPrice();
         return Float(u"CostPrice");  // 1.5 x 2 x 10
       },
       30},
      {"reversed with the purchase factor, a factor and no rate: the purchase price stays",
       [&] {
         Receipt({{kCtrlPurchaseFactor, 1}}, {});
         StoredHeadValues({{u"Exchange", Variant::Double(0)}, {u"CostPriceRate", Variant::Double(0)}});
         ItemLine(u"F", line);
         lines->ReversedCostPrice(99);
         return Float(u"PurchasePrice");
       },
       10},
      {"reversed at a rate: the purchase price that gives the cost",
       [&] {
         Receipt({{kCtrlPurchaseFactor, 0}}, {{u"Exchange", Variant::Double(2)},
                                             {u"CostPriceRate", Variant::Double(2.5)}});
         ItemLine(u"A", line);
         lines->ReversedCostPrice(27);
         return Float(u"PurchasePrice");  // (27 - 2) / 2.5
       },
       10},
  });
}

TEST_F(GoodsReceiptLinePrices, TheSelectedPriceFollowsTheSelectionTheToleranceAndTheKeptPrice) {
  Item({{u"ItemCode", Variant::Str(u"A")}, {u"UnitPrice1", Variant::Double(1000)},
        {u"ProfitRatio1", Variant::Double(4)}});
  Item({{u"ItemCode", Variant::Str(u"B")}, {u"UnitPrice1", Variant::Double(1000)},
        {u"ProfitRatio1", Variant::Double(6)}});
  Item({{u"ItemCode", Variant::Str(u"M")}, {u"UnitPrice1", Variant::Double(700)},
        {u"ProfitRatio1", Variant::Double(50)}, {u"MedicineNameNumber", Variant::Str(u"X1")}});
  Item({{u"ItemCode", Variant::Str(u"P")}, {u"UnitPrice1", Variant::Double(5)},
        {u"PurchaseUnitQuantity", Variant::Double(12)}});
  const auto selected = [&](const Settings& settings, const String& item, FieldValues values) {
    Receipt(settings, {{u"Exchange", Variant::Double(1)}, {u"CostPriceRate", Variant::Double(1)}});
    ItemLine(item, values);
    lines->DoPriceCalc(true);
    return Float(u"SelectedPrice1Input");
  };
  const Settings within = {{kCtrlSelection1, 2}, {kCtrlTolerance1, 500}, {kCtrlBasis, 0}};
  RunAll({
      {"selection 2, tolerance 5 %: 1040 keeps the item's 1000",
       [&] { return selected(within, u"A", {{u"CostPrice", Variant::Double(1000)}}); }, 1000},
      {"selection 2, tolerance 5 %: 1060 is taken",
       [&] { return selected(within, u"B", {{u"CostPrice", Variant::Double(1000)}}); }, 1060},
      {"selection 0 keeps the item's price",
       [&] { return selected({{kCtrlSelection1, 0}}, u"B", {{u"CostPrice", Variant::Double(1000)}}); }, 1000},
      {"a prescription medicine that is no retail drug keeps its price whatever the markup",
       [&] { return selected({{kCtrlSelection1, 1}}, u"M", {{u"CostPrice", Variant::Double(1000)}}); }, 700},
      {"basis 1: two line units of twelve share the vendor's price of a line unit",
       [&] {
         // 2 line units at 120 are 24 stock units at 10 each, and 10 x 1.0 of markup 0.
         return selected({{kCtrlSelection1, 1}, {kCtrlBasis, 1}}, u"P",
                         {{u"VendorPrice", Variant::Double(120)}, {u"Quantity", Variant::Double(24)},
                          {u"PUnitQuantity", Variant::Double(2)}});
       },
       10},
  });
}

TEST_F(GoodsReceiptLinePrices, AMarginOrMarkupEnteredSetsTheSelectedPrice) {
  Item({{u"ItemCode", Variant::Str(u"A")}});
  Receipt({}, {{u"Exchange", Variant::Double(1)}});
  RunAll({
      {"a markup of 25 % on a cost of 80",
       [&] {
         ItemLine(u"A", {{u"CostPrice", Variant::Double(80)}, {u"PUnitQuantity", Variant::Double(1)}});
         lines->EnterMarkup(1, 25);
         return Float(u"SelectedPrice1Input");
       },
       100},
      {"a margin of 20 % on a cost of 80",
       [&] {
         ItemLine(u"A", {{u"CostPrice", Variant::Double(80)}, {u"PUnitQuantity", Variant::Double(1)}});
         lines->EnterMargin(1, 20);
         return Float(u"SelectedPrice1Input");
       },
       100},
      {"a margin of 100 % leaves the selected price as it is",
       [&] {
         ItemLine(u"A", {{u"CostPrice", Variant::Double(80)}, {u"PUnitQuantity", Variant::Double(1)},
                         {u"SelectedPrice1Input", Variant::Double(90)}});
         lines->EnterMargin(1, 100);
         return Float(u"SelectedPrice1Input");
       },
       90},
      {"a markup of 0 leaves the selected price as it is",
       [&] {
         ItemLine(u"A", {{u"CostPrice", Variant::Double(80)}, {u"PUnitQuantity", Variant::Double(1)},
                         {u"SelectedPrice1Input", Variant::Double(90)}});
         lines->EnterMarkup(1, 0);
         return Float(u"SelectedPrice1Input");
       },
       90},
  });
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

// A posted line compares its cost with the cost the price log held for its item when the line was
// made (from 15 seconds before it on), not with the item's cost of today.
TEST_F(GoodsReceiptLinePrices, APostedLineComparesItsCostWithThePriceLogOfItsTime) {
  EXPECT_NEAR(PostedCostChange(), 50, 1e-9);  // 12 against 8; the item's 10 would give 20
}

// At 12:00:35 the line's time, the search's and the log's all lie in the first 54 seconds of a
// 45-minute span: the low 32 bits of each date-time, read as a stamp's time of day in milliseconds,
// are below a day's, so its 8 bytes pass for a stamp of a date far ahead. Neither the search nor
// the log may be taken for such stamps.
TEST_F(GoodsReceiptLinePrices, TheLogIsSearchedFromTheTimeEvenWhereItsNumberPassesForAStamp) {
  const test_support::PinnedClock clock(EncodeDate(2024, 5, 10) + EncodeTime(12, 0, 35, 0));
  EXPECT_NEAR(PostedCostChange(), 50, 1e-9);
}

}  // namespace
}  // namespace brennic::test
