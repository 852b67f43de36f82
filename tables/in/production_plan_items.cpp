/*
 * Gives the plan tables their common item handling: finding the item of a code, adding and filling
 * its text columns, checking that a bill exists, and rounding. A table calls AddItemFields when it
 * creates calculated fields and, for each row, passes the result of FindItem to FillItemFields.
 * The found item is the current row of a lookup table registered on the database, so it should be
 * used before the next search moves that table.
 */
#include "tables/in/production_plan_items.h"

#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"

namespace brennic::production_plan {
namespace {

constexpr int32_t kItemsByCode = 1, kItemsByBarCode = 8;

}  // namespace

bool Shown(const TvqField* field) { return field != nullptr && field->Active(); }

InItemObject* FindItem(TvqTable& host, const String& code) {
  if (host.Database() == nullptr) throw Exception(u"Error _TTableSoLine.GetInitemsobj");
  TTableINItemsLookup& items = host.Database()->RegisterLookupTable<TTableINItemsLookup>();
  items.DisableControls();
  // Switches the controls back on at every way out, also when a search throws.
  RestoreOnExit back([&items] { items.EnableControls(); });
  // Set on each call, because an earlier search may have left the table on the bar-code index.
  items.SetIndexNumber(kItemsByCode);
  bool found = !code.empty() && items.Findkey({Variant::Str(code)});
  // The bar code is tried only after the item code has missed and only if the item table allows
  // it; an empty code is never searched for and gives null.
  if (!found && !code.empty() && items.LookupInBarcode()) {
    items.SetIndexNumber(kItemsByBarCode);
    found = items.Findkey({Variant::Str(code)});
  }
  return found ? items.Obj() : nullptr;
}

void AddItemFields(TvqTable& host) {
  host.AddLookupField(u"ItemDescription", FormatCatalogMessage(u"Vörulýsing", {}, 3034473), ftString, 41, nullptr,
                      false, 0, 0);
  host.AddLookupField(u"ItemDescription2", FormatCatalogMessage(u"Vörulýsing 2", {}, 3034474), ftString, 41,
                      nullptr, false, 0, 0);
  host.AddLookupField(u"ItemGroup", FormatCatalogMessage(u"Vöruflokkur", {}, 3037441), ftString, 7, nullptr, false,
                      0, 0);
}

void FillItemFields(TvqTable& host, const InItemObject* item) {
  const std::pair<const char16_t*, TvqField* (InItemObject::*)() const> fields[] = {
      {u"ItemDescription", &InItemObject::Description},
      {u"ItemDescription2", &InItemObject::Description2},
      {u"ItemGroup", &InItemObject::Group}};
  for (const auto& [name, source] : fields) {
    TvqField* field = host.vqFieldByName(name, true);
    // A null item blanks the columns, so the texts of another row do not stay behind.
    if (Shown(field)) field->SetAsString(item != nullptr ? (item->*source)()->GetAsString() : String());
  }
}

void CheckBillOfItem(TvqTable& host, const char16_t* text, int32_t messageId) {
  TValidationMessages messages(host);
  TvqField* itemCode = host.vqFieldByName(u"ItemCode");
  const String code = itemCode->GetAsString();
  if (!DefaultDatabase(host).InBOMItemCodeExists(code, false)) messages.Fail(text, {code}, messageId, itemCode);
  messages.RaiseIfAny();
}

double RoundToWhole(double x) {
  // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The extra 0.000001 lifts a
  // product that landed a hair below the half, so 2.4999995 also gives 3, while 2.49 gives 2.
  const double whole = std::floor(std::fabs(x) + 0.500001);
  return x < 0 ? -whole : whole;
}

}  // namespace brennic::production_plan
