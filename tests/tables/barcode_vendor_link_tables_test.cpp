// The bar codes, vendors, item links and unit links of items over real files: the checks of a
// row, the bar code that leaves the customer warehouse locations before it goes (also when
// another process holds a location), the item's publisher kept on its vendor, and the unit's
// prices from the item.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/product_codes.h"
#include "platform/exception.h"
#include "support/raised_message.h"
#include "support/sample/held_resource.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/item_link_tables.h"
#include "tables/in/item_vendor_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// An EAN-13 code of the twelve digits with its right check digit.
String Ean(const String& twelve) { return twelve + Ean13CheckChar(twelve); }
// The same with a wrong one.
String WrongEan(const String& twelve) {
  // The right check digit is moved on by one and wraps, so 4 becomes 5 and 9 becomes 0. The result
  // is always a digit and always differs from the right one, so a refusal is due to the check
  // digit and not to a strange character.
  return twelve + static_cast<char16_t>(u'0' + (Ean13CheckChar(twelve) - u'0' + 1) % 10);
}

// Rows are put in either through helpers of the base class or through the table under test. The
// outcome is then read back through a second table object, so an expectation speaks of what is
// stored and not of what the tested table still holds in its row.
class BarcodeVendorLinkTables : public PlannedTablesTest {
 protected:
  BarcodeVendorLinkTables()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"CURHEADS", u"CURLINES", u"INSLCODE",
                           u"INPLCODE", u"GETAXCOD", u"GETAX", u"INITMWH", u"INWHOUSE", u"INCPWH",
                           u"INPRTRAN", u"GELINKS", u"GEMEMO", u"INITMVND", u"INGROUPS",
                           u"GEIMLINK", u"INCUPRIC", u"INBATCH", u"INUCLINK", u"INITMLNK",
                           u"LOHEADS", u"LOLINES", u"APVEND", u"INTRANS"}) {
    // Later tests count on these values: the description "Vara I2" is read back through a bar
    // code, and the unit prices are worked out from 100, 124 and 50. Neither item gets a
    // publisher, which the rollback check on I2 needs.
    for (const char16_t* item : {u"I1", u"I2"}) {
      AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(item)},
                                   {u"Description", Variant::Str(String(u"Vara ") + item)},
                                   {u"UnitPrice1", Variant::Double(100)},
                                   {u"UnitPrice1WithTax", Variant::Double(124)},
                                   {u"CostPrice", Variant::Double(50)}});
    }
    // V1 and V2 are the known vendors, so a test that needs an unknown one uses V9.
    for (const char16_t* vendor : {u"V1", u"V2"}) {
      AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(vendor)}});
    }
    // Validation errors go to a handler that does nothing; the tests pick the texts up through
    // OnThrowValidateMessage instead.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  }
  // Opens a table of its own for each read. The key has to match the index given, for example
  // {item, unit} on index 1 of the unit links. A missing row gives "(none)" and an empty field
  // gives "", so a deleted row can be told from a cleared one.
  String Stored(int32_t tableId, int32_t index, const std::vector<Variant>& key,
                const char16_t* field) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    if (!table->Findkey(key)) return u"(none)";
    return table->vqFieldByName(field)->GetAsString();
  }
  // What Validate collects for the row, "|" between the texts, and the field named.
  String Collected(TvqTable& table) {
    // The handler writes into these two locals by reference and therefore has to be taken off
    // before the method returns. A refused row gives the text followed by " @" and a field name,
    // such as "... @ItemCode", or "@(none)" when no field is passed. A row that raises nothing
    // gives an empty string.
    String raised, focus;
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      raised = text;
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    table.Validate(nullptr);
    table.OnThrowValidateMessage = nullptr;
    return raised.empty() ? String() : raised + u" @" + focus;
  }
  // Each text in the collected ones, in this order; none: the row passes.
  void ExpectCollected(TvqTable& table, const std::vector<String>& texts) {
    // Since the field name stands at the end of the collected string, a case can list "@ItemCode"
    // as its last text and so check the field as well.
    const String collected = Collected(table);
    size_t at = 0;
    for (const String& text : texts) {
      // Each search starts where the text before it was found, which is what makes the order
      // count.
      at = collected.find(text, at);
      EXPECT_NE(at, String::npos) << ToUtf8(collected);
      // Once a text is missing there is no position to go on from, so the loop stops with that one
      // failure.
      if (at == String::npos) break;
    }
    // This is what gives an empty list its meaning: without texts the loop checks nothing, and
    // only this line demands that nothing was collected. When texts are expected, further ones may
    // stand beside them.
    EXPECT_EQ(collected.empty(), texts.empty()) << ToUtf8(collected);
  }
};

TEST_F(BarcodeVendorLinkTables, ABarCodeNeedsAKnownItemAValidCodeAndNoOtherRowWithIt) {
  auto barcodes = Open<TTableInBarCode>();
  const String stored = Ean(u"569000000001");
  // One code is held by I2 and another by I1. The cases below run into the first, and the refusal
  // has to name I2 as its holder whichever item the new row carries.
  AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I2")}, {u"BarCode", Variant::Str(stored)}});
  AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(Ean(u"569000000002"))}});
  // Codes that start with 20, 22, 23 or 27 pass although WrongEan gave them a wrong check digit,
  // while the same fault in a code starting with 569 is refused. An item of one blank counts as
  // missing and also as unknown, so both texts come, in that order. An empty bar code likewise
  // gives two.
  const struct {
    const char* what;
    const char16_t* item;
    String barCode;
    std::vector<String> texts;  // in order; none: accepted
  } cases[] = {
      {"a valid EAN-13", u"I1", Ean(u"569000000009"), {}},
      {"a wrong check digit", u"I1", WrongEan(u"569000000009"),
       {u"Strikamerkið er ekki löglegt strikamerki."}},
      {"a price code 20", u"I1", WrongEan(u"201234500000"), {}},
      {"a price code 22", u"I1", WrongEan(u"221234500000"), {}},
      {"a weight code 23", u"I1", WrongEan(u"231234500000"), {}},
      {"a weight code 27", u"I1", WrongEan(u"271234500000"), {}},
      {"a letter", u"I1", u"56900A0000017", {u"Strikamerkið er ekki löglegt strikamerki."}},
      {"an inner blank", u"I1", u"569000 000017", {u"Strikamerkið er ekki löglegt strikamerki."}},
      {"the code of another item", u"I1", stored,
       {u"Strikamerkið " + stored + u" er nú þegar skráð á vöruna \"I2\"."}},
      {"the code and item of another row", u"I2", stored,
       {u"Strikamerkið " + stored + u" er nú þegar skráð á vöruna \"I2\""}},
      {"no item", u" ", Ean(u"569000000009"),
       {u"Slá verður inn vörunúmer.", u"Innslegið vörunúmer er ekki til."}},
      {"an unknown item", u"I9", Ean(u"569000000009"), {u"Innslegið vörunúmer er ekki til."}},
      {"no bar code", u"I1", u"", {u"Slá verður inn strikamerki.", u"Strikamerkið er ekki löglegt strikamerki."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row is validated while still being inserted and is then cancelled, so no case leaves a
    // row that the next one could collide with.
    barcodes->Insert();
    barcodes->Obj()->ItemCode()->SetAsString(c.item);
    barcodes->Obj()->BarCode()->SetAsString(c.barCode);
    ExpectCollected(*barcodes, c.texts);
    barcodes->Cancel();
  }
  // A stored row is no other row of its own code.
  barcodes->SetIndexNumber(2);
  // Index 2 is searched by the bar code alone, without the item.
  ASSERT_TRUE(barcodes->Findkey({Variant::Str(stored)}));
  barcodes->Edit();
  EXPECT_EQ(Collected(*barcodes), u"");
  // The description is not part of the bar code row. It comes from item I2, which holds this code.
  EXPECT_EQ(barcodes->vqFieldByName(u"_Description", true)->GetAsString(), u"Vara I2");
  barcodes->Cancel();
}

TEST_F(BarcodeVendorLinkTables, ADeletedBarCodeLeavesItsLocationsOrStaysWhenAnotherUserHoldsOne) {
  // The same code stands in three places: on the bar code row, on a location head and on a line of
  // that head. Deleting the first has to clear the other two.
  const String code = Ean(u"569000000003");
  // The id returned for the head ties the line to it and is the key under which both are read
  // back.
  const int32_t head = AddPlainRow(IDTABLEINWHLOCATIONHEADS,
                                   {{u"Code", Variant::Str(u"H1")}, {u"Barcode", Variant::Str(code)},
                                    {u"BarcodeMandatory", Variant::Boolean(true)}});
  AddPlainRow(IDTABLEINWHLOCATIONLINES, {{u"HeadId", Variant::Integer(head)},
                                         {u"SequenceNumber", Variant::Integer(1)},
                                         {u"Code", Variant::Str(u"L1")},
                                         {u"Barcode", Variant::Str(code)}});
  AddPlainRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(code)}});
  auto barcodes = Open<TTableInBarCode>();
  barcodes->SetIndexNumber(2);
  // Puts the three stored values in one string: the item of the bar code row, the code on the line
  // and the code on the head. Untouched, they read "I1", the code and the code again.
  const auto state = [&] {
    return Stored(IDTABLEINBARCODES, 2, {Variant::Str(code)}, u"ItemCode") + u" " +
           Stored(IDTABLEINWHLOCATIONLINES, 0, {Variant::Integer(head), Variant::Integer(1)}, u"Barcode") +
           u" " + Stored(IDTABLEINWHLOCATIONHEADS, 0, {Variant::Integer(head)}, u"Barcode");
  };
  {
    // While the lock on head H1 is held, the code can't be taken off that head, so the delete has
    // to fail as a whole.
    HeldResource held = HoldRecordLock(installation.CompanyTableFile(u"ALFA", u"LOHEADS"), 2, u"H1");
    ASSERT_TRUE(barcodes->Findkey({Variant::Str(code)}));
    const String raised = RaisedMessage([&] { barcodes->Delete(); });
    EXPECT_NE(raised.find(u"Ekki er hægt að vinna í þessari færslu þar sem hún er læst."), String::npos)
        << ToUtf8(raised);
    held.Release();
  }
  // The line was not locked, yet it keeps its code too: a delete that fails on the head leaves no
  // half-cleared locations behind.
  EXPECT_EQ(state(), u"I1 " + code + u" " + code);
  ASSERT_TRUE(barcodes->Findkey({Variant::Str(code)}));
  barcodes->Delete();
  // The bar code row is gone, but the two locations are still there with an empty code. Were they
  // deleted as well, "(none)" would stand three times.
  EXPECT_EQ(state(), u"(none)  ");
}

TEST_F(BarcodeVendorLinkTables, AVendorRowNeedsItsItemAndVendorAndOneMainSupplier) {
  auto vendors = Open<TTableInItemVendor>();
  ASSERT_TRUE(vendors->Obj()->Vendor()->StringRJust);
  // This stored row is what the later cases run into: it takes the vendor item code X1 at V1 and
  // makes V1 the main supplier of I1.
  vendors->Insert();
  Fill(*vendors, {{u"ItemCode", u"I1"}, {u"Vendor", u"V1"}, {u"VendorItemCode", u"X1"},
                  {u"MainSupplier", u"True"}});
  vendors->Post();
  // When both item and vendor are wrong, both texts are collected but the field named is the item.
  // A second main supplier is reported on the vendor field and names the present one, V1. Another
  // vendor that doesn't claim to be the main supplier is accepted.
  const struct {
    const char* what;
    TypedFieldValues values;
    std::vector<String> texts;  // the last one the field named
  } cases[] = {
      {"another vendor of the item", {{u"ItemCode", u"I1"}, {u"Vendor", u"V2"}}, {}},
      {"no item and no vendor", {{u"ItemCode", u""}, {u"Vendor", u""}},
       {u"Slá verður inn vörunúmer.", u"Slá verður inn númer birgis/lánardrottins.", u"@ItemCode"}},
      {"unknown ones", {{u"ItemCode", u"I9"}, {u"Vendor", u"V9"}},
       {u"Valið vörunúmer er ekki til.", u"Valinn birgir/lánardrottinn er ekki til.", u"@ItemCode"}},
      {"the vendor item code on another row",
       {{u"ItemCode", u"I1"}, {u"Vendor", u"V1"}, {u"VendorItemCode", u"X1"}},
       {u"Vörunúmerið I1 er nú þegar tengt við vörunúmerið X1 hjá birgjanum V1", u"@ItemCode"}},
      {"a second main supplier",
       {{u"ItemCode", u"I1"}, {u"Vendor", u"V2"}, {u"MainSupplier", u"True"}},
       {u"Birgi númer \"V1\" er þegar skráður sem aðalbirgir.", u"@Vendor"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vendors->Insert();
    Fill(*vendors, c.values);
    ExpectCollected(*vendors, c.texts);
    vendors->Cancel();
  }
  // The stored main supplier is no second one of itself.
  vendors->SetIndexNumber(1);
  // The cases were all cancelled, so the first row is the one posted at the start.
  vendors->First();
  vendors->Edit();
  EXPECT_EQ(Collected(*vendors), u"");
  vendors->Cancel();
}

TEST_F(BarcodeVendorLinkTables, TheFirstOrMainVendorBecomesTheItemsPublisherInTheSameTransaction) {
  database->SetGeCtrlNumber(158, 1);
  database->ClearStoreValue();
  auto vendors = Open<TTableInItemVendor>();
  // Reads the publisher from the stored item, so a value that never got written would not pass.
  const auto publisher = [&](const char16_t* item) {
    return Stored(IDTABLEINITEMS, 1, {Variant::Str(item)}, u"Publisher");
  };
  const auto add = [&](const char16_t* item, const char16_t* vendor, bool main) {
    vendors->Insert();
    Fill(*vendors, {{u"ItemCode", item}, {u"Vendor", vendor}, {u"MainSupplier", main ? u"True" : u"False"}});
    vendors->Post();
  };
  // The first vendor of an item becomes its publisher without being the main supplier. V2 then
  // changes nothing as an ordinary vendor and takes over only when it is added as the main one.
  add(u"I1", u"V1", false);
  EXPECT_EQ(publisher(u"I1"), u"V1");
  add(u"I1", u"V2", false);
  EXPECT_EQ(publisher(u"I1"), u"V1");
  add(u"I1", u"V2", true);
  EXPECT_EQ(publisher(u"I1"), u"V2");
  // A failure after the item is written takes the item's publisher back with the row.
  vendors->AfterPostDelete = [](TvqTable&) { throw Exception(u"disk full"); };
  vendors->Insert();
  Fill(*vendors, {{u"ItemCode", u"I2"}, {u"Vendor", u"V1"}});
  EXPECT_NE(RaisedMessage([&] { vendors->Post(); }).find(u"disk full"), String::npos);
  vendors->AfterPostDelete = nullptr;
  // I2 had no publisher before, so an empty one shows that the write was undone; otherwise V1
  // would stand here.
  EXPECT_EQ(publisher(u"I2"), u"");
  EXPECT_EQ(Stored(IDTABLEINITEMVENDOR, 1, {Variant::Str(u"I2")}, u"Vendor"), u"(none)");
}

TEST_F(BarcodeVendorLinkTables, ACopiedVendorRowStartsWithoutPurchaseHistory) {
  auto vendors = Open<TTableInItemVendor>();
  vendors->Insert();
  Fill(*vendors, {{u"ItemCode", u"I1"}, {u"Vendor", u"V1"}, {u"LastPurchasePrice", u"12"},
                  {u"MainSupplier", u"True"}, {u"VendorItemCode", u"X1"}});
  // Called while the row is still being inserted, as for a copy. The price of 12 goes to 0 and the
  // main supplier mark is taken off, since a copy that kept it would be refused as a second main
  // supplier of I1. The vendor's own item code stays.
  vendors->ClearFixedFieldsBeforeInsert(false, false);
  EXPECT_EQ(vendors->Obj()->LastPurchasePrice()->GetAsFloat(), 0);
  EXPECT_FALSE(vendors->Obj()->MainSupplier()->GetAsBoolean());
  EXPECT_EQ(vendors->Obj()->VendorItemCode()->GetAsString(), u"X1");
  vendors->Cancel();
}

TEST_F(BarcodeVendorLinkTables, AnItemLinkNeedsTwoKnownItemsNotLinkedYet) {
  auto links = Open<TTableInItemCodesLink>();
  // With I1 to I2 stored, the cases show that the order within a pair matters: the same pair is
  // refused, but I2 to I1 is a different link and passes.
  links->Insert();
  Fill(*links, {{u"ItemCode1", u"I1"}, {u"ItemCode2", u"I2"}});
  links->Post();
  const struct {
    const char* what;
    TypedFieldValues values;
    std::vector<String> texts;
  } cases[] = {
      {"the stored pair again", {{u"ItemCode1", u"I1"}, {u"ItemCode2", u"I2"}},
       {u"Þegar er til tengingin I1 I2", u"@ItemCode2"}},
      {"the pair the other way", {{u"ItemCode1", u"I2"}, {u"ItemCode2", u"I1"}}, {}},
      {"no items: only the first is named", {{u"ItemCode1", u""}, {u"ItemCode2", u""}},
       {u"má ekki vera tómt.", u"@ItemCode1"}},
      {"an unknown second item", {{u"ItemCode1", u"I1"}, {u"ItemCode2", u"I9"}},
       {u"Vörunúmer I9 finnst ekki.", u"@ItemCode2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    links->Insert();
    Fill(*links, c.values);
    ExpectCollected(*links, c.texts);
    links->Cancel();
  }
  // The stored link posted again unchanged is no duplicate of itself.
  links->First();
  links->Edit();
  EXPECT_EQ(Collected(*links), u"");
  links->Cancel();
  // The quantity column stays hidden until a warehouse is chosen. Choosing one makes it visible
  // and active and puts the warehouse code in its label, here "Magn A".
  TvqField* inWarehouse = links->vqFieldByName(u"InventOnHandInWarehouse", true);
  EXPECT_FALSE(inWarehouse->VisibleSystemState());
  links->SetShowQuantityInWarehouse(u"A");
  EXPECT_TRUE(inWarehouse->VisibleSystemState());
  EXPECT_TRUE(inWarehouse->Active());
  EXPECT_EQ(inWarehouse->DisplayLabel(), u"Magn A");
}

TEST_F(BarcodeVendorLinkTables, AUnitLinkShowsTheUnitsPricesAndIsStoredWithoutZeroQuantities) {
  auto units = Open<TTableInItemUnitCodeLink>();
  units->ActivateAllCalcFields(false, true);
  units->Insert();
  // A new row starts with 1 in both fields, so the zeros filled in below are a real change, and
  // the stored 1 shows that posting replaced the zero.
  EXPECT_EQ(units->Obj()->UnitQuantity()->GetAsFloat(), 1);
  EXPECT_EQ(units->Obj()->UnitPriceRatio()->GetAsFloat(), 1);
  Fill(*units, {{u"ItemCode", u"I1"}, {u"UnitCode", u"KS"}, {u"UnitQuantity", u"0"},
                {u"UnitPriceRatio", u"0"}});
  units->Post();
  EXPECT_EQ(Stored(IDTABLEINITEMUNITCODELINK, 1, {Variant::Str(u"I1"), Variant::Str(u"KS")}, u"UnitQuantity"), u"1");
  // Each figure is the item's value times quantity times ratio: 100 x 6 x 0.9 is 540, 124 x 6 x
  // 0.9 is 669.6 and 50 x 6 x 0.9 is 270. A ratio of 0 counts as 1, which gives 600, 744 and 300
  // and not zero prices.
  const struct {
    double ratio;
    double price, withTax, cost;
  } cases[] = {{0, 600, 744, 300}, {0.9, 540, 669.6, 270}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    // The row is only edited, calculated and cancelled. It is never posted, so the ratio of 0
    // reaches the calculation as entered.
    units->Edit();
    units->Obj()->UnitQuantity()->SetAsFloat(6);
    units->Obj()->UnitPriceRatio()->SetAsFloat(c.ratio);
    units->DoCalculateFields();
    EXPECT_DOUBLE_EQ(units->vqFieldByName(u"UnitPrice", true)->GetAsFloat(), c.price);
    EXPECT_DOUBLE_EQ(units->vqFieldByName(u"UnitPriceWithTax", true)->GetAsFloat(), c.withTax);
    EXPECT_DOUBLE_EQ(units->vqFieldByName(u"CostPrice", true)->GetAsFloat(), c.cost);
    units->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
