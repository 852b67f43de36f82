// The item's calculated fields and the price levels its layout shows, over real files.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "tables/control_settings.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

class ItemFields : public PlannedTablesTest {
 protected:
  ItemFields()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"INITMWH", u"INWHOUSE", u"INGROUP",
                           u"GESPERSN", u"GEEMPL", u"GETAXCOD", u"CURHEADS", u"INSLCODE",
                           u"INPLCODE", u"CURLINES", u"INCPWH"}) {}
  // Inserts one row through a table object of its own. The values are set in the order given, and
  // the row is stored by Post.
  void Stored(int32_t tableId, ClassRowValues values) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  // Moves items to the row of the given item through index 1 and returns the same table, so the
  // call can be nested in Calc. A missing item is reported but does not stop the test, and the
  // reads that follow would then not be of that item.
  TTableINItems& On(TTableINItems& items, const char16_t* item) {
    items.SetIndexNumber(1);
    EXPECT_TRUE(items.Findkey({Variant::Str(item)}));
    return items;
  }
  String Calc(TTableINItems& items, const char16_t* field) {
    // Calculated fields are asked for with the second argument true, unlike the stored fields in
    // these tests. The value is compared as text, so 10 must come out without decimals.
    return items.vqFieldByName(field, true)->GetAsString();
  }
};

TEST_F(ItemFields, StockFiguresPriceWithDiscountAndMedicineSummaryFollowTheItem) {
  Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"S")},
                          {u"UnitPrice1WithTax", Variant::Double(1000)},
                          {u"Discount", Variant::Double(12.5)},
                          {u"PackageQuantity", Variant::Str(u"28")},
                          {u"PackageCode", Variant::Str(u"stk")},
                          {u"StrengthQuantity", Variant::Str(u"5")},
                          {u"StrengthCode", Variant::Str(u"mg")},
                          {u"MedicineForm", Variant::Str(u"Tafla")},
                          {u"ATCGroup", Variant::Str(u"C10AA")}});
  // T differs from S in being of class 1 and having no ATC group. Both get the same warehouse
  // figures below, so T's zeros do not come from missing stock rows.
  Stored(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"T")},
                          {u"ItemClass", Variant::Integer(1)},
                          {u"PackageCode", Variant::Str(u"stk")}});
  for (const char16_t* item : {u"S", u"T"}) {
    Stored(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                    {u"Warehouse", Variant::Str(u"A")},
                                    {u"Quantity", Variant::Double(10)},
                                    {u"QuantityOnBackOrders", Variant::Double(3)},
                                    {u"QuantityInPoJournals", Variant::Double(5)},
                                    {u"QuantityBookedInPoJournals", Variant::Double(2)}});
  }
  auto items = Open<TTableINItems>();
  for (const char16_t* name : {u"InventOnHand", u"InBackorders", u"InventToHandle",
                               u"QuantityInPoJournals", u"PriceWithDiscount",
                               u"MedicineInfoText"}) {  // the summary switches on its sources
    // A calculated field can start inactive, as InWOPJournals shows at the end of the test, so the
    // ones to be read are switched on before the table moves to an item.
    items->vqFieldByName(name, true)->SetActive(true);
  }
  // PriceWithDiscount is 1000 less 12.5 %, 1000 - 125 = 875. The summary joins quantity and code,
  // 28 with stk and 5 with mg, and then adds the form in brackets.
  struct Case {
    const char16_t* item;
    const char16_t* field;
    const char16_t* expected;
  } cases[] = {
      {u"S", u"InventOnHand", u"10"},
      {u"S", u"InBackorders", u"3"},
      {u"S", u"InventToHandle", u"10"},  // 10 - 3 + 5 - 2
      {u"S", u"PriceWithDiscount", u"875"},
      {u"S", u"MedicineInfoText", u"28stk 5mg [Tafla]"},
      {u"T", u"InventOnHand", u"0"},  // a service counts no stock, whatever its rows hold
      {u"T", u"InventToHandle", u"0"},
      {u"T", u"MedicineInfoText", u""},  // no ATC group, whatever else is filled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.item) + u" " + c.field));
    EXPECT_EQ(Calc(On(*items, c.item), c.field), c.expected);
  }
  EXPECT_FALSE(items->vqFieldByName(u"InWOPJournals", true)->Active());  // off until asked for
}

TEST_F(ItemFields, TheCompanysPriceLevelsDecideWhichPriceFieldsShow) {
  for (int32_t levels : {0, 1, 2}) {
    SCOPED_TRACE(levels);
    // The levels have to be in place, and the stored values cleared, before Open: the rounds share
    // one database, and each opens a new items table whose field visibility follows the setting.
    database->SetGeCtrlNumber(kPriceLevels, levels);
    database->ClearStoreValue();
    auto items = Open<TTableINItems>();
    for (int32_t level : {2, 3}) {
      // Level 2 shows from one price level on and level 3 from two: with levels = 1, 2 - 1 <= 1
      // shows the second price and 3 - 1 <= 1 hides the third. The price, its margin and the price
      // with tax go together.
      const bool shown = level - 1 <= levels;
      for (const String& name : {u"UnitPrice" + IntToStr(level), u"Margin" + IntToStr(level),
                                 u"UnitPrice" + IntToStr(level) + u"WithTax"}) {
        EXPECT_EQ(items->vqFieldByName(name)->VisibleSystemState(), shown) << ToUtf8(name);
      }
    }
    // The first price does not depend on the setting and shows at 0 levels too.
    EXPECT_TRUE(items->vqFieldByName(u"UnitPrice1")->VisibleSystemState());
  }
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

// Each member stands for the field of its name (the stock limits for the fields ...EX).
TEST_F(ItemFields, EachCalculatedAndLookUpFieldHasItsMember) {
  using Member = TvqField* (TTableINItems::*)() const;
  // A renamed member fails here at compile time, a renamed field only when the test runs. The
  // stock limits and hasImage show that the two names need not be spelt alike.
  const struct {
    Member member;
    const char16_t* field;
  } cases[] = {
      {&TTableINItems::VatPercent, u"VatPercent"},
      {&TTableINItems::InBackorders, u"InBackorders"},
      {&TTableINItems::InPurchaseOrder, u"InPurchaseOrder"},
      {&TTableINItems::InWOPJournals, u"InWOPJournals"},
      {&TTableINItems::InWOPJournalsPending, u"InWOPJournalsPending"},
      {&TTableINItems::QuantityInPoJournals, u"QuantityInPoJournals"},
      {&TTableINItems::QuantityBookedInPoJournals, u"QuantityBookedInPoJournals"},
      {&TTableINItems::MedicineInfoText, u"MedicineInfoText"},
      {&TTableINItems::Barcode, u"Barcode"},
      {&TTableINItems::Vendor, u"Vendor"},
      {&TTableINItems::VendorLastPurchasedFrom, u"VendorLastPurchasedFrom"},
      {&TTableINItems::PriceWithDiscount, u"PriceWithDiscount"},
      {&TTableINItems::Warehouse, u"Warehouse"},
      {&TTableINItems::Picture, u"Picture"},
      {&TTableINItems::InGroupDesc, u"InGroupDesc"},
      {&TTableINItems::GroupName, u"GroupName"},
      {&TTableINItems::SubGroupName, u"SubGroupName"},
      {&TTableINItems::MinInventOnHand, u"MinInventOnHandEX"},
      {&TTableINItems::MaxInventOnHand, u"MaxInventOnHandEX"},
      {&TTableINItems::InventToFabricate, u"InventToFabricate"},
      {&TTableINItems::InventToHandle, u"InventToHandle"},
      {&TTableINItems::Memo, u"Memo"},
      {&TTableINItems::ReminderMemo, u"ReminderMemo"},
      {&TTableINItems::ExtraDesc1, u"ExtraDesc1"},
      {&TTableINItems::ExtraDesc2, u"ExtraDesc2"},
      {&TTableINItems::OldISBN, u"OldISBN"},
      {&TTableINItems::OldISBNDesc, u"OldISBNDesc"},
      {&TTableINItems::InBomJournal, u"InBomJournal"},
      {&TTableINItems::ItemInRent, u"ItemInRent"},
      {&TTableINItems::hasImage, u"HasImage"},
      {&TTableINItems::GroupSubGroupDesc, u"GroupSubGroupDesc"},
      {&TTableINItems::UnitPrice1WTaxAndHotelStayFee, u"UnitPrice1WTaxAndHotelStayFee"},
      {&TTableINItems::UnitPrice2WTaxAndHotelStayFee, u"UnitPrice2WTaxAndHotelStayFee"},
      {&TTableINItems::UnitPrice3WTaxAndHotelStayFee, u"UnitPrice3WTaxAndHotelStayFee"},
  };
  auto items = Open<TTableINItems>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.field));
    // Calls the accessor through the member pointer; the outer parentheses are needed because a
    // call binds tighter than the .* operator.
    TvqField* field = ((*items).*c.member)();
    ASSERT_NE(field, nullptr);
    // Compares addresses, so the accessor must return the table's own field object and not one of
    // equal content.
    EXPECT_EQ(field, items->vqFieldByName(c.field, true));
  }
  // InventOnHand returns a reference, which does not fit the Member type, so it is checked apart
  // from the table of cases.
  EXPECT_EQ(&items->InventOnHand(), items->vqFieldByName(u"InventOnHand", true));
}

}  // namespace
}  // namespace brennic::test
