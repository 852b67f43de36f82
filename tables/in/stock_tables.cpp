/*
 * Sets up the company tables of stock rows per item and warehouse, and picks the warehouse to use
 * for an item. That choice prefers the item's single stock row and otherwise falls back on the
 * database.
 */
#include "tables/in/stock_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the warehouses; the stock rows' index by item and warehouse.
constexpr int32_t kViewWarehouses = 9221;
constexpr int32_t kStockByItemAndWarehouse = 1;

void ConfigureCompanyTable(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

}  // namespace

TTableInItemWarehouseLookup::TTableInItemWarehouseLookup() {
  ConfigureCompanyTable(*this, u"INITMWH.DAT", IDTABLEINITEMWAREHOUSE);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
  ChangeLogSkipUpdate = true;
}

void TTableInItemWarehouseLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Warehouse()->Viewid = kViewWarehouses;
}

bool TTableInItemWarehouseLookup::Findkey(const std::vector<Variant>& keyValues) {
  return TvqTable::Findkey(keyValues);
}

String TTableInItemWarehouseLookup::Default(const String& itemCode) {
  TvqDatabase* database = Database();
  // The cast gives null for a missing database or one of another class, and the fixed code is then
  // the starting value.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(database);
  String result = company != nullptr ? company->GetDefaultWareHouse() : String(u"BG1");
  SetIndexNumber(kStockByItemAndWarehouse);
  SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
  // The range is cancelled on each way out, including the early return, but the index and position
  // stay changed.
  RestoreOnExit cancelRange([this] { CancelRange(); });
  First();
  if (!Eof()) {
    // The code is read before moving on, since the field follows the current row. One row, say
    // BG2, returns BG2; no rows or two rows go on to the fallback.
    const String only = fObj->Warehouse()->GetAsString();
    Next();
    if (Eof()) return only;
  }
  // A handler, when set, overrides the company default.
  if (database != nullptr && database->OnGetDefaultWarehouse) {
    result = database->OnGetDefaultWarehouse();
  }
  return result;
}

TTableINVariationItemWareHouse::TTableINVariationItemWareHouse() {
  ConfigureCompanyTable(*this, u"INVAITWH.DAT", IDTABLEINVARIATIONITEMWAREHOUSE);
}

void TTableINVariationItemWareHouse::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
