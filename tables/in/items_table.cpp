#include "tables/in/items_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "platform/numbers.h"
#include "foundation/cannot_run_errors.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"

namespace brennic {

TTableINItems::TTableINItems() {
  SetTableName(u"INITEMS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINITEMS);
}

void TTableINItems::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TvqField& TTableINItems::InventOnHand() {
  throw ENotBuiltYet(u"_TTableINItems.fInventOnHand is not built yet");
}

TvqField& TTableINItems::GetUnitPrice(int32_t index) {
  CheckIndexInSet(index, *vqFieldByName(u"UnitPrice1"), IndexSet().set(1).set(2).set(3));
  return *vqFieldByName(u"UnitPrice" + IntToStr(index));
}

TvqField& TTableINItems::GetUnitPriceWithTax(int32_t index) {
  CheckIndexInSet(index, *vqFieldByName(u"UnitPrice1WithTax"), IndexSet().set(1).set(2).set(3));
  return *vqFieldByName(u"UnitPrice" + IntToStr(index) + u"WithTax");
}

bool TTableINItems::HasCurrencyPrice(const String& currencyCode) {
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  return company.CurrencyVisible() &&
         company.ItemCurrencyPriceExists(RecordId()->GetAsInteger(), currencyCode, false);
}

bool TTableINItems::Findkey(const std::vector<Variant>& keyValues) {
  if (TvqTable::Findkey(keyValues)) return true;
  if (IndexNumber() != 1 || keyValues.empty() || keyValues[0].AsString().empty()) return false;
  if (fInLookupInBarcode || (!fLookupInBarcode && ControlsDisabled())) return false;
  return FindThroughBarcode(keyValues);
}

bool TTableINItems::FindThroughBarcode(const std::vector<Variant>& keyValues) {
  fInLookupInBarcode = true;
  RestoreOnExit clearGuard([this] { fInLookupInBarcode = false; });
  auto& barcodes = Database()->RegisterLookupTable<TTableInBarCodeLookup>();
  barcodes.SetIndexNumber(2);
  if (!barcodes.Findkey(keyValues)) return false;
  const bool found = Findkey({Variant::Str(barcodes.vqFieldByName(u"ItemCode")->GetAsString())});
  barcodes.Tag = found ? 1 : 0;
  return found;
}

}  // namespace brennic
