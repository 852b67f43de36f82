// What entering a value on a goods-receipt line fills in after it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "db/field/field.h"
#include "foundation/variation_collection.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/raised_message.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// Drives the rules that run when a value is entered on a goods-receipt line, and checks which
// other fields they fill. NewItemLine prepares a line whose starting values go in through SetRaw
// without those rules; one Set then enters the value under test, and the results are read from the
// same line while it is still being inserted. The cases of a test share the item rows added at its
// start, so each case cancels its line before the next one builds its own. The posted journal line
// has its own table and needs no head.
class GoodsReceiptLineChanges : public GoodsReceiptTest {
 protected:
  // A new item line of item under a head of the values, its other values set as they stand.
  void NewItemLine(FieldValues head, const String& item, FieldValues values) {
    // Both tables are dropped so that NewHead opens them afresh; lines is used straight after it
    // and must be open by then.
    heads.reset();
    lines.reset();
    NewHead(head);
    lines->Insert();
    SetRaw(*lines, u"LineInputType", Variant::Integer(kItemLine));
    SetRaw(*lines, u"InputCode", Variant::Str(item));
    // The caller's values go in last so that they can replace the type or the code: the refused
    // case writes LineInputType 3 over kItemLine this way.
    for (const auto& [field, value] : values) SetRaw(*lines, field, value);
  }
  // Joins the fields in the order given, so one string compares several numbers: 2, 60 and 720
  // become "2,60,720".
  String Floats(std::initializer_list<const char16_t*> fields) {
    String text;
    for (const char16_t* field : fields) {
      if (!text.empty()) text += u",";
      text += FloatToStr(lines->vqFieldByName(field)->GetAsFloat());
    }
    return text;
  }
};

TEST_F(GoodsReceiptLineChanges, EnteredValuesRecomputeTheRestOfTheLine) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A")}, {u"PurchaseUnitQuantity", Variant::Double(12)}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"B")}});
  // A case holds a function, not a result, so its line is built only when the loop reaches it,
  // inside its own trace.
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"a quantity of 24 with 12 stock units in a line unit is 2 line units; the total follows",
       [this] {
         // The amount of 30 is set raw, so only the quantity starts the rules: 24 / 12 = 2 line
         // units, 2 x 30 = 60 in total, and 720 is 30 x 24.
         NewItemLine({}, u"A", {{u"AmountInput", Variant::Double(30)}});
         Set(*lines, u"Quantity", Variant::Double(24));
         return Floats({u"PUnitQuantity", u"TotalAmountInput", u"PUnitQPriceInput"});
       },
       u"2,60,720"},
      {"with the head with VAT at 24 %, 124 entered is 100 without and 124 with VAT",
       [this] {
         // The tax of 24 % is put on the line itself, as item B has none: 124 / 1.24 = 100.
         NewItemLine({{u"WithTax", Variant::Boolean(true)}, {u"InputWithTax", Variant::Boolean(true)}}, u"B",
                     {{u"TaxPercent", Variant::Double(24)}, {u"PUnitQuantity", Variant::Double(1)}});
         Set(*lines, u"AmountInput", Variant::Double(124));
         return Floats({u"PurchasePrice", u"PurchasePriceWithTax"});
       },
       u"100,124"},
      {"a discount of -5 is stored as 0 and the amount is the vendor price again",
       [this] {
         // The amount starts at 70, apart from the vendor price, so that reading 80 proves it was
         // written again and not just left alone.
         NewItemLine({}, u"B", {{u"VendorPriceInput", Variant::Double(80)}, {u"AmountInput", Variant::Double(70)}});
         Set(*lines, u"VendorDiscount", Variant::Double(-5));
         return Floats({u"VendorDiscount", u"AmountInput"});
       },
       u"0,80"},
      {"a discount of 25 takes a quarter off the vendor price",
       [this] {
         // 80 x (1 - 25 / 100) = 60.
         NewItemLine({}, u"B", {{u"VendorPriceInput", Variant::Double(80)}});
         Set(*lines, u"VendorDiscount", Variant::Double(25));
         return Floats({u"AmountInput"});
       },
       u"60"},
      {"during booking no rule runs",
       [this] {
         NewItemLine({}, u"A", {{u"AmountInput", Variant::Double(30)}});
         // The same entry as in the first case, which gives 2 line units there; 0 here shows that
         // the flag held the rule back. It is raised only around the entry.
         lines->InBookingProcess = true;
         Set(*lines, u"Quantity", Variant::Double(24));
         lines->InBookingProcess = false;
         return Floats({u"PUnitQuantity"});
       },
       u"0"},
      {"a line type of 3 is refused with 10033",
       [this] {
         NewItemLine({}, u"B", {{u"LineInputType", Variant::Integer(3)}});
         const String raised = RaisedMessage([&] { Set(*lines, u"AmountInput", Variant::Double(1)); });
         // Another message is returned as it stands, so a failure shows what was raised instead.
         return String(raised.find(u"10033") != String::npos ? u"refused" : raised);
       },
       u"refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(), c.expected);
    // The refused entry also leaves its line in insert state, and it has to be given up before the
    // next case resets the tables.
    if (lines && lines->State() != dsBrowse) lines->Cancel();
  }
}

// What a new line makes of a typed code: a bar code becomes its item (and a bar code of one
// variation brings that variation), an alias finds an active item only.
TEST_F(GoodsReceiptLineChanges, AScannedCodeBecomesTheItemAndAVariationBarCodeBringsItsVariation) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A")}, {u"AliasItemCode", Variant::Str(u"ALIAS-A")}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"OLD")},
                          {u"AliasItemCode", Variant::Str(u"ALIAS-OLD")},
                          {u"Inactive", Variant::Boolean(true)}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"SHIRT")}, {u"Variation", Variant::Str(u"STAERD")}});
  AddRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"A")}, {u"BarCode", Variant::Str(u"5690000000011")}});
  // The one bar code row with sub-groups; they are what the scan must carry over to the line's
  // variations.
  AddRow(IDTABLEINBARCODES, {{u"ItemCode", Variant::Str(u"SHIRT")},
                             {u"BarCode", Variant::Str(u"5690000000028")},
                             {u"SubGroup1", Variant::Str(u"L")},
                             {u"SubGroup2", Variant::Str(u"RAUD")}});
  const struct {
    const char16_t* typed;
    const char16_t* inputCode;
    const char* variations;  // sub-group 1/sub-group 2 x quantity, one each
    bool focusOnQuantity;
  } cases[] = {
      {u"5690000000011", u"A", "", false},
      {u"ALIAS-A", u"A", "", false},
      {u"ALIAS-OLD", u"ALIAS-OLD", "", false},  // the inactive item is not used
      {u"5690000000028", u"SHIRT", "L/RAUD x1;", true},
      {u"SHIRT", u"SHIRT", "", false},  // typed as the item itself: no bar code was scanned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.typed));
    NewItemLine({}, u"", {});
    Set(*lines, u"InputCode", Variant::Str(c.typed));
    EXPECT_EQ(ToUtf8(lines->vqFieldByName(u"InputCode")->GetAsString()), ToUtf8(c.inputCode));
    // Each variation ends in a semicolon, so a second one would show up in the text, and a line
    // without variations gives an empty string.
    std::string variations;
    for (int32_t i = 0; i < lines->Variations().Count(); ++i) {
      const TVariationItem& item = lines->Variations().GetVariationItems(i);
      variations += ToUtf8(item.SubGroup1) + "/" + ToUtf8(item.SubGroup2) + " x" +
                    ToUtf8(FloatToStr(item.Quantity)) + ";";
    }
    EXPECT_EQ(variations, c.variations);
    // Compared as a truth value, so the rows with false also check that the focus was not moved to
    // the quantity.
    EXPECT_EQ(lines->FocusControlField() == lines->vqFieldByName(u"PUnitQuantity"), c.focusOnQuantity);
    lines->Cancel();
  }
}

// A code only the vendor knows names the item of its link: the line takes that item, and with it
// the item's unit and the warehouse rules that need an item code.
TEST_F(GoodsReceiptLineChanges, AVendorItemCodeBringsTheItemOfItsLink) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A")},
                          {u"Description", Variant::Str(u"Skrúfa")},
                          {u"PurchaseUnitCode", Variant::Str(u"KS")}});
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"B")}});
  // The link holds its vendor padded with blanks on the left, so a head typed as V1 finds it only
  // once its vendor is justified.
  AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"A")},
                               {u"Vendor", Variant::Str(u"          V1")},
                               {u"VendorItemCode", Variant::Str(u"VX-1")}});
  const struct {
    const char* name;
    const char16_t* headVendor;  // as typed: the head and its lines keep it justified
    const char16_t* typedItem;   // InputCode before the vendor's code is typed
    const char16_t* vendorCode;
    const char16_t* inputCode;
    // KS is expected only where the link changes InputCode. With A already there, set raw and so
    // without its unit, nothing changes and the unit stays empty.
    const char16_t* unit;
  } cases[] = {
      {"no item typed, vendor typed short", u"V1", u"", u"VX-1", u"A", u"KS"},
      {"no item typed, vendor typed justified", u"          V1", u"", u"VX-1", u"A", u"KS"},
      {"the code typed in lower case", u"V1", u"", u"vx-1", u"A", u"KS"},
      {"another item typed gives way to the link's", u"V1", u"B", u"VX-1", u"A", u"KS"},
      {"the link's own item typed stays as it was", u"V1", u"A", u"VX-1", u"A", u""},
      {"a code the vendor does not have leaves the line", u"V1", u"", u"NONE", u"", u""},
      {"another vendor's line does not find the link", u"V2", u"", u"VX-1", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewItemLine({{u"Vendor", Variant::Str(c.headVendor)}}, c.typedItem, {});
    Set(*lines, u"VendorItemCode", Variant::Str(c.vendorCode));
    EXPECT_EQ(ToUtf8(lines->vqFieldByName(u"InputCode")->GetAsString()), ToUtf8(c.inputCode));
    EXPECT_EQ(ToUtf8(lines->vqFieldByName(u"UnitCode")->GetAsString()), ToUtf8(c.unit));
    lines->Cancel();
  }
}

// The same numbers as on the receipt line, where 24 gives 2 line units; with NoCalc set before the
// insert the field stays 0.
TEST_F(GoodsReceiptLineChanges, APostedLineWithNoCalcRunsNoRule) {
  AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"A")}, {u"PurchaseUnitQuantity", Variant::Double(12)}});
  auto posted = Open<TTablePPostedOrderJournalLine>();
  posted->NoCalc = true;
  posted->Insert();
  SetRaw(*posted, u"InputCode", Variant::Str(u"A"));
  Set(*posted, u"Quantity", Variant::Double(24));
  EXPECT_DOUBLE_EQ(posted->Obj()->PUnitQuantity()->GetAsFloat(), 0);
  posted->Cancel();
}

}  // namespace
}  // namespace brennic::test
