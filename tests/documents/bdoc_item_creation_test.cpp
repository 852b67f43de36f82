// The items a received invoice or credit note names, made and linked to the vendor: the price
// an item takes, what is linked only, what is left alone, and the setting that runs it within
// a goods-receipt import.
#include <gtest/gtest.h>

#include <vector>

#include "poj_insert_fixture.h"
#include "support/row_insert.h"

namespace brennic::test {
namespace {

using Plan = UblDocumentPlan;

class BDocItemCreation : public POJDocumentInsertTest {
 protected:
  std::vector<String> Items() {
    return Rows(IDTABLEINITEMS, {u"ItemCode", u"Description", u"CostPrice", u"UnitPrice1",
                                 u"UnitQuantity", u"Inactive"});
  }
  std::vector<String> VendorLinks() {
    return Rows(IDTABLEINITEMVENDOR, {u"ItemCode", u"VendorItemCode", u"VendorItemPrice"});
  }
  void PlainItem(const String& code, double costPrice) {
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    InsertRowInto(*items,
                  {{u"ItemCode", Variant::Str(code)}, {u"CostPrice", Variant::Double(costPrice)}});
  }
  static Plan OneLine(const UblLinePlan& line) {
    Plan plan;
    plan.lines = {line};
    return plan;
  }
};

TEST_F(BDocItemCreation, AnUnknownItemIsMadeAtTheLinesPrice) {
  const struct {
    const char* name;
    UblLinePlan line;
    String item;  // ItemCode|Description|CostPrice|UnitPrice1|UnitQuantity|Inactive
  } cases[] = {
      {"the price object's amount",
       {.quantity = 3, .amount = 36, .price = 12, .item = u"N-1", .name = u"Nagli"},
       u"N-1|Nagli|12|12|0|"},
      {"no price: the amount over the quantity",
       {.quantity = 3, .amount = 30, .hasPrice = false, .item = u"N-2", .name = u"Skrúfa"},
       u"N-2|Skrúfa|10|10|3|"},
      {"no price and no quantity: the amount",
       {.quantity = 0, .amount = 30, .hasPrice = false, .item = u"N-3", .name = u"Ró"},
       u"N-3|Ró|30|30|0|"},
      {"the last 20 characters of a longer code",
       {.item = u"ABCDE12345678901234567890", .name = u"Löng"},
       u"12345678901234567890|Löng|50|50|0|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(service.CreateInItemsFromBDoc(ReadUblInvoice(UblDocumentText(OneLine(c.line), true))),
              0);
    ASSERT_FALSE(Items().empty());
    EXPECT_EQ(Items().back(), c.item);
    const String code = c.item.substr(0, c.item.find(u'|'));
    EXPECT_TRUE(database->VendorItemCodeExists(u"  " + String(kVendorId), code, code, false));
  }
}

TEST_F(BDocItemCreation, AKnownItemIsOnlyLinkedAndAMappedOrLinkedOneIsLeftAlone) {
  PlainItem(u"N-9", 7);
  UblLinePlan unlinked{.item = u"N-9", .name = u"Til"};
  UblLinePlan mapped{.id = u"2", .item = u"V-1"};
  UblLinePlan noCode{.id = u"3", .item = u""};
  Plan plan;
  plan.lines = {unlinked, mapped, noCode};
  service.CreateInItemsFromBDoc(ReadUblInvoice(UblDocumentText(plan, true)));
  EXPECT_EQ(Items(), (std::vector<String>{u"N-9||7|0|0|"}));
  EXPECT_EQ(VendorLinks(), (std::vector<String>{u"N-9|N-9|50"}));
  // A second run finds the link and makes nothing more.
  service.CreateInItemsFromBDoc(ReadUblInvoice(UblDocumentText(plan, true)));
  EXPECT_EQ(VendorLinks().size(), 1u);
}

TEST_F(BDocItemCreation, ACreditNoteMakesItsItemsAlike) {
  service.CreateInItemsFromBDoc(ReadUblCreditNote(
      UblDocumentText(OneLine({.quantity = 4, .amount = 20, .hasPrice = false, .item = u"K-1",
                               .name = u"Kredit"}),
                      false)));
  EXPECT_EQ(Items(), (std::vector<String>{u"K-1|Kredit|5|5|4|"}));
}

// The service counting the item creations the goods-receipt import asks for.
class CountingService : public LogRecordingService {
 public:
  int32_t CreateInItemsFromBDoc(const Invoice& invoice) override {
    ++creations;
    return LogRecordingService::CreateInItemsFromBDoc(invoice);
  }
  int creations = 0;
};

// Under the setting the import makes the item of a code no line type takes, and the line
// finds it through the vendor's code; without it the lines stay as the mappings make them.
TEST_F(BDocItemCreation, TheGoodsReceiptImportMakesItemsOnlyUnderItsSetting) {
  // A new item's purchase VAT comes from the first purchase ledger code's account.
  AddClassRow(IDTABLEINPURCHASELEDGERCODES, {{u"PurchaseLedgerCode", Variant::Str(u"I001")},
                                             {u"PurchaseAccountVSK", Variant::Str(u"4010")}});
  const struct {
    int32_t setting;
    const char16_t* item;
    const char16_t* line;  // LineInputType|InputCode|VendorItemCode|Text of the receipt's line
  } cases[] = {
      {0, u"V-1", u"1|7||Vara"},
      {1, u"N-1", u"0|N-1|N-1|Vara"},
  };
  CountingService counting;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    database->SetGeCtrlNumberEx(u"UBL-AUTOCREATEITEMS", c.setting);
    Plan plan;
    plan.id = u"S-" + IntToStr(c.setting);
    plan.lines[0].item = c.item;
    ASSERT_TRUE(counting.InsertBDocPOJInvoice(ReadUblInvoice(UblDocumentText(plan, true)),
                                              ledgerRow));
    EXPECT_EQ(counting.creations, c.setting);
    EXPECT_EQ(Rows(IDTABLEPOJLINE, {u"LineInputType", u"InputCode", u"VendorItemCode", u"Text"}).back(),
              c.line);
  }
  EXPECT_EQ(VendorLinks(), (std::vector<String>{u"N-1|N-1|50"}));
}

}  // namespace
}  // namespace brennic::test
