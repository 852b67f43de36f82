// The goods-receipt line over real files: its files, its units, the rows it reads for its item,
// vendor link, stock row and cost type, and the values it takes from its head.
#include <gtest/gtest.h>

#include <functional>

#include "db/field/fixed_filler.h"
#include "platform/numbers.h"
#include "records/definitions/generated/in_records.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace {

// The tests set key values on a line and then ask the line for the item, vendor link, stock row
// and cost type that belong to them. Those rows are put in the files first, and a line that is
// only needed for reading is cancelled, not stored.
class GoodsReceiptLine : public GoodsReceiptTest {
 protected:
  // Items go in through the plain table (the item class reads many side tables).
  void Item(FieldValues values) { AddRow(IDTABLEINITEMS, values); }
  // Vendor numbers are kept right-justified in 12 characters.
  static constexpr const char16_t* kVendor = u"          V1";
  String LineText(const char16_t* field) { return lines->vqFieldByName(field, true)->GetAsString(); }
};

// Posted lines lie in a data file of their own but share the record definition of the open lines,
// so a change to POJLINE reaches both. The lookup class must open the same posted file.
TEST_F(GoodsReceiptLine, PostedLinesOpenTheirOwnFileUnderTheOpenDefinition) {
  auto posted = Open<TTablePPostedOrderJournalLine>();
  EXPECT_EQ(posted->TableName(), u"PPOJLINE.DAT");
  EXPECT_EQ(posted->TableDefFileName(), u"POJLINE");
  EXPECT_TRUE(posted->IsPostedLine());
  auto lookup = Open<TTablePPostedOrderJournalLineLookup>();
  EXPECT_EQ(lookup->TableName(), u"PPOJLINE.DAT");
}

TEST_F(GoodsReceiptLine, UnitsConvertThroughThePurchaseUnitQuantityWithoutUnitCodes) {
  // lineUnit is the value multiplied by the purchase-unit quantity and stockUnit the value divided
  // by it: with twelve, 5 becomes 60 and 5/12. A zero quantity has to act as one, or the first
  // would give 0 and the second would divide by zero.
  const struct {
    const char* name;
    double purchaseUnits;
    double value, lineUnit, stockUnit;
  } cases[] = {
      {"a zero purchase-unit quantity counts as one", 0, 5, 5, 5},
      {"twelve stock units in a line unit", 12, 5, 60, 5.0 / 12},
  };
  // The units depend on the line's item alone, so no receipt head is made.
  OpenReceipts();
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own item, U1 and U2, so neither can read the purchase-unit quantity of
    // the other.
    const String code = u"U" + IntToStr(++n);
    Item({{u"ItemCode", Variant::Str(code)},
          {u"PurchaseUnitQuantity", Variant::Double(c.purchaseUnits)}});
    lines->Insert();
    lines->AssignValueNoChangeEvent(lines->Obj()->InputCode(), Variant::Str(code));
    EXPECT_DOUBLE_EQ(lines->DefaultUnitMap(c.value), c.lineUnit);
    EXPECT_DOUBLE_EQ(lines->MapToUnitCode(c.value), c.stockUnit);
    lines->Cancel();
  }
}

TEST_F(GoodsReceiptLine, AnUnknownCodeReadsTheEmptyRecordNotTheRowOfAnotherCode) {
  OpenReceipts();
  Item({{u"ItemCode", Variant::Str(u"A")}, {u"PurchaseUnitQuantity", Variant::Double(6)}});
  AddRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(u"A")},
                               {u"Vendor", Variant::Str(kVendor)},
                               {u"VendorItemPrice", Variant::Double(40)}});
  StockRow(u"A", u"BG1");
  AddRow(IDTABLEPOJTYPES, {{u"POType", Variant::Str(u"FLUT")}});
  POrderJournalLineObject& line = *lines->Obj();
  // Puts the current line on another code without change events, so what the tests read next comes
  // from the lookups themselves. The vendor is given as plain V1 although the link row holds the
  // justified number, and the link must still be found.
  const auto stand = [&](const String& code) {
    lines->AssignValueNoChangeEvent(line.InputCode(), Variant::Str(code));
    lines->AssignValueNoChangeEvent(line.Vendor(), Variant::Str(u"V1"));
    lines->AssignValueNoChangeEvent(line.Warehouse(), Variant::Str(u"BG1"));
  };
  lines->Insert();
  stand(u"A");
  // These checks first prove that the lookups find A's rows. Without them the empty records
  // expected further down could just as well mean that nothing was ever found.
  ASSERT_EQ(lines->Initemsobj()->ItemCode()->GetAsString(), u"A");
  ASSERT_DOUBLE_EQ(lines->InItemVendorObj()->VendorItemPrice()->GetAsFloat(), 40);
  ASSERT_EQ(lines->InItemWarehouseObj()->ItemCode()->GetAsString(), u"A");
  // The same line field holds an item code or a cost type; FLUT makes the cost-type lookup stand
  // on a real row before the unknown code is tried.
  stand(u"FLUT");
  ASSERT_EQ(lines->POjTypeObj()->POType()->GetAsString(), u"FLUT");
  // By now all four lookups have stood on a real row, so a failed search that left the old row in
  // place would show in the checks below.
  stand(u"NOPE");
  EXPECT_EQ(lines->Initemsobj()->ItemCode()->GetAsString(), u"");
  // The empty record has a purchase-unit quantity of zero, which counts as one, so 1 stays 1.
  EXPECT_DOUBLE_EQ(lines->DefaultUnitMap(1), 1);  // not item A's six
  EXPECT_DOUBLE_EQ(lines->InItemVendorObj()->VendorItemPrice()->GetAsFloat(), 0);
  EXPECT_EQ(lines->InItemWarehouseObj()->ItemCode()->GetAsString(), u"");
  EXPECT_EQ(lines->POjTypeObj()->POType()->GetAsString(), u"");
  lines->Cancel();
}

TEST_F(GoodsReceiptLine, ANewLineTakesTheHeadsValuesAndAHeadWarehouseChangeMovesOnlyItsLines) {
  Item({{u"ItemCode", Variant::Str(u"A")}});
  for (const char16_t* warehouse : {u"BG1", u"BG2", u"BG3"}) {
    AddRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(warehouse)}});
    StockRow(u"A", warehouse);
  }
  NewHead({{u"Vendor", Variant::Str(u"V1")},
           {u"Warehouse", Variant::Str(u"BG1")},
           {u"PurchasePerson", Variant::Str(u"P1")},
           {u"POJournalFixedNumber", Variant::Integer(77)}});
  // This line stands in the head's own warehouse, BG1, and is therefore the one that has to follow
  // the head later on.
  Line(kItemLine, u"A", u"BG1", 1, 0);
  // The head was given V1, while the line holds the number right-justified.
  EXPECT_EQ(LineText(u"Vendor"), kVendor);
  EXPECT_EQ(LineText(u"PurchasePerson"), u"P1");
  EXPECT_EQ(lines->Obj()->POJournalFixedNumber()->GetAsInteger(), 77);
  // A new line keeps the receipt it first belonged to in its filler.
  lines->vqFieldByName(u"OrginalPoFixedNumber", true)->SetActive(true);  // filled only while shown
  // The field was switched on after the line had been read, so the line is read again to have it
  // filled.
  lines->Refresh();
  // The receipt number is read from the filler itself first and then through the field, so both
  // ways must give 77.
  const int32_t firstReceipt = GetAsHeadLineFixedFiller(*lines->Obj()->FixedFiller()).ExtraNumber;
  EXPECT_EQ(firstReceipt, 77);
  EXPECT_EQ(lines->vqFieldByName(u"OrginalPoFixedNumber", true)->GetAsInteger(), 77);
  // The second line differs from the head in its warehouse and has a dimension of its own; neither
  // may be touched by the change of the head.
  Line(kItemLine, u"A", u"BG3", 2, 0, {{u"Dim1", Variant::Str(u"D9")}});
  EditHead({{u"Warehouse", Variant::Str(u"BG2")}});
  String seen;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    seen += LineText(u"Warehouse") + u"/" + LineText(u"Dim1") + u" ";
  }
  // The first line went from BG1 to BG2 and has no Dim1, so nothing follows its slash. The second
  // kept BG3 and D9.
  EXPECT_EQ(seen, u"BG2/ BG3/D9 ");
}

}  // namespace
}  // namespace brennic::test
