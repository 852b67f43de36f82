// The purchase person a goods-receipt line shows: the one of the vendor's purchase order the line
// came from, open or posted.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "tables/goods_receipt_fixture.h"

namespace brennic::test {
namespace goods_receipt_line_order_person {
namespace {

// Checks that a receipt line finds its purchase person by vendor and order number together, in the
// open orders or the posted ones. One order is added to each table, the person field is switched
// on, and each case then adds a line under the same head and reads the field back.
const char16_t kJustifiedV1[] = u"          V1";
const char16_t kJustifiedV2[] = u"          V2";

using GoodsReceiptOrderPerson = GoodsReceiptTest;

TEST_F(GoodsReceiptOrderPerson, ALineShowsThePurchasePersonOfItsVendorsOrder) {
  AddRow(IDTABLEPOHEAD, {{u"Vendor", Variant::Str(kJustifiedV1)},
                         {u"PurchaseOrderNumber", Variant::Integer(55)},
                         {u"PurchaseOrderPerson", Variant::Str(u"P7")}});
  // Number 56 exists only here and 55 only among the open orders, so each person can come from one
  // table only.
  AddRow(IDTABLEPOPHEAD, {{u"Vendor", Variant::Str(kJustifiedV1)},
                          {u"PurchaseOrderNumber", Variant::Integer(56)},
                          {u"PurchaseOrderPerson", Variant::Str(u"P8")}});
  const struct {
    const char* name;
    const char16_t* vendor;
    int32_t order;
    const char16_t* person;
  } cases[] = {
      {"an open order", kJustifiedV1, 55, u"P7"},
      {"a posted order", kJustifiedV1, 56, u"P8"},
      {"another vendor's order of that number", kJustifiedV2, 55, u""},
      {"no such order", kJustifiedV1, 57, u""},
      {"no order", kJustifiedV1, 0, u""},
  };
  OpenReceipts();
  // The field is activated while the table is closed, so the reopened table includes it.
  lines->Close();
  lines->vqFieldByName(u"PurchaseOrderPerson", true)->SetActive(true);
  lines->Open();
  NewHead({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Line(
        kCostLine, u"FR", u"", 1, 100,
        {{u"Vendor", Variant::Str(c.vendor)}, {u"PurchaseOrderNumber", Variant::Integer(c.order)}});
    // Lines pile up under the one head; after rereading, the case's own line is the last.
    lines->Refresh();
    lines->Last();
    EXPECT_EQ(lines->vqFieldByName(u"PurchaseOrderPerson", true)->GetAsString(), c.person);
  }
}

}  // namespace
}  // namespace goods_receipt_line_order_person
}  // namespace brennic::test
