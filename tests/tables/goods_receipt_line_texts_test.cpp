// What a goods-receipt line's text does beyond the line: a changed text of an item line fills the
// empty descriptions of the item, of its vendor link and of the vendor's catalogue row; and the
// name and VAT an account brings to an account line.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace goods_receipt_line_texts {
namespace {

// The LineInputType value of a line that is posted to an account instead of an item or a cost
// type.
constexpr int32_t kAccountLine = 2;
// The vendor number padded on the left to twelve characters, as the link and catalogue rows are
// keyed in these tests.
const char16_t kJustifiedV1[] = u"          V1";

// The tests change a line and then read other tables to see what the change did there, or read the
// unsaved line to see what an account put into it.
class GoodsReceiptLineTexts : public GoodsReceiptTest {
 protected:
  // The first row of the table whose field holds the value; its field read.
  String FieldOf(int32_t tableId, const char16_t* key, const String& value, const char16_t* field) {
    std::unique_ptr<TvqTable> rows = database->Factory(tableId, u"COMPANY");
    for (rows->First(); !rows->Eof(); rows->Next()) {
      if (rows->vqFieldByName(key)->GetAsString() == value) {
        return rows->vqFieldByName(field)->GetAsString();
      }
    }
    // A missing row gives this mark, so it cannot be confused with a row whose field is empty;
    // case C depends on the difference.
    return u"<none>";
  }
};

TEST_F(GoodsReceiptLineTexts, AChangedItemLineTextFillsTheEmptyDescriptionsOfItsVendorLink) {
  // Each case gives the three descriptions before the change, the new text of the line and the
  // three descriptions expected afterwards.
  const struct {
    const char* name;
    const char16_t* item;
    bool linked;
    const char16_t *itemDescription, *linkDescription, *catalogueDescription;
    const char16_t* newText;
    const char16_t *itemAfter, *linkAfter, *catalogueAfter;
  } cases[] = {
      {"every empty description takes the text", u"A", true, u"", u"", u"", u"Skrúfa 5 mm",
       u"Skrúfa 5 mm", u"Skrúfa 5 mm", u"Skrúfa 5 mm"},
      {"a description already there stays", u"B", true, u"Bolti", u"", u"Bolti frá birgi",
       u"Bolti 8 mm", u"Bolti", u"Bolti 8 mm", u"Bolti frá birgi"},
      {"an item without the vendor's link keeps its own", u"C", false, u"", u"", u"", u"Ró 6 mm",
       u"", u"<none>", u""},
      {"a text that did not change fills nothing", u"D", true, u"", u"", u"", u"Gamalt", u"", u"",
       u""},
  };
  // The rows of earlier cases stay in the files. FieldOf takes the first row with the item's code,
  // which works because every case has an item of its own.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(c.item)},
                            {u"Description", Variant::Str(c.itemDescription)}});
    // Only the link row is left out for C. Its catalogue row is there and empty, yet it is not
    // filled: without the link the text goes nowhere.
    if (c.linked) {
      AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(c.item)},
                                   {u"Vendor", Variant::Str(kJustifiedV1)},
                                   {u"VendorItemDescription", Variant::Str(c.linkDescription)}});
    }
    AddRow(IDTABLEAPVENDORSIN, {{u"Vendor", Variant::Str(kJustifiedV1)},
                                {u"ItemCode", Variant::Str(c.item)},
                                {u"ItemDescription", Variant::Str(c.catalogueDescription)}});
    // The table objects are dropped so that NewHead opens new ones for the receipt of this case.
    heads.reset();
    lines.reset();
    NewHead({{u"Vendor", Variant::Str(u"V1")}});
    // The line is stored with the text "Gamalt" before the change under test. Storing it must fill
    // nothing by itself, because case D keeps all three descriptions empty to the end.
    Line(kItemLine, c.item, u"W1", 1, 100,
         {{u"Vendor", Variant::Str(kJustifiedV1)}, {u"Text", Variant::Str(u"Gamalt")}});
    lines->Edit();
    // In case D the new text equals the stored one, so the post carries no change of text and
    // nothing may be filled.
    SetRaw(*lines, u"Text", Variant::Str(c.newText));
    lines->Post();
    // Each description is decided by itself: B keeps "Bolti" on the item and its own catalogue
    // text, while the empty link description takes "Bolti 8 mm".
    EXPECT_EQ(FieldOf(IDTABLEINITEMS, u"ItemCode", c.item, u"Description"), c.itemAfter);
    EXPECT_EQ(FieldOf(IDTABLEINITEMVENDOR, u"ItemCode", c.item, u"VendorItemDescription"),
              c.linkAfter);
    EXPECT_EQ(FieldOf(IDTABLEAPVENDORSIN, u"ItemCode", c.item, u"ItemDescription"),
              c.catalogueAfter);
  }
}

// The company is in Iceland: the account's tax code gives the VAT of a head with VAT.
TEST_F(GoodsReceiptLineTexts, AnAccountBringsItsNameAndOnAHeadWithVatItsTaxPercent) {
  // The percentage is valid from 1 January 2015. The line's invoice date, 4 March 2024, lies after
  // that, so 24 is the one that applies.
  AddRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(u"S24")},
                             {u"Percent", Variant::Double(24)},
                             {u"ValidFromDate", Variant::UInt32(PackDateRec(2015, 1, 1))}});
  // The account names its tax code, and the code leads to the percentage. 9999 is not stored, so
  // neither a name nor a percentage can be found for it.
  AddRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"4310")},
                                    {u"Name", Variant::Str(u"Vörukaup")},
                                    {u"TaxCode", Variant::Str(u"S24")}});
  const struct {
    const char* name;
    bool withTax;
    const char16_t* account;
    const char16_t* text;
    double taxPercent;
  } cases[] = {
      {"a head with VAT", true, u"4310", u"Vörukaup", 24},
      {"a head without VAT", false, u"4310", u"Vörukaup", 0},
      {"an unknown account", true, u"9999", u"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    heads.reset();
    lines.reset();
    NewHead({{u"WithTax", Variant::Boolean(c.withTax)}});
    lines->Insert();
    // Every field starts with a value that differs from the expected one: 11 percent, quantity 5,
    // cost price 70. A field the account rule failed to set would therefore be noticed.
    for (const auto& [field, value] :
         {std::pair{u"LineInputType", Variant::Integer(kAccountLine)},
          std::pair{u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, 4))},
          std::pair{u"Text", Variant::Str(u"Eldri texti")},
          std::pair{u"TaxPercent", Variant::Double(11)}, std::pair{u"Quantity", Variant::Double(5)},
          std::pair{u"PUnitQuantity", Variant::Double(5)},
          std::pair{u"CostPrice", Variant::Double(70)}, std::pair{u"Customs", Variant::Double(8)},
          std::pair{u"WOPCost", Variant::Double(9)}}) {
      SetRaw(*lines, field, value);
    }
    // This is the step under test. It comes last because the new code replaces the values set
    // above.
    Set(*lines, u"InputCode", Variant::Str(c.account));
    // An unknown account empties the old text; it does not leave "Eldri texti" standing beside a
    // code that has no name.
    EXPECT_EQ(lines->vqFieldByName(u"Text")->GetAsString(), c.text);
    // Without VAT on the head, or without a known account, the earlier 11 has to become 0 and may
    // not simply stay.
    EXPECT_DOUBLE_EQ(lines->vqFieldByName(u"TaxPercent")->GetAsFloat(), c.taxPercent);
    // An account line counts as one unit, whatever quantity the line had before.
    for (const char16_t* one : {u"Quantity", u"PUnitQuantity"}) {
      EXPECT_DOUBLE_EQ(lines->vqFieldByName(one)->GetAsFloat(), 1) << ToUtf8(one);
    }
    // Cost price, customs and WOPCost do not carry over to an account line; the 70, 8 and 9 are
    // cleared.
    for (const char16_t* zero : {u"CostPrice", u"Customs", u"WOPCost"}) {
      EXPECT_DOUBLE_EQ(lines->vqFieldByName(zero)->GetAsFloat(), 0) << ToUtf8(zero);
    }
    // Only the field rules are tested here, so the line is never stored.
    lines->Cancel();
  }
}

}  // namespace
}  // namespace goods_receipt_line_texts
}  // namespace brennic::test
