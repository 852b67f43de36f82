// The bar-code, item-vendor and serial-number lookups over real rows: two location heads on one
// bar code, location lines of one customer and item receiver, an item's bar codes, item-vendor
// rows of three dates; the writers with a row held by another process.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/answers.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "support/raised_message.h"
#include "tables/in/generated/least_tables.h"
#include "tables/in/warehouse_location_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

Variant Date(int day) { return Variant::Integer(static_cast<int32_t>(PackDateRec(2026, 3, day))); }

class BarcodeLookups : public PlannedTablesTest {
 protected:
  BarcodeLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INBARCOD", u"LOHEADS", u"LOLINES", u"INITMVND", u"APVEND", u"CURHEADS", u"GEDEFREC",
                           u"INSERIAL", u"INSERLTR",
                           // the bar-code class shows its item beside it, a location line
                           // the item's description
                           u"INITEMS", u"USERS"}) {
    h1 = AddClassRow(IDTABLEINWHLOCATIONHEADS, {{u"Code", Variant::Str(u"H1")},
                                        {u"Customer", Variant::Str(u"C1")},
                                        {u"ItemReceiver", Variant::Str(u"R1")},
                                        {u"Barcode", Variant::Str(u"B1")},
                                        {u"BarcodeMandatory", Variant::Boolean(true)}});
    h2 = AddClassRow(IDTABLEINWHLOCATIONHEADS, {{u"Code", Variant::Str(u"H2")},
                                        {u"Customer", Variant::Str(u"C2")},
                                        {u"ItemReceiver", Variant::Str(u"R2")},
                                        {u"Barcode", Variant::Str(u"B1")},
                                        {u"BarcodeMandatory", Variant::Boolean(true)}});
    Line(h1, 1, u"L1", u"B7");
    Line(h1, 2, u"L2", u"B8");
    Line(h1, 3, u"L3", u"");
    Line(h1, 4, u"L4", u"B9");
    Line(h2, 1, u"L5", u"B9");
    for (const char16_t* code : {u"B7", u"B8"}) {
      AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I1")}, {u"BarCode", Variant::Str(code)}});
    }
    AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I4")},
                            {u"BarCode", Variant::Str(u"B40")},
                            {u"SubGroup1", Variant::Str(u"RAUTT")},
                            {u"SubGroup2", Variant::Str(u"XL")}});
    for (const char16_t* code : {u"B20", u"B21"}) {
      AddClassRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"I5")},
                              {u"BarCode", Variant::Str(code)},
                              {u"INWhLocationRecId", Variant::Integer(55)}});
    }
    ItemVendor(u"I2", u"V5", 5, false, u"VC1");
    ItemVendor(u"I2", u"V6", 9, false, u"VC2");
    ItemVendor(u"I2", u"V7", 9, false, u"VC3");
    ItemVendor(u"I3", u"V5", 1, true, u"");
    ItemVendor(u"I3", u"V6", 9, false, u"");
    AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V7")}});
    AddClassRow(IDTABLEINSERIALNUMBERS, {{u"ItemCode", Variant::Str(u"I1")},
                                 {u"SerialNumber", Variant::Str(u"S1")}});
  }
  void Line(int32_t head, int32_t sequence, const char16_t* code, const char16_t* barcode) {
    AddClassRow(IDTABLEINWHLOCATIONLINES, {{u"HeadId", Variant::Integer(head)},
                                   {u"SequenceNumber", Variant::Integer(sequence)},
                                   {u"HeadCode", Variant::Str(head == h1 ? u"H1" : u"H2")},
                                   {u"Code", Variant::Str(code)},
                                   {u"Customer", Variant::Str(head == h1 ? u"C1" : u"C2")},
                                   {u"ItemReceiver", Variant::Str(head == h1 ? u"R1" : u"R2")},
                                   {u"ItemCode", Variant::Str(u"I1")},
                                   {u"Barcode", Variant::Str(barcode)},
                                   {u"MinOrderQuantity", Variant::Double(sequence * 2.0)}});
  }
  void ItemVendor(const char16_t* item, const char16_t* vendor, int day, bool main,
                  const char16_t* vendorItemCode) {
    AddClassRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(item)},
                              {u"Vendor", Variant::Str(vendor)},
                              {u"LastPurchaseDate", Date(day)},
                              {u"MainSupplier", Variant::Boolean(main)},
                              {u"VendorItemCode", Variant::Str(vendorItemCode)}});
  }
  // The location line of head h1 with the sequence number, as its table's record object.
  const INWHLocationLineObject& LineOf(int32_t sequence) {
    lines->SetIndexNumber(0);
    EXPECT_TRUE(lines->Findkey({Variant::Integer(h1), Variant::Integer(sequence)}));
    return *lines->Obj();
  }
  // The field of the row found by the key on the index, read from a table of the file's own.
  String Stored(int32_t tableId, int32_t index, const std::vector<Variant>& key, const char16_t* field) {
    std::unique_ptr<TvqTable> table = database->Factory(FindTableClassById(tableId)->create);
    table->SetIndexNumber(index);
    if (!table->Findkey(key)) return u"(none)";
    return table->vqFieldByName(field)->GetAsString();
  }
  String HeadBarcode(const char16_t* code) {
    std::unique_ptr<TvqTable> heads = database->Factory(FindTableClassById(IDTABLEINWHLOCATIONHEADS)->create);
    heads->SetIndexNumber(2);
    if (!heads->Findkey({Variant::Str(code)})) return u"(none)";
    return heads->vqFieldByName(u"Barcode")->GetAsString() + u"/" +
           Answer(heads->vqFieldByName(u"BarcodeMandatory")->GetAsBoolean());
  }
  String LineBarcode(int32_t head, int32_t sequence) {
    return Stored(IDTABLEINWHLOCATIONLINES, 0, {Variant::Integer(head), Variant::Integer(sequence)},
                  u"Barcode");
  }
  HeldResource HoldHead(const char16_t* code) {
    return HoldRecordLock(installation.CompanyTableFile(u"ALFA", u"LOHEADS"), 2, code);
  }

  int32_t h1 = 0;
  int32_t h2 = 0;
  std::unique_ptr<TTableInWhLocationLine> lines = Open<TTableInWhLocationLine>();
};

TEST_F(BarcodeLookups, EachLookupAnswersAsTheBarcodeRulesSay) {
  TvqDefaultDatabase& db = *database;
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  const auto inWarehouse = [&](const char16_t* barCode, int32_t sequence) {
    String message;
    const bool found = db.BarcodeExistsInCustomerWarehouse(barCode, LineOf(sequence), message, false);
    return Answer(found) + u" " + message;
  };
  const auto location = [&](const char16_t* barCode, const char16_t* customer,
                            const char16_t* receiver) {
    String head = u"?";
    String line = u"?";
    const int32_t count = db.GetInCustomerWarehouseLocationDesc(barCode, customer, receiver, head, line);
    return head + u"|" + line + u"|" + IntToStr(count);
  };
  // The vendor found, as stored: right-justified.
  const auto itemVendor = [&](const char16_t* item, const char16_t* mainSupplier) {
    const bool found = db.ItemCodeVendorExistsEx(item, mainSupplier, false);
    return Answer(found) + (found ? u" " + tables::InItemVendorTable(db).vqFieldByName(u"Vendor")
                                               ->GetAsString()
                                  : String());
  };
  TVariationItem red(nullptr);
  red.SubGroup1 = u"rautt";
  red.SubGroup2 = u"XL";
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  const Case cases[] = {
      {"a bar code only the caller's own line carries", [&] { return inWarehouse(u"B7", 1); },
       u"False "},
      {"a bar code on another line of the same head names that line",
       [&] { return inWarehouse(u"B8", 1); },
       u"True Strikamerki B8 er þegar tengt staðsetningu H1 L2 skuldunauts C1 í birgðageymslu R1"},
      {"the raising form raises the same text",
       [&] {
         String message;
         return raised([&] { db.BarcodeExistsInCustomerWarehouse(u"B8", LineOf(1), message, true); });
       },
       u"Strikamerki B8 er þegar tengt staðsetningu H1 L2 skuldunauts C1 í birgðageymslu R1"},
      {"the first bar code of the item no other line uses",
       [&] { return db.GetBarcodeForInCustomerWarehouse(LineOf(1)); }, u"B7"},
      {"every bar code of the item is used by other lines",
       [&] { return db.GetBarcodeForInCustomerWarehouse(LineOf(3)); }, u""},
      {"a bar code on two heads of any customer", [&] { return location(u"B1", u"", u""); },
       u"Multible Locations||2"},
      {"a bar code on one head of the customer", [&] { return location(u"B1", u"C2", u"R2"); },
       u"H2||1"},
      {"a bar code on one line only", [&] { return location(u"B8", u"", u""); }, u"H1|L2|1"},
      {"a bar code on two lines", [&] { return location(u"B9", u"", u""); },
       u"Multible Locations|L5|2"},
      {"an empty bar code", [&] { return location(u"", u"", u""); }, u"||0"},
      {"the latest purchase wins and an equal date keeps the earlier row",
       [&] { return itemVendor(u"I2", u""); }, u"True           V6"},
      {"a main supplier row wins over later purchases", [&] { return itemVendor(u"I3", u""); },
       u"True           V5"},
      {"an existing vendor given as main supplier", [&] { return itemVendor(u"I2", u"V7"); },
       u"True           V7"},
      {"an item without vendor rows", [&] { return itemVendor(u"I9", u""); }, u"False"},
      {"an item without vendor rows raises with the main supplier",
       [&] { return raised([&] { db.ItemCodeVendorExistsEx(u"I9", u"", true); }); },
       u"Vara lánardrottins \"I9 []\" er ekki til."},
      {"a vendor's item code without the item",
       [&] { return Answer(db.VendorItemCodeExists(u"V5", u"VC1", u"", false)); }, u"True"},
      {"a vendor's item code needs the item when one is given",
       [&] {
         return Answer(db.VendorItemCodeExists(u"V5", u"VC1", u"I2", false)) +
                Answer(db.VendorItemCodeExists(u"V5", u"VC1", u"I3", false));
       },
       u"TrueFalse"},
      {"a missing vendor item code",
       [&] { return raised([&] { db.VendorItemCodeExists(u"V5", u"VC9", u"", true); }); },
       u"Vara lánardrottins \"VC9 [V5]\" er ekki til."},
      {"an item vendor row", [&] { return raised([&] { db.ItemCodeVendorExists(u"I2", u"V9", true); }); },
       u"Vara lánardrottins \"I2 [V9]\" er ekki til."},
      {"a bar code of the item", [&] { return Answer(db.BarCodeExists(u"I1", u"B8", true)); }, u"True"},
      {"a missing bar code of an item",
       [&] { return raised([&] { db.BarCodeExists(u"I1", u"B9", true); }); },
       u"Strikamerki \"I1 [B9]\" er ekki til."},
      {"an item with bar codes", [&] { return Answer(db.BarCodeExistsForItemCode(u"i1")); }, u"True"},
      {"an item without, though the next item has", [&] { return Answer(db.BarCodeExistsForItemCode(u"I0")); },
       u"False"},
      {"a variation's bar code", [&] { return Answer(db.BarCodeExistsForVariationItem(u"I4", &red)); },
       u"True"},
      {"no variation", [&] { return Answer(db.BarCodeExistsForVariationItem(u"I4", nullptr)); }, u"False"},
      {"another variation", [&] { return Answer(db.BarCodeExistsForVariation(u"I4", u"BLATT", u"XL")); },
       u"False"},
      {"an item's bar codes in order",
       [&] {
         const std::unique_ptr<StringList> list = db.GetBarcodeList(u"I1");
         String all;
         for (int i = 0; i < list->Count(); ++i) all += (*list)[i] + u";";
         return all;
       },
       u"B7;B8;"},
      {"a serial number of any item", [&] { return Answer(db.SerialNumberExists(u"S1", true)); }, u"True"},
      {"a missing serial number",
       [&] { return raised([&] { db.SerialNumberExists(u"S2", true); }); },
       u"Strikamerki \"S2\" er ekki til."},
      {"a serial number of another item",
       [&] { return raised([&] { db.SerialNumberExists(u"S1", u"I2", true); }); },
       u"Strikamerki vörunúmers \"S1 [I2]\" er ekki til."},
      {"a location of the customer's item and bar code",
       [&] {
         double minimum = -1;
         double reorder = -1;
         double bin = -1;
         const bool found = db.LocationExistsForCustomerItemReceiver(u"C1", u"R1", u"I1", u"B8",
                                                                     minimum, reorder, bin);
         return Answer(found) + u" " + FloatToStr(minimum) + u" " + FloatToStr(reorder);
       },
       u"True 4 0"},
      {"a customer's locations",
       [&] {
         return Answer(db.HasARCustomerItemReceiverLocation(u"C1", u"R1")) +
                Answer(db.HasARCustomerItemReceiverLocation(u"C1", u"R2"));
       },
       u"TrueFalse"},
      {"the head held by another process keeps its bar code; the free head is cleared",
       [&] {
         HeldResource held = HoldHead(u"H2");
         const bool result = db.ClearBarcodeFromInCustomerWarehouseHead(u"B1");
         held.Release();
         return Answer(result) + u" " + HeadBarcode(u"H1") + u" " + HeadBarcode(u"H2");
       },
       u"True /False B1/True"},
      {"a line whose head another process holds: no line changes",
       [&] {
         HeldResource held = HoldHead(u"H2");
         const bool result = db.ClearBarcodeFromInCustomerWarehouseLine(u"B9");
         held.Release();
         return Answer(result) + u" " + LineBarcode(h1, 4) + u" " + LineBarcode(h2, 1);
       },
       u"False B9 B9"},
      {"with the heads free every line is cleared",
       [&] {
         const bool result = db.ClearBarcodeFromInCustomerWarehouseLine(u"B9");
         return Answer(result) + u" " + LineBarcode(h1, 4) + u"|" + LineBarcode(h2, 1);
       },
       u"True |"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST_F(BarcodeLookups, AHeadsBarCodesGoAllOrNone) {
  const auto barcodes = [&] {
    return Stored(IDTABLEINBARCODES, 2, {Variant::Str(u"B20")}, u"ItemCode") +
           Stored(IDTABLEINBARCODES, 2, {Variant::Str(u"B21")}, u"ItemCode");
  };
  {
    // The second row cannot be deleted while another process holds it: the first comes back.
    HeldResource held =
        HoldRecordLock(installation.CompanyTableFile(u"ALFA", u"INBARCOD"), 2, u"B21");
    EXPECT_NE(RaisedMessage([&] { database->DeleteInCustomerWarehouseHeadBarcode(55); }),
              kNothingRaised);
    held.Release();
    EXPECT_EQ(barcodes(), u"I5I5");
  }
  EXPECT_TRUE(database->DeleteInCustomerWarehouseHeadBarcode(55));
  EXPECT_EQ(barcodes(), u"(none)(none)");
  EXPECT_TRUE(database->DeleteInCustomerWarehouseHeadBarcode(0));
}

TEST_F(BarcodeLookups, ALimitedDeleteSparesTheBarCodeOfTheItemNamed) {
  database->BarcodeDeleteLimited(u"B8", u"i1");
  EXPECT_TRUE(database->BarCodeExists(u"B8", false));
  database->BarcodeDeleteLimited(u"B8", u"I2");
  EXPECT_FALSE(database->BarCodeExists(u"B8", false));
  database->BarcodeDeleteLimited(u"B99", u"I2");  // nothing to delete
}

}  // namespace
}  // namespace brennic::test
