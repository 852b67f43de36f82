// Item quantities, prices and weights between the base unit and the units of the item's
// unit-code links, the links made and deleted, and the small item attributes.
#include <gtest/gtest.h>

#include "companydb/trade/item_prices_fixture.h"
#include "db/table_ids.h"

namespace brennic {
namespace {

// Checks how quantities, prices and weights move between an item's base unit and its linked units,
// and how the links are kept. The fixture turns unit codes on and seeds items A and B, their links
// and a bill of material for A; the tests then call the database services directly. One test
// switches the setting off again to show the services passing values through or giving neutral
// answers, and another changes the links and counts what remains.
constexpr int32_t kUnitCodes = 25738;  // IN-ITEMUNITCODES

// Item A has three links and B has one; the link counts in the tests start from these numbers.
class ItemUnitCodes : public test::ItemPricesTest {
 protected:
  ItemUnitCodes() {
    database->SetGeCtrlNumber(kUnitCodes, 1);
    VatCode(u"S", 24);
    Item(u"A", u"STK", 10, 2.5);
    Item(u"B", u"STK", 3, 0);
    // After the ratio of 12 come the price ratio 0.9, the net weight 31 and the default sale
    // quantity 2. The shorter calls leave these out, and a price ratio of 0 then counts as 1.
    UnitLink(u"A", u"KASSI", 12, 0.9, 31, 2);
    UnitLink(u"A", u"BRETTI", 0);  // converts nothing
    UnitLink(u"A", u"PAKKI", 6);
    UnitLink(u"B", u"KASSI", 4);
    // The bill U1 points to item A, so questions about the bill are answered from A's links.
    AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(u"U1")},
                              {u"ItemCode", Variant::Str(u"A")},
                              {u"CloseIfLackOfcomponents", Variant::Boolean(true)}});
  }

  // The sale unit is KASSI and the purchase unit BRETTI for both items, and only A is on the
  // special list.
  void Item(const String& code, const String& unit, double price, double netWeight) {
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)},
                            {u"UnitCode", Variant::Str(unit)},
                            {u"SaleUnitCode", Variant::Str(u"KASSI")},
                            {u"PurchaseUnitCode", Variant::Str(u"BRETTI")},
                            {u"UnitPrice1", Variant::Double(price)},
                            {u"NetWeight", Variant::Double(netWeight)},
                            {u"SalesTaxCode", Variant::Str(u"S")},
                            {u"OnMedSpecialList", Variant::Boolean(code == u"A")}});
  }
};

TEST_F(ItemUnitCodes, ConvertQuantitiesPricesAndWeightsByTheLinks) {
  TvqDefaultDatabase& db = *database;
  // The actual values are computed while the array is being filled, so all the service calls run
  // before the first comparison. This works because the calls only read.
  struct Case {
    const char* what;
    double actual, expected;
  };
  // Quantities multiply by the ratio, 5 * 12 = 60, and packages divide by it, 60 / 12 = 5. Where
  // no usable link exists the quantity comes back unchanged, which also avoids dividing by a ratio
  // of 0. A box costs 10 * 12 * 0.9 = 108, but UnitUnitPrice applies only the price ratio, 100 *
  // 0.9 = 90. An empty source unit is read from the named field: KASSI to PAKKI gives 120 / 12 * 6
  // = 60. In the weight questions the 7 is the fallback returned when the link gives no weight.
  const Case cases[] = {
      {"5 boxes of 12", db.GetInItemUnitCodeQuantity(u"A", u"KASSI", 5), 60},
      {"the base unit", db.GetInItemUnitCodeQuantity(u"A", u"STK", 5), 5},
      {"a default unit given", db.GetInItemUnitCodeQuantity(u"A", u"KASSI", u"KASSI", 5), 5},
      {"no link", db.GetInItemUnitCodeQuantity(u"A", u"KG", 5), 5},
      {"a link of 0", db.GetInItemUnitCodeQuantity(u"A", u"BRETTI", 5), 5},
      {"no item", db.GetInItemUnitCodeQuantity(u"X", u"KASSI", 5), 5},
      {"packages of 60", db.UnitNumberOfPackages(u"A", u"KASSI", 60), 5},
      {"packages of a link of 0", db.UnitNumberOfPackages(u"A", u"BRETTI", 7), 7},
      {"unit quantity", db.UnitQuantity(u"A", u"KASSI", 2), 24},
      {"delivered", db.UnitQuantityDelivered(u"A", u"KASSI", 3), 36},
      {"ratio", db.UnitCodeRatio(u"A", u"KASSI"), 12},
      {"bill of material", db.GetBOMInItemUnitCodeQuantity(u"U1", u"KASSI", 2), 24},
      {"no bill", db.GetBOMInItemUnitCodeQuantity(u"U9", u"KASSI", 2), 2},
      {"default sale quantity", db.GetInItemUnitCodeDefaultSaleQuantity(u"A", u"KASSI"), 2},
      {"no default sale quantity", db.GetInItemUnitCodeDefaultSaleQuantity(u"A", u"KG"), 0},
      {"price ratio", db.GetInItemUnitCodeUnitPriceRatio(u"A", u"KASSI"), 0.9},
      {"price ratio 0", db.GetInItemUnitCodeUnitPriceRatio(u"A", u"PAKKI"), 1},
      {"box price", db.GetInItemUnitCodeUnitPrice(u"A", u"KASSI"), 10.8 * 10},
      {"pack price", db.GetInItemUnitCodeUnitPrice(u"A", u"PAKKI"), 60},
      {"price without link", db.GetInItemUnitCodeUnitPrice(u"A", u"KG"), 0},
      {"unit price", db.UnitUnitPrice(u"A", u"KASSI", 100), 90},
      {"120 a box to the base unit", db.MapItemUnitFromTo(u"A", u"KASSI", u"STK", 120, u""), 10},
      {"10 a piece to a box", db.MapItemUnitFromTo(u"A", u"STK", u"KASSI", 10, u""), 120},
      {"from the sale unit", db.MapItemUnitFromTo(u"A", u"", u"PAKKI", 120, u"SaleUnitCode"),
       60},
      {"box weight", db.GetInItemUnitCodeNetWeight(u"A", u"KASSI", 7), 31},
      {"base weight", db.GetInItemUnitCodeNetWeight(u"A", u"STK", 7), 2.5},
      {"weight of a link of 0", db.GetInItemUnitCodeNetWeight(u"A", u"BRETTI", 7), 7},
      {"weight without link", db.GetInItemUnitCodeNetWeight(u"A", u"KG", 7), 7},
      {"weight per base unit", db.GetNetWeightPerBaseUnit(u"A"), 2.5},
      {"weight of no item", db.GetNetWeightPerBaseUnit(u"X"), 0},
      {"VAT percent", db.GetInItemSaleTaxpercent(u"A"), 24},
      {"VAT of no item", db.GetInItemSaleTaxpercent(u"X"), 0},
  };
  // The comparison allows for rounding in the last digits, as products such as 10 * 12 * 0.9 need
  // not be exact in binary.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.what;
}

// The links are still in the table; only the setting decides that they are ignored.
TEST_F(ItemUnitCodes, WithoutUnitCodesEveryUnitIsTheBaseUnit) {
  database->SetGeCtrlNumber(kUnitCodes, 0);
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.GetInItemUnitCodeQuantity(u"A", u"KASSI", 5), 5);
  EXPECT_EQ(db.UnitNumberOfPackages(u"A", u"KASSI", 60), 60);
  EXPECT_EQ(db.GetInItemUnitCodeUnitPriceRatio(u"A", u"KASSI"), 1);
  EXPECT_EQ(db.GetInItemUnitCodeDefaultSaleQuantity(u"A", u"KASSI"), 0);
  // The price of a unit is 0 here, not the item's base price, so a caller can't take the answer as
  // a price without checking the setting.
  EXPECT_EQ(db.GetInItemUnitCodeUnitPrice(u"A", u"KASSI"), 0);
  EXPECT_EQ(db.MapItemUnitFromTo(u"A", u"KASSI", u"STK", 120, u""), 120);
  EXPECT_EQ(db.GetInItemUnitCodeNetWeight(u"A", u"KASSI", 7), 7);
  // With the setting off, a link is reported as existing even for an unknown item and unit.
  EXPECT_TRUE(db.InItemUnitCodeLinkExists(u"X", u"KG", true));
  db.CreateInItemUnitCodeLink(u"A", u"KG", 3, false);
  // The creation above did nothing, so A keeps its three seeded links.
  EXPECT_EQ(LinkCount(u"A"), 3);
}

TEST_F(ItemUnitCodes, UnitCodesAndAttributesOfItemsAndBills) {
  TvqDefaultDatabase& db = *database;
  EXPECT_EQ(db.GetInItemUnitCode(u"A"), u"STK");
  EXPECT_EQ(db.GetInItemSalesUnitCode(u"A"), u"KASSI");
  EXPECT_EQ(db.GetInItemPurchaseUnitCode(u"A"), u"BRETTI");
  EXPECT_EQ(db.GetInItemUnitCode(u"X"), u"");
  // The last argument says whether the item's own base unit counts as linked. It does not help an
  // item that is missing, as the X case shows.
  EXPECT_TRUE(db.InItemUnitCodeLinkExists(u"A", u"STK", true));
  EXPECT_FALSE(db.InItemUnitCodeLinkExists(u"A", u"STK", false));
  EXPECT_FALSE(db.InItemUnitCodeLinkExists(u"X", u"KASSI", true));
  EXPECT_TRUE(db.InItemUnitCodeLinkExists(u"A", u"KASSI", false));
  EXPECT_TRUE(db.BomItemUnitCodeLinkExists(u"U1", u"PAKKI"));
  EXPECT_FALSE(db.BomItemUnitCodeLinkExists(u"U9", u"PAKKI"));
  EXPECT_TRUE(db.IsInItemOnMedSpecialList(u"A"));
  EXPECT_FALSE(db.IsInItemOnMedSpecialList(u""));
  EXPECT_FALSE(db.IsInItemOnMedSpecialList(u"B"));
  EXPECT_TRUE(db.BomCloseIfLackOfcomponents(u"U1"));
  EXPECT_FALSE(db.BomCloseIfLackOfcomponents(u"U9"));
  // Finding B leaves the item table on its row, and the empty code below is answered from that
  // row. Without this step the next check would have no known item to read, so a failure stops the
  // test.
  ASSERT_TRUE(db.ItemCodeExists(u"B", false));
  EXPECT_EQ(db.GetInItemSaleTaxpercent(u""), 24);  // the item the table is on
}

TEST_F(ItemUnitCodes, LinksAreMadeUpdatedAndDeleted) {
  TvqDefaultDatabase& db = *database;
  db.CreateInItemUnitCodeLink(u"A", u"KG", 3, false);
  // A blank unit code makes no link, which the count of 4 below confirms.
  db.CreateInItemUnitCodeLink(u"A", u" ", 3, false);
  // The last argument allows updating. With false the existing ratio of 12 stays; the same call
  // with true replaces it with 20 and adds no second link.
  db.CreateInItemUnitCodeLink(u"A", u"KASSI", 20, false);
  EXPECT_EQ(db.UnitCodeRatio(u"A", u"KG"), 3);
  EXPECT_EQ(db.UnitCodeRatio(u"A", u"KASSI"), 12);
  db.CreateInItemUnitCodeLink(u"A", u"KASSI", 20, true);
  EXPECT_EQ(db.UnitCodeRatio(u"A", u"KASSI"), 20);
  EXPECT_EQ(LinkCount(u"A"), 4);
  db.DeleteInItemUnitCodeLink(u"A", u"KG");
  EXPECT_EQ(LinkCount(u"A"), 3);
  // An empty unit code deletes all the links of the item, not just a blank one.
  db.DeleteInItemUnitCodeLink(u"A", u"");
  EXPECT_EQ(LinkCount(u"A"), 0);
  EXPECT_EQ(LinkCount(u"B"), 1);  // the next item's links stay
}

}  // namespace
}  // namespace brennic
