// Making item-warehouse rows and setting their purchase limits and locations. Without warehouses
// the limits and the location live on the item row itself.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// Tells "leave the field alone" apart from an empty text, which is written and so clears the
// field.
const String kUnchanged = u"#";

// Amounts closer than 0.01 count as equal: 5.004 against a stored 5 is the same, 5.02 is not. A
// difference below that limit does not by itself cause a write.
bool SameAmount(const TvqTable& table, const char16_t* name, double value) {
  return std::fabs(table.vqFieldByName(name)->GetAsFloat() - value) < 0.01;
}

// Writes the texts that are not kUnchanged into the row being edited or inserted.
void SetLocationAndSkipFlag(TvqTable& row, const String& itemLocation, const String& skipFlag) {
  if (itemLocation != kUnchanged) {
    row.vqFieldByName(u"ItemLocationInWarehouse")->SetAsString(itemLocation);
  }
  if (skipFlag != kUnchanged) {
    row.vqFieldByName(u"SkipInPurchaseOrderSuggestions")->SetAsString(skipFlag);
  }
}

}  // namespace

// Sets the limits on the item-warehouse row when warehouses are in use, making the row if it is
// missing, and otherwise on the item row. One pointer serves both cases because the two tables
// name these four fields alike.
void TvqDefaultDatabase::UpdateWarehouse_PurchaseMinMax(const String& itemCode,
                                                        const String& warehouse,
                                                        double minOnStock, double maxOnStock,
                                                        double purchaseQuantity,
                                                        bool skipInPurchaseOrderSuggestions) {
  TvqTable* row = nullptr;
  if (InWarehouseVisible()) {
    row = &tables::InItemWarehouseTable(*this);
    // The table is shared and other methods search it by other indexes, so the index is chosen
    // before each search. The key values follow its order, item and then warehouse.
    row->SetIndexNumber(1);
    if (!row->Findkey({Variant::Str(itemCode), Variant::Str(warehouse)})) {
      row->Insert();
      row->vqFieldByName(u"ItemCode")->SetAsString(itemCode);
      row->vqFieldByName(u"Warehouse")->SetAsString(warehouse);
    }
  } else {
    row = &tables::InItemsTable(*this);
    row->SetIndexNumber(1);
    // An item row is never made here; an unknown item ends the call without a change.
    if (!row->Findkey({Variant::Str(itemCode)})) return;
  }
  // An existing row that already holds all four values is left alone, which spares a needless
  // write. The state is tested first because a row just inserted must be posted even when its
  // values happen to match.
  if (row->State() != TDataSetState::dsInsert && SameAmount(*row, u"MinInventOnHand", minOnStock) &&
      SameAmount(*row, u"MaxInventOnHand", maxOnStock) &&
      SameAmount(*row, u"DefaultPurchaseQuantity", purchaseQuantity) &&
      row->vqFieldByName(u"SkipInPurchaseOrderSuggestions")->GetAsBoolean() ==
          skipInPurchaseOrderSuggestions) {
    return;
  }
  // A new row is already open for writing from Insert above; only a found row has to be put into
  // edit.
  if (row->State() != TDataSetState::dsInsert) row->Edit();
  stock::PostOrCancel(*row, [&] {
    row->vqFieldByName(u"MinInventOnHand")->SetAsFloat(minOnStock);
    row->vqFieldByName(u"MaxInventOnHand")->SetAsFloat(maxOnStock);
    row->vqFieldByName(u"DefaultPurchaseQuantity")->SetAsFloat(purchaseQuantity);
    row->vqFieldByName(u"SkipInPurchaseOrderSuggestions")->SetAsBoolean(
        skipInPurchaseOrderSuggestions);
  });
}

// Makes the row if the item is known and the row is missing, and otherwise changes only the texts
// that are not kUnchanged. Passing kUnchanged twice therefore means "make sure the row exists": a
// missing row gets just its item and warehouse, an existing one is not touched.
void TvqDefaultDatabase::CreateItemInWarehouse(const String& itemCode, const String& warehouse,
                                               const String& itemLocation,
                                               const String& skipInPurchaseOrderSuggestions) {
  if (!ItemCodeExists(itemCode, false)) return;
  TvqTable& row = tables::InItemWarehouseTable(*this);
  row.SetIndexNumber(1);
  if (!row.Findkey({Variant::Str(itemCode), Variant::Str(warehouse)})) {
    row.Insert();
    stock::PostOrCancel(row, [&] {
      row.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
      row.vqFieldByName(u"Warehouse")->SetAsString(warehouse);
      SetLocationAndSkipFlag(row, itemLocation, skipInPurchaseOrderSuggestions);
    });
    return;
  }
  // Returning before Edit avoids posting a row in which nothing would change.
  if (itemLocation == kUnchanged && skipInPurchaseOrderSuggestions == kUnchanged) return;
  row.Edit();
  stock::PostOrCancel(row,
               [&] { SetLocationAndSkipFlag(row, itemLocation, skipInPurchaseOrderSuggestions); });
}

// Takes the warehouse of the user's sales person, and the general default only when the user has
// no sales person number or the number is unknown. The sales person's field is returned as it
// stands, even if empty.
String TvqDefaultDatabase::UserDefaultWarehouse() {
  const String salesPerson = UserSalesPersonNumber();
  if (!salesPerson.empty() && SalesPersonExists(salesPerson, false)) {
    // Relies on SalesPersonExists having left the sales person table on the row it found.
    return tables::GeSalesPersonTable(*this).vqFieldByName(u"Warehouse")->GetAsString();
  }
  return GetDefaultWareHouse();
}

void TvqDefaultDatabase::CreateItemInDefaultWarehouse(const String& itemCode) {
  CreateItemInWarehouse(itemCode, UserDefaultWarehouse(), kUnchanged, kUnchanged);
}

// Also creates the row when the item is known but has none in that warehouse, since the work is
// done by CreateItemInWarehouse.
void TvqDefaultDatabase::UpdateLocationInDefaultWarehouse(const String& itemCode,
                                                          const String& itemLocation) {
  CreateItemInWarehouse(itemCode, UserDefaultWarehouse(), itemLocation, kUnchanged);
}

// With warehouses in use the row is created if needed. Without them the warehouse argument plays
// no part, the text goes to the item row as given, and an unknown item is ignored.
void TvqDefaultDatabase::UpdateItemLocation(const String& itemCode, const String& warehouse,
                                            const String& location) {
  if (InWarehouseVisible()) {
    CreateItemInWarehouse(itemCode, warehouse, location, kUnchanged);
    return;
  }
  TvqTable& items = tables::InItemsTable(*this);
  items.SetIndexNumber(1);
  if (!items.Findkey({Variant::Str(itemCode)})) return;
  items.Edit();
  stock::PostOrCancel(items,
               [&] { items.vqFieldByName(u"ItemLocationInWarehouse")->SetAsString(location); });
}

}  // namespace brennic
