// Two figures an item shows over real files: whether its bill of material is ordered in a BOM
// journal, and its prices with VAT and the hotel-stay fee of its fee item.
#include <gtest/gtest.h>

#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/bom_fixture.h"
#include "tables/in/items_table.h"

namespace brennic::test {
namespace item_shown_figures_test {

// Each figure is a calculated field, so a test stores items and related rows through the BOM
// fixture, then opens the items table with that field active and reads it on the item.
class ItemShownFigures : public BomTest {
 protected:
  // The items table with the calculated field active, on the item.
  std::unique_ptr<TTableINItems> ItemsShowing(const char16_t* field, const char16_t* item) {
    auto items = Open<TTableINItems>();
    // Activated before the search, so the field is already active when the table arrives at the
    // item.
    items->vqFieldByName(field, true)->SetActive(true);
    items->SetIndexNumber(1);
    // EXPECT is used because gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(items->Findkey({Variant::Str(item)}));
    return items;
  }
};

TEST_F(ItemShownFigures, ABillItemIsInAProductionJournalOnlyWhenALineOrdersItsOwnBill) {
  // Class 4 marks a bill item and class 0 a stock item. NOBILL has the class but gets no bill.
  AddItem(u"KIT", 4);
  AddItem(u"PLAIN", 0);
  AddItem(u"NOBILL", 4);
  AddBill(u"U1", u"KIT", 0);
  AddBill(u"U2", u"PLAIN", 0);
  const auto addLine = [&](int32_t sequence, const char16_t* bill) {
    AddRow(IDTABLEINBOMJOURNALLINE, {{u"HeadId", Variant::Integer(1)}, {u"SequenceNumber", Variant::Integer(sequence)},
                                     {u"BOMNumber", Variant::Str(bill)}});
  };
  // U10 begins with U1, so a comparison by prefix would wrongly count this line for KIT. U2 is the
  // bill of PLAIN, whose class alone must keep the figure false.
  addLine(1, u"U10");
  addLine(2, u"U2");
  // Opens the table anew at each call, so the line added later is seen.
  const auto shown = [&](const char16_t* item) {
    return ItemsShowing(u"InBomJournal", item)->vqFieldByName(u"InBomJournal", true)->GetAsBoolean();
  };
  EXPECT_FALSE(shown(u"KIT")) << "a line of bill U10 is not one of U1";
  EXPECT_FALSE(shown(u"PLAIN")) << "a stock item is never a bill item";
  EXPECT_FALSE(shown(u"NOBILL"));
  addLine(3, u"U1");
  EXPECT_TRUE(shown(u"KIT"));
}

TEST_F(ItemShownFigures, AHotelStayItemShowsItsPricesWithTheFeeOfItsFeeItem) {
  // Class 7 is what makes an item count as a fee; NOTFEE has a price but class 0, so its 50 is not
  // added.
  AddItem(u"FEE", 7, 0, 0, {{u"UnitPrice1WithTax", Variant::Double(300)}});
  AddItem(u"NOTFEE", 0, 0, 0, {{u"UnitPrice1WithTax", Variant::Double(50)}});
  const struct {
    const char16_t* item;
    int32_t itemClass;
    const char16_t* feeItem;
    // The same fee goes on both price levels: H1 shows 1000 + 300 = 1300 and 800 + 300 = 1100. H4
    // names a valid fee item but is not of class 6, so it gets none.
    double fee;
  } cases[] = {
      {u"H1", 6, u"FEE", 300},
      {u"H2", 6, u"", 0},
      {u"H3", 6, u"NOTFEE", 0},
      {u"H4", 0, u"FEE", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.item));
    AddItem(c.item, c.itemClass, 0, 0,
            {{u"ExtraFeeItemCode", Variant::Str(c.feeItem)}, {u"UnitPrice1WithTax", Variant::Double(1000)},
             {u"UnitPrice2WithTax", Variant::Double(800)}});
    auto items = ItemsShowing(u"UnitPrice1WTaxAndHotelStayFee", c.item);
    items->vqFieldByName(u"UnitPrice2WTaxAndHotelStayFee", true)->SetActive(true);
    // The second field was activated after the item had been found, so the row is read again
    // before either figure is checked.
    items->Refresh();
    EXPECT_DOUBLE_EQ(items->vqFieldByName(u"UnitPrice1WTaxAndHotelStayFee", true)->GetAsFloat(), 1000 + c.fee);
    EXPECT_DOUBLE_EQ(items->vqFieldByName(u"UnitPrice2WTaxAndHotelStayFee", true)->GetAsFloat(), 800 + c.fee);
    EXPECT_FALSE(items->vqFieldByName(u"UnitPrice1WTaxAndHotelStayFee", true)->Modified());
  }
}

}  // namespace item_shown_figures_test
}  // namespace brennic::test
