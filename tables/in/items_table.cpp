/*
 * Finds items by their code and, failing that, by a bar code that leads to one. A search tries the
 * item index first and then the shared bar-code table, whose item code is searched for in turn;
 * two flags steer this, one against endless recursion and one to force the detour. Typed item
 * codes pass through the same bar-code table. The full class adds editing, helper objects made on
 * demand, and access to the numbered unit prices.
 */
#include "tables/in/items_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/product_codes.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/barcode_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/item_related_tables.h"

namespace brennic {
namespace {

constexpr int32_t kBarcodesByCode = 2;
// Bar codes this short are shelf or weight codes, never reported as unknown.
constexpr size_t kShortestReportedBarcode = 8;

}  // namespace

// --- the look-up variant ---

TTableINItemsLookup::TTableINItemsLookup() {
  SetTableName(u"INITEMS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINITEMS);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableINItemsLookup::DoCreateFields() {
  // The fields must exist before fObj can be bound to them; Locate and MapFieldData both reach the
  // item code through fObj.
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// Taken when first needed rather than on open, so that items open in a company without the
// bar-code file.
TTableInBarCodeLookup& TTableINItemsLookup::BarCodes() {
  if (fInBarCodeTable == nullptr) {
    fInBarCodeTable = &Database()->RegisterLookupTable<TTableInBarCodeLookup>();
  }
  return *fInBarCodeTable;
}

bool TTableINItemsLookup::Findkey(const std::vector<Variant>& keyValues) {
  if (TvqTable::Findkey(keyValues)) return true;
  // Bar codes stand in for item codes only, so a search on another index, or for an empty code,
  // ends as a plain miss.
  if (IndexNumber() != inventory::kItemsByCode || keyValues.empty() ||
      keyValues[0].AsString().empty()) {
    return false;
  }
  // FindThroughBarcode calls Findkey again, and this flag makes that inner call stop after the
  // item index. A bar code pointing to a missing item thus ends in false instead of looping.
  if (fInLookupInBarcode || Database() == nullptr) return false;
  // While controls are disabled a miss stays a miss, sparing the second search, unless Locate has
  // asked for bar codes explicitly.
  if (!fLookupInBarcode && ControlsDisabled()) return false;
  return FindThroughBarcode(keyValues);
}

bool TTableINItemsLookup::FindThroughBarcode(const std::vector<Variant>& keyValues) {
  fInLookupInBarcode = true;
  // Resets the flag on each way out, exceptions included; left standing, it would shut bar codes
  // out of later searches.
  RestoreOnExit clearGuard([this] { fInLookupInBarcode = false; });
  TTableInBarCodeLookup& barcodes = BarCodes();
  barcodes.SetIndexNumber(kBarcodesByCode);
  if (!barcodes.Findkey(keyValues)) return false;
  // If the bar code 12345670 is stored for item "A100", the search continues with "A100", and the
  // table ends on that item.
  const bool found = Findkey({Variant::Str(barcodes.vqFieldByName(u"ItemCode")->GetAsString())});
  barcodes.Tag = found ? 1 : 0;
  return found;
}

bool TTableINItemsLookup::Locate(const String& keyFields, const std::vector<Variant>& keyValues) {
  if (CompareTextIcelandic(keyFields, fObj->ItemCode()->FieldName()) != 0) {
    return TvqTable::Locate(keyFields, keyValues);
  }
  const int32_t savedIndex = IndexNumber();
  const bool savedFlag = fLookupInBarcode;
  // Puts back the flag and the index the caller had, whether the search succeeds, fails or throws.
  RestoreOnExit restore([this, savedIndex, savedFlag] {
    fLookupInBarcode = savedFlag;
    if (IndexNumber() != savedIndex) SetIndexNumber(savedIndex);
  });
  if (savedIndex != inventory::kItemsByCode) SetIndexNumber(inventory::kItemsByCode);
  fLookupInBarcode = true;
  return Findkey(keyValues);
}

void TTableINItemsLookup::MapFieldData(TvqField& field, const Variant& value,
                                       String& warningText) {
  TvqTable::MapFieldData(field, value, warningText);
  if (&field != fObj->ItemCode() || Database() == nullptr) return;
  TTableInBarCodeLookup& barcodes = BarCodes();
  barcodes.SetIndexNumber(kBarcodesByCode);
  if (barcodes.GetRealRecordCount() == 0) return;
  const String typed = value.AsString();
  // A stored bar code wins even if an item carries the typed text as its code, because this search
  // comes first. The field then holds the item code, not the bar code.
  if (barcodes.Findkey({Variant::Str(typed)})) {
    field.SetAsString(barcodes.vqFieldByName(u"ItemCode")->GetAsString());
    return;
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The item search comes last, after the cheaper tests on the text. An unknown code of 8 or more
  // characters that is a valid bar code brings a warning only; the typed value stays in the field.
  if (IsValidBarcode(typed) && typed.size() >= kShortestReportedBarcode && company != nullptr &&
      !company->ItemExists(typed, false)) {
    warningText = FormatCatalogMessage(u"Finn ekki strikamerki \"%s\"", {typed}, 3052158);
  }
}

// --- the full class ---

TTableINItems::TTableINItems() {
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  SetBoolProp(tbpUseDefaultRec, true);
}

TTableINItems::~TTableINItems() = default;

TTableItemRelatedTables& TTableINItems::Related() {
  if (!fRelated) fRelated = std::make_unique<TTableItemRelatedTables>(*this);
  return *fRelated;
}

StringList& TTableINItems::CreateList(std::unique_ptr<StringList>& list) {
  if (!list) list = std::make_unique<StringList>();
  return *list;
}

// Accepts 1 to 3, checked before the field name is put together: 2 gives UnitPrice2.
TvqField& TTableINItems::GetUnitPrice(int32_t index) {
  CheckIndexInSet(index, *vqFieldByName(u"UnitPrice1"), IndexSet().set(1).set(2).set(3));
  return *vqFieldByName(u"UnitPrice" + IntToStr(index));
}

TvqField& TTableINItems::GetUnitPriceWithTax(int32_t index) {
  CheckIndexInSet(index, *vqFieldByName(u"UnitPrice1WithTax"), IndexSet().set(1).set(2).set(3));
  return *vqFieldByName(u"UnitPrice" + IntToStr(index) + u"WithTax");
}

bool TTableINItems::HasCurrencyPrice(const String& currencyCode) {
  // The cast is to a reference, so a database of another class raises std::bad_cast here instead
  // of giving false.
  auto& company = dynamic_cast<TvqDefaultDatabase&>(*Database());
  return company.CurrencyVisible() &&
         company.ItemCurrencyPriceExists(RecordId()->GetAsInteger(), currencyCode, false);
}

}  // namespace brennic
