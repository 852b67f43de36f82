// The sales price a goods-receipt line proposes for an item of a group: the group's default
// markup where the company asks for it, the group's limits on margin and profit while the receipt
// is calculated, and the item's price with VAT on a head that calculates with VAT.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace goods_receipt_line_group_prices {
namespace {

constexpr int32_t kCtrlGroupProfit = 17437;  // "PO-USEPROFITPERCENTFROMITEMGROUP"
constexpr int32_t kSelectCalculated = 2;     // the calculated price, beyond a tolerance of 0

class GoodsReceiptGroupPrices : public GoodsReceiptTest {
 protected:
  GoodsReceiptGroupPrices() {
    database->SetGeCtrlNumber(kCtrlSelection1, kSelectCalculated);
    database->SetGeCtrlNumber(kCtrlBasis, 0);
    database->ClearStoreValue();
  }
  void Group(const char16_t* id, const char16_t* limit, double value) {
    AddRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(id)}, {limit, Variant::Double(value)}});
  }
  // An item of the group at a price of 1000 (1240 with VAT) and a markup of 50 %.
  void Item(const char16_t* code, const char16_t* group, const char16_t* medicine = u"") {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"Group", Variant::Str(group)},
                            {u"UnitPrice1", Variant::Double(1000)},
                            {u"UnitPrice1WithTax", Variant::Double(1240)},
                            {u"ProfitRatio1", Variant::Double(50)},
                            {u"MedicineNameNumber", Variant::Str(medicine)}});
  }
  // A receipt of one line of the item at a cost of 100.
  void Receipt(const char16_t* item, bool priceWithTax = false) {
    heads.reset();
    lines.reset();
    NewHead({{u"Exchange", Variant::Double(1)},
             {u"CostPriceRate", Variant::Double(1)},
             {u"PriceCalcInputWithTax", Variant::Boolean(priceWithTax)}});
    Line(kItemLine, item, u"W1", 1, 100,
         {{u"PurchasePrice", Variant::Double(100)},
          {u"CostPrice", Variant::Double(100)},
          {u"PUnitQuantity", Variant::Double(1)}});
  }
};

TEST_F(GoodsReceiptGroupPrices, TheGroupsLimitsHoldTheCalculatedPriceOfAReceipt) {
  Group(u"G0", u"MaxProfit", 0);
  Group(u"GR", u"MaxProfitRatio", 20);
  Group(u"GN", u"MinProfitRatio", 60);
  Group(u"GP", u"MaxProfit", 30);
  Group(u"GM", u"MinProfit", 80);
  Group(u"GE", u"EDIDefaultProfitRatio", 10);
  for (const char16_t* group : {u"G0", u"GR", u"GN", u"GP", u"GM", u"GE"}) {
    Item((String(u"I") + group).c_str(), group);
  }
  const struct {
    const char* name;
    const char16_t* item;
    bool groupMarkup;
    bool calculated;  // by the receipt's calculation, else by the line's own price rule
    double price;
  } cases[] = {
      {"no limits: the item's markup", u"IG0", false, true, 150},
      {"a margin of at most 20 %", u"IGR", false, true, 125},
      {"a margin of at least 60 % over a smaller markup", u"IGN", false, true, 250},
      {"a profit of at most 30", u"IGP", false, true, 130},
      {"a profit of at least 80", u"IGM", false, true, 180},
      {"the limits wait for the receipt's calculation", u"IGR", false, false, 150},
      {"the group's markup where the company asks for it", u"IGE", true, true, 110},
      {"the item's markup where it does not", u"IGE", false, true, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kCtrlGroupProfit, c.groupMarkup ? 1 : 0);
    database->ClearStoreValue();
    Receipt(c.item);
    if (c.calculated) {
      heads->Calculate(false);
      lines->First();
    } else {
      lines->Edit();
      lines->DoPriceCalc(true);
    }
    EXPECT_NEAR(lines->vqFieldByName(u"SelectedPrice1Input")->GetAsFloat(), c.price, 1e-9);
    if (lines->State() != dsBrowse) lines->Cancel();
  }
}

// A price kept from the item, or taken from it by selection 0, is its price with VAT when the head
// calculates with VAT.
TEST_F(GoodsReceiptGroupPrices, AHeadThatCalculatesWithVatTakesTheItemsPriceWithVat) {
  Item(u"M", u"", u"X1");
  Item(u"A", u"");
  const struct {
    const char* name;
    const char16_t* item;
    int32_t selection;
    bool withTax;
    double price;
  } cases[] = {
      {"a kept medicine price", u"M", kSelectCalculated, true, 1240},
      {"and without VAT", u"M", kSelectCalculated, false, 1000},
      {"the item's price by selection", u"A", 0, true, 1240},
      {"and without VAT", u"A", 0, false, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(kCtrlSelection1, c.selection);
    database->ClearStoreValue();
    Receipt(c.item, c.withTax);
    lines->Edit();
    lines->DoPriceCalc(true);
    EXPECT_NEAR(lines->vqFieldByName(u"SelectedPrice1Input")->GetAsFloat(), c.price, 1e-9);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace goods_receipt_line_group_prices
}  // namespace brennic::test
