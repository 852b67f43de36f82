// The item lookups over real rows: three items (one inactive, one that may go below zero), two bar
// codes (one of an item that is gone), sales ledger codes, currency prices, vendor rows with and
// without a main supplier, warehouses, group links and coupon codes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/answers.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/shared_lookup_table.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "foundation/amounts.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "records/values/generated/value_objects.h"
#include "support/raised_message.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// A new fixture is built for each test, so tests do not see each other's rows. The cases inside
// the first test do share one database.
class ItemLookups : public PlannedTablesTest {
 protected:
  ItemLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"INSLCODE", u"INCUPRIC", u"INITMLNK", u"INITMVND", u"INWHOUSE",
                           u"INITMWH", u"USERS", u"INGROUPS", u"INTRANS", u"INPRDISC", u"INSPECPR", u"ORGRHEAD",
                           u"ORGRLINE", u"ORGRLINK", u"GETAX", u"GETAXOLD", u"GEDEFREC", u"CURHEADS", u"INPLCODE", u"CURLINES", u"INCPWH"}) {
    // A new item allows negative stock unless told otherwise; I1 leaves it to its warehouse.
    i1 = AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                                      {u"Description", Variant::Str(u"Vara eitt")},
                                      {u"SalesTaxCode", Variant::Str(u"S1")},
                                      {u"NegativeInventory", Variant::Boolean(false)}});
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I2")},
                                 {u"Description", Variant::Str(u"Vara tvö")},
                                 {u"Inactive", Variant::Boolean(true)}});
    AddClassRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I3")},
                                 {u"NegativeInventory", Variant::Boolean(true)}});
    // The second bar code points at an item code with no item, which lets a test tell a bar code
    // that exists from one that leads to an item.
    Barcode(u"5690001", u"I1");
    Barcode(u"5690009", u"GONE");
    // Two customers share sales ledger code S1, so a look-up without a customer code has to match
    // on the first part of the key alone.
    for (const char16_t* customer : {u"C1", u"C2"}) {
      AddClassRow(IDTABLEINSALESLEDGERCODES, {{u"SalesLedgerCode", Variant::Str(u"S1")},
                                              {u"CustomerLedgerCode", Variant::Str(customer)}});
    }
    // Currency prices hang on the item's record id, not its code, so i1 must be set before this
    // row is added.
    AddPlainRow(IDTABLEINITEMSCURRPRICES, {{u"InItemRecordId", Variant::Integer(i1)},
                                           {u"CurrencyCode", Variant::Str(u"USD")},
                                           {u"Price1", Variant::Double(10)},
                                           {u"Price2", Variant::Double(20)},
                                           {u"Price3", Variant::Double(30)}});
    // I1 has no main supplier, and for I2 the main supplier is the second row, so simply taking
    // the first vendor would give a wrong answer there.
    Vendor(u"I1", u"V1", false);
    Vendor(u"I1", u"V2", false);
    Vendor(u"I2", u"V1", false);
    Vendor(u"I2", u"V2", true);
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W1")},
                                     {u"NegativeInventoryAllowed", Variant::Boolean(true)}});
    // The switch is left unset for W2, which counts as not allowing negative stock.
    AddClassRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"W2")}});
    database->SetGeCtrlNumber(10, 1);  // warehouses
    database->SetGeCtrlNumber(5, 1);   // currencies
    // The items table, opened above, read the switches while it laid out its fields.
    database->ClearStoreValue();
  }
  // The bar code comes first in the arguments and the item second.
  void Barcode(const char16_t* barcode, const char16_t* item) {
    AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(item)},
                                    {u"BarCode", Variant::Str(barcode)}});
  }
  void Vendor(const char16_t* item, const char16_t* vendor, bool main) {
    AddClassRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(item)},
                                      {u"Vendor", Variant::Str(vendor)},
                                      {u"MainSupplier", Variant::Boolean(main)}});
  }
  // The cast gives access to LookupInBarcode and Obj, which the general table type does not offer.
  // It throws if the table was opened as another class.
  TTableINItems& Items() { return dynamic_cast<TTableINItems&>(tables::InItemsTable(*database)); }
  // Reads the record the items table now stands on, so it shows where the last look-up left it.
  String CurrentItem() { return Items().vqFieldByName(u"ItemCode")->GetAsString(); }
  String ItemInfo(const char16_t* code) {
    // The flags start at exists false and active true, so the True/False answered for I2 can only
    // come from the call.
    bool exists = false;
    bool active = true;
    String text;
    database->GetItemInfo(code, exists, active, text);
    return Answer(exists) + u"/" + Answer(active) + u"/" + text;
  }
  // Counts over a table object of its own, so the walk does not move any table the look-ups use.
  int LinkRows() {
    std::unique_ptr<TvqTable> links =
        database->Factory(FindTableClassById(IDTABLEINITEMCODESLINK)->create);
    int rows = 0;
    for (links->First(); !links->Eof(); links->Next()) ++rows;
    return rows;
  }

  // Record id of item I1, for the rows and calls that name an item by id.
  int32_t i1 = 0;
};

TEST_F(ItemLookups, TheEdgeCasesAnswerAsTheirRulesSay) {
  // The cases run in this order over the same tables, and each inherits the positions and switches
  // left by those before it. A case that depends on the bar-code switch therefore sets it first.
  const std::vector<Case> cases = {
      {"a bar code after ItemCodeExists",
       [this] {
         // Controls are disabled as on every table no view shows: only the switch counts.
         database->ItemCodeExists(u"I2", false);
         // ItemCodeExists switched the bar-code look-up on, so a look-up by bar code is answered
         // and moves the table from I2 to I1.
         const bool found = database->ItemExists(u"5690001", false);
         return Answer(found) + u" " + CurrentItem();
       },
       u"True I1"},
      {"a bar code after GetInItemObject, controls enabled",
       [this] {
         // This call switches the bar-code look-up off. Enabled controls are a second way to allow
         // it, so the bar code is still found.
         database->GetInItemObject(u"I2");
         Items().EnableControls();
         const bool found = database->ItemExists(u"5690001", false);
         // Controls are disabled again because the table is shared: the next case expects False
         // and would otherwise get True.
         Items().DisableControls();
         return Answer(found);
       },
       u"True"},
      {"a bar code after GetInItemObject, controls disabled",
       [this] {
         // With the switch off and controls disabled neither condition holds, so the same bar code
         // is not found.
         database->GetInItemObject(u"I2");
         return Answer(database->ItemExists(u"5690001", false));
       },
       u"False"},
      {"a sales ledger code without a customer code",
       [this] {
         // An empty customer code matches any row of S1, but the ledger code itself must match
         // whole: S is not accepted as the beginning of S1.
         return Answer(database->INSalesLedgerCodeExists(u"S1", u"", false)) +
                Answer(database->INSalesLedgerCodeExists(u"S", u"", false));
       },
       u"TrueFalse"},
      {"a sales ledger code with a customer code",
       [this] {
         return Answer(database->INSalesLedgerCodeExists(u"S1", u"C2", false)) +
                Answer(database->INSalesLedgerCodeExists(u"S1", u"C3", false));
       },
       u"TrueFalse"},
      {"the missing sales ledger code without a customer code",
       [this] {
         // The message shows the customer code in brackets, which stay empty when none was given.
         return RaisedMessage([&] { database->INSalesLedgerCodeExists(u"S9", u"", true); });
       },
       u"Bókunarflokkur sölu \"S9 []\" er ekki til."},
      {"negative stock of a missing item",
       [this] { return Answer(database->InItemNegativeInventory(u"NONE", u"W1")); },
       u"True"},
      {"negative stock of an item allowing it",
       [this] { return Answer(database->InItemNegativeInventory(u"I3", u"W2")); },
       u"True"},
      {"negative stock in a missing warehouse",
       [this] { return Answer(database->InItemNegativeInventory(u"I1", u"W9")); },
       u"False"},
      {"negative stock by the warehouse",
       [this] {
         // I1 does not allow negative stock itself, so the warehouse decides: W1 gives True, W2
         // False. The cases above come earlier in the rule: a missing item gives True, an item
         // that allows it gives True even in W2, and a missing warehouse gives False.
         return Answer(database->InItemNegativeInventory(u"I1", u"W1")) +
                Answer(database->InItemNegativeInventory(u"I1", u"W2"));
       },
       u"TrueFalse"},
      {"the first vendor without a main supplier",
       [this] {
         // With false any vendor will do and the first row is taken; with true only a main
         // supplier counts, and I1 has none, so the answer is empty.
         return database->ItemCodeMainSupplier(u"I1", false) + u"|" +
                database->ItemCodeMainSupplier(u"I1", true);
       },
       u"          V1|"},  // vendor numbers are stored right-justified
      {"the main supplier",
       [this] {
         // The main supplier wins over the earlier row of V1 even when it is not asked for.
         return database->ItemCodeMainSupplier(u"I2", false) + u"|" +
                database->ItemCodeMainSupplier(u"I2", true);
       },
       u"          V2|          V2"},
      {"currency prices by index",
       [this] {
         String prices;
         // The three prices have indexes 1 to 3. Index 4 gives 0 instead of an error, and so does
         // EUR, for which there is no row.
         for (int32_t index : {1, 2, 3, 4}) {
           prices += FloatToStr(database->InCurrencyUnitPrice(u"I1", u"USD", index)) + u" ";
         }
         return prices + FloatToStr(database->InCurrencyUnitPrice(u"I1", u"EUR", 1));
       },
       u"10 20 30 0 0"},
      {"a currency price without currencies",
       [this] {
         // The USD price row is still there, so the 0 comes from the currency switch alone. The
         // switch stays off for the remaining cases, none of which reads a currency price.
         database->SetGeCtrlNumber(5, 0);
         return FloatToStr(database->InCurrencyUnitPrice(u"I1", u"USD", 1));
       },
       u"0"},
      {"an item-code link made twice",
       [this] {
         // The second call must neither add a row nor raise. The link has a direction: I1 has one
         // to I2, but I2 has none back.
         database->CreateItemCodeLink(u"I1", u"I2");
         database->CreateItemCodeLink(u"I1", u"I2");
         return IntToStr(LinkRows()) + Answer(database->HasItemCodeLink(u"I1")) +
                Answer(database->HasItemCodeLink(u"I2"));
       },
       u"1TrueFalse"},
      {"the info of an inactive item",
       [this] { return ItemInfo(u"I2"); },
       u"True/False/Vara \"I2\" óvirk"},
      {"the info of an active item",
       [this] { return ItemInfo(u"I1"); },
       u"True/True/Vara eitt"},
      {"the info of a missing item",
       [this] { return ItemInfo(u"I9"); },
       u"False/True/Vörunúmer \"I9\" er ekki til."},
  };
  // The expectations do not stop the loop, so one failing case leaves the rest to run, with its
  // name in the trace.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.run(), c.expected);
  }
}

TEST_F(ItemLookups, ABarCodeFoundThroughItemCodeExistsPositionsTheItemsTableOnItsItem) {
  // The call is given a bar code, not an item code, yet it succeeds and leaves the table on the
  // item behind it.
  EXPECT_TRUE(database->ItemCodeExists(u"5690001", true));
  EXPECT_EQ(CurrentItem(), u"I1");
  EXPECT_TRUE(Items().LookupInBarcode());
  // This answers the same table the look-up used, so its Tag still tells how the last bar-code
  // search ended: 1 when it led to an item, 0 when it did not.
  auto& barcodes = database->RegisterLookupTable<TTableInBarCodeLookup>();
  EXPECT_EQ(barcodes.Tag, 1);
  // A bar code of an item that is gone is no item, and says so by the tag.
  EXPECT_FALSE(database->ItemCodeExists(u"5690009", false));
  EXPECT_EQ(barcodes.Tag, 0);
  // The message names the text that was asked for, 5690009, and not the item code GONE stored in
  // the bar-code row.
  EXPECT_EQ(RaisedMessage([&] { database->ItemCodeExists(u"5690009", true); }),
            u"Vara \"5690009\" er ekki til.");
  // Other indexes and empty codes make no bar-code search.
  EXPECT_FALSE(database->AliasItemCodeExists(u"5690001", false));
  EXPECT_FALSE(database->ItemCodeExists(u"", false));
}

TEST_F(ItemLookups, GetInItemObjectSwitchesTheBarCodeLookupOffAndRaisesForAMissingItem) {
  // Switches the bar-code look-up on first, so that finding it off below is the work of
  // GetInItemObject.
  database->ItemCodeExists(u"I1", false);
  InItemObject& item = database->GetInItemObject(u"I2");
  // The reference is to the object the table itself answers with, not to a copy, so it must not be
  // used longer than that table.
  EXPECT_EQ(&item, Items().Obj());
  EXPECT_EQ(CurrentItem(), u"I2");
  EXPECT_FALSE(Items().LookupInBarcode());
  EXPECT_EQ(RaisedMessage([&] { database->GetInItemObject(u"I9"); }), u"Vara \"I9\" er ekki til.");
}

TEST_F(ItemLookups, AnItemFieldAcceptsABarCodeAndLeavesTheSwitchOff) {
  std::unique_ptr<TvqTable> lines =
      database->Factory(FindTableClassById(IDTABLEINITEMVENDOR)->create);
  TvqField* itemCode = lines->vqFieldByName(u"ItemCode");
  // Viewid names the table a value of this field is checked against. It is set by hand, so
  // ViewIdExists looks the value up among the items.
  itemCode->Viewid = IDTABLEINITEMS;
  auto& shared = dynamic_cast<TTableINItems&>(
      lookups::SharedLookupTable(*database, *FindTableClassById(IDTABLEINITEMS)));
  // Its controls are disabled, so only the switch lets the bar code through.
  EXPECT_TRUE(database->ViewIdExists(itemCode, u"5690001"));
  // The switch is turned on for the one check and off again afterwards. It must also be off after
  // a failed check, as the second pair of lines shows.
  EXPECT_FALSE(shared.LookupInBarcode());
  EXPECT_FALSE(database->ViewIdExists(itemCode, u"5690002"));
  EXPECT_FALSE(shared.LookupInBarcode());
  // Findkey searches by the current index, so the index is chosen first. With the switch off the
  // bar code is only an unknown item code.
  shared.SetIndexNumber(1);
  EXPECT_FALSE(shared.Findkey({Variant::Str(u"5690001")}));
}

TEST_F(ItemLookups, TheReadersAnswerTheItemsFieldsOrTheirAbsentValues) {
  EXPECT_EQ(database->ItemDescription(u"I1"), u"Vara eitt");
  EXPECT_EQ(database->ItemTaxCode(u"I1"), u"S1");
  // The readers do not raise for a missing item: text comes back empty and a price as 0, which
  // cannot be told from an item without them.
  EXPECT_EQ(database->ItemDescription(u"I9"), u"");
  EXPECT_EQ(database->ItemUnitPrice1(u"I9"), 0);
  // The object belongs to the caller. An inactive item is returned like any other, so callers who
  // care must look at Inactive; a missing item gives null.
  std::unique_ptr<InItemValueObject> item = database->GetItem(u"I2");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Description, u"Vara tvö");
  EXPECT_TRUE(item->Inactive);
  EXPECT_EQ(database->GetItem(u"I9"), nullptr);
}

TEST_F(ItemLookups, TheRaisedTextsNameWhatIsMissing) {
  // Item I1 and warehouse W1 both exist; what is missing is the row that joins them, and the
  // message names both keys.
  EXPECT_EQ(RaisedMessage([&] { database->ItemCodeInWarehouseExists(u"I1", u"W1", true); }),
            u"Vörunúmer \"I1\" í birgðageymslu \"W1\" er ekki til.");
  // The text of the origin value stands in the middle of this message, so only its start and end
  // are compared.
  const String byOrigin = RaisedMessage(
      [&] { database->InTransExists(static_cast<TComboBox_Origin>(0), 7, 2, true); });
  EXPECT_EQ(byOrigin.find(u"Birgðahreyfing \"Origin: "), 0u) << ToUtf8(byOrigin);
  EXPECT_TRUE(byOrigin.ends_with(u" HeadId: 7 SeqNo: 2\" er ekki til.")) << ToUtf8(byOrigin);
  EXPECT_EQ(RaisedMessage([&] { database->InTransExists(44, true); }),
            u"Birgðahreyfing auðkenni \"44\" er ekki til.");
  // The missing currency price is named by its table and the currency, not said to exist.
  const String raised =
      RaisedMessage([&] { database->ItemCurrencyPriceExists(i1, u"EUR", true); });
  // The message is searched for its closing words, because the table's own name in front of them
  // is not fixed here.
  EXPECT_NE(raised.find(u"\"EUR\" er ekki til."), String::npos) << ToUtf8(raised);
  EXPECT_EQ(raised.find(u"Til er"), String::npos) << ToUtf8(raised);
}

TEST_F(ItemLookups, AGroupLinkGivesTheGroupAndSubGroupOfItsLastLink) {
  // The record id of the head ties the three rows together: the line and the link both carry it as
  // HeadId.
  const int32_t head = AddClassRow(IDTABLEORGROUPHEAD, {{u"GroupType", Variant::Integer(1)},
                                                        {u"Group", Variant::Str(u"HOPUR")}});
  AddClassRow(IDTABLEORGROUPLINE, {{u"HeadId", Variant::Integer(head)},
                                   {u"SequenceNumber", Variant::Integer(1)},
                                   {u"LineId", Variant::Integer(71)},
                                   {u"SubGroup", Variant::Str(u"UNDIR")}});
  AddClassRow(IDTABLEORGROUPLINK, {{u"HeadId", Variant::Integer(head)},
                                   {u"LineId", Variant::Integer(71)},
                                   {u"Member", Variant::Str(u"M1")}});
  String group = u"-";
  String subGroup = u"-";
  // A member without a link gives false and leaves both strings alone, so the dashes set above are
  // still there.
  EXPECT_FALSE(database->ItemGroupLinkInfo(u"M2", group, subGroup));
  EXPECT_EQ(group + subGroup, u"--");
  EXPECT_TRUE(database->ItemGroupLinkInfo(u"M1", group, subGroup));
  EXPECT_EQ(group + u"/" + subGroup, u"HOPUR/UNDIR");
}

TEST_F(ItemLookups, ACouponCodeIsThePriceDiscountsBeforeTheSpecialPrices) {
  const int32_t special =
      AddClassRow(IDTABLEINSPECIALPRICE, {{u"CouponCode", Variant::Str(u"K1")}});
  EXPECT_EQ(database->DiscountCouponCodeRecordID(u"K1"), special);
  // Both tables now hold coupon K1, and the price discount is answered. The special price is
  // reached only when no discount has the code, as in the first check.
  const int32_t discount =
      AddClassRow(IDTABLEINPRICEDISCOUNT, {{u"CouponCode", Variant::Str(u"K1")}});
  EXPECT_EQ(database->DiscountCouponCodeRecordID(u"K1"), discount);
  // An unknown coupon gives 0 instead of raising.
  EXPECT_EQ(database->DiscountCouponCodeRecordID(u"K2"), 0);
}

TEST_F(ItemLookups, ACurrencyPriceWithTaxIsRoundedToTheCurrencysDecimals) {
  // S1 is the tax code item I1 was given in the fixture; without this row there would be no
  // percentage to add.
  AddClassRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S1")},
                                  {u"TaxType", Variant::Integer(1)},
                                  {u"Percent", Variant::Double(24)}});
  // The decimals are asked of the database instead of being written here, so the expected value
  // follows the currency's own setting.
  const auto decimals = static_cast<int16_t>(database->CurrencyDecimals(u"USD"));
  // Index 3 is the price 30, and 24 percent on top makes 30 * 1.24 = 37.2 before rounding.
  EXPECT_DOUBLE_EQ(database->InCurrencyUnitPriceWithTax(u"I1", u"USD", 3),
                   RoundToDecimals(decimals, 30 * 1.24));
  // There is no fourth price, so the result stays 0 with tax as it does without.
  EXPECT_EQ(database->InCurrencyUnitPriceWithTax(u"I1", u"USD", 4), 0);
}

}  // namespace
}  // namespace brennic::test
