// A vendor's own item code typed on a purchase-order line: the item of that vendor's link takes
// the line's item code; a code the order's vendor does not have leaves the item as it was.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "db/field/field.h"
#include "tables/purchase_order_fixture.h"

namespace brennic::test {
namespace po_order_line_vendor_code {
namespace {

class POLineVendorCode : public PurchaseOrderTest {
 protected:
  POLineVendorCode() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1");
    Vendor(u"V2");
    for (const char16_t* item : {u"A", u"B", u"C"}) Item(item, {u"W1"});
    // Through the class, which stores the vendor number as the look-ups seek it.
    std::unique_ptr<TvqTable> links =
        database->Factory(FindTableClassById(IDTABLEINITEMVENDOR)->create);
    for (const auto& [item, vendor, code] :
         {std::tuple{u"B", u"V1", u"VB"}, std::tuple{u"C", u"V2", u"VC"}}) {
      InsertRowInto(*links, {{u"ItemCode", Variant::Str(item)},
                             {u"Vendor", Variant::Str(vendor)},
                             {u"VendorItemCode", Variant::Str(code)}});
    }
  }
};

TEST_F(POLineVendorCode, TheOrdersVendorsCodeBringsTheItemOfItsLink) {
  const struct {
    const char* name;
    const char16_t* code;
    const char16_t* item;
  } cases[] = {
      {"the vendor's code", u"VB", u"B"},
      {"the code typed in lower case", u"vb", u"B"},
      {"the first part of the vendor's code", u"V", u"A"},
      {"another vendor's code", u"VC", u"A"},
      {"a code nobody has", u"VZ", u"A"},
  };
  auto heads = NewHead(u"V1");
  auto lines = Open<TTablePOLine>();
  heads->ActiveDetail(lines.get());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    lines->AssignValueNoChangeEvent(lines->Obj()->ItemCode(), Variant::Str(u"A"));
    lines->Obj()->VendorItemCode()->SetAsString(c.code);
    EXPECT_EQ(lines->Obj()->ItemCode()->GetAsString(), c.item);
    lines->Cancel();
  }
  heads->ActiveDetail(nullptr);
}

}  // namespace
}  // namespace po_order_line_vendor_code
}  // namespace brennic::test
