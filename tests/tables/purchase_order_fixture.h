// A company with vendors, a purchase person, items with their stock rows in two warehouses, and
// the purchase-order heads and lines opened through their classes, for the order rules.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "support/row_insert.h"
#include "companydb/planned_company_fixture.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/po_line_tables.h"

namespace brennic::test {

// Sets up the company that purchase-order tests run in and gives short ways to fill it and read it
// back. Vendors and items come first, since NewHead names a vendor and AddLine an item. Vendors,
// heads and lines go through their table classes, so their rules apply, while items and stock rows
// are written to tables opened by id. The message hook is shared by the whole process and is held
// from the constructor to the destructor.
inline constexpr int32_t kCtrlQualityControl = 25765;  // "INQUALITYCONTROL"

class PurchaseOrderTest : public PlannedCompanyTest {
 protected:
  PurchaseOrderTest()
      : PlannedCompanyTest(
            {u"POHEAD",   u"POPHEAD",  u"POLINE",   u"POPLINE",  u"APVEND",   u"GEPPERSN",
             u"SOHMISC",  u"GEMEMO",   u"GENUMBER", u"GECTRLN",  u"GECTRLS",  u"GECTRLU",
             u"USERS",    u"CURHEADS", u"CURLINES", u"GECURHE",  u"GECURLI",  u"ARDLVRER",
             u"ARCUST",   u"ARPTERM",  u"GEFILELI", u"GEFILEDA", u"GEFILEPA", u"GEMD5HAS",
             u"GEDEFREC", u"INITEMS",  u"INITMWH",  u"INWHOUSE", u"INITMVND", u"GELINKS",
             u"INVATRAN", u"INBARCOD", u"ARCONTCT", u"APCONTCT", u"GETAX",    u"GEDIM1",
             u"GEDIM2",   u"GEDIM3",   u"INCPWH",   u"INSLCODE", u"INPLCODE", u"GEGROUPS",
             u"PJJOB",    u"INGROUPS", u"SOLINE",   u"SOHEAD",   u"CUSTHEAD", u"CUSTLINE",
             u"CUSTCODE", u"CUSTMISC", u"GETAXCOD", u"INPRTRAN", u"DOFUNDS",  u"INUCLINK",
             u"INJHEAD",  u"INJLINE"}) {
    // Adds the message id to the formatted text, so "Text" with id 42 becomes "Text #42" and a
    // test can tell which message it got. The lambda captures nothing, so it does not depend on
    // the fixture.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
  }
  // The hook is global; left in place it would add ids to the messages of later tests in the same
  // process.
  ~PurchaseOrderTest() override { MessageFormatHook = nullptr; }

  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }

  int32_t Plain(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return InsertRowInto(*table, values);
  }
  // Through the vendor class, so that the number is stored right-justified as the heads look it up.
  int32_t Vendor(const String& number,
                 std::initializer_list<std::pair<const char16_t*, Variant>> more = {}) {
    // The number is set first and the extra fields after it in the order given, so a value passed
    // later wins over an earlier one for the same field.
    std::vector<std::pair<const char16_t*, Variant>> values{{u"Number", Variant::Str(number)}};
    values.insert(values.end(), more.begin(), more.end());
    std::unique_ptr<TvqTable> table =
        database->Factory(FindTableClassById(IDTABLEAPVENDORS)->create);
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    // Read after Post, while the table still stands on the new row.
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  }
  // Tests one bit of the mask, so other system states on the field do not change the answer.
  static bool Hidden(const TvqField& field) {
    return (field.SystemState() & SystemStateBit(sfsNOTVisible)) != 0;
  }
  // An item stored as it stands, with a stock row in each warehouse given.
  void Item(const String& code, std::initializer_list<const char16_t*> warehouses,
            FieldValues more = {}) {
    std::unique_ptr<TvqTable> items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    items->Insert();
    items->vqFieldByName(u"ItemCode")->SetAsString(code);
    for (const auto& [field, value] : more) items->vqFieldByName(field)->SetAsVariant(value);
    items->Post();
    // The item is posted before its stock rows. With an empty list it gets none, and OnOrder then
    // answers -1.
    for (const char16_t* warehouse : warehouses) {
      Plain(IDTABLEINITEMWAREHOUSE,
            {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(warehouse)}});
    }
  }
  double OnOrder(const String& item, const String& warehouse) {
    std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEINITEMWAREHOUSE, u"COMPANY");
    // Index 1 is searched by item code and then warehouse, so the key values must come in that
    // order.
    rows->SetIndexNumber(1);
    // A missing stock row gives -1, which keeps it apart from a row with nothing on order.
    if (!rows->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return -1;
    return rows->vqFieldByName(u"QuantityPoOrders")->GetAsFloat();
  }
  int32_t Rows(int32_t tableId) {
    auto table = database->Factory(tableId, u"COMPANY");
    int32_t count = 0;
    // Counts by walking a freshly opened table, so no cursor a test holds is moved.
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }

  // An open head of the vendor, posted; the head table stays on it.
  template <class Head = TTablePOHead>
  std::unique_ptr<Head> NewHead(const String& vendor) {
    // Only the vendor is set here; every other value of the head is what Insert and the vendor
    // field leave in it. The caller owns the table returned.
    auto heads = Open<Head>();
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(vendor);
    heads->Post();
    return heads;
  }
  // A line of the item under the attached head, posted.
  static void AddLine(TTablePOLine& lines, const String& item, double quantity,
                      const String& warehouse = String(), int32_t deliveryStatus = 0) {
    // Nothing here names the head, so the caller must have attached the lines to one before. The
    // item is set before the warehouse, so a warehouse given here has the last word.
    lines.Insert();
    lines.Obj()->ItemCode()->SetAsString(item);
    // An empty warehouse is not written, which leaves the line with whatever it already has.
    if (!warehouse.empty()) lines.Obj()->Warehouse()->SetAsString(warehouse);
    lines.Obj()->Quantity()->SetAsFloat(quantity);
    // Both quantities get the same number, so a line where they differ cannot be made with this
    // method.
    lines.Obj()->PUnitQuantity()->SetAsFloat(quantity);
    lines.Obj()->DeliveryStatus()->SetAsInteger(deliveryStatus);
    lines.Post();
  }
};

}  // namespace brennic::test
