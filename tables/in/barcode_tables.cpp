/*
 * Sets up the bar-code table in a read-only and a writable form, and guards what goes into and out
 * of the writable one. Validate compares the row with the stored bar codes and gathers its
 * messages before raising them. A delete first clears the code from the customer warehouse
 * locations and then removes the row in the same transaction. When that clearing fails, a search
 * for the held head turns the failure into an error that ends the delete.
 */
#include "tables/in/barcode_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/product_codes.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the item, bar-code and unit tables.
constexpr int32_t kViewItems = 9216, kViewBarCodes = 9225, kViewUnits = 9219;
// PERSISTENT: control number "ARCUSTINWHLOCATIONS".
constexpr int32_t kCustomerWarehouseLocations = 25755;
constexpr int32_t kLinesByBarcode = 8;  // Barcode, Customer, ItemReceiver

using inventory::CompanyOf;

// The clearing of lines failed because a head is held: raise the record-locked error of the
// first held head of a line with the bar code.
[[noreturn]] void RaiseHeldLocationHead(TvqDefaultDatabase& company, const String& barCode) {
  TvqTable& lines = tables::InLookupWhLocationLine(company);
  TvqTable& heads = tables::InLookupWhLocationHead(company);
  lines.SetIndexNumber(kLinesByBarcode);
  lines.SetRange({Variant::Str(barCode)}, {Variant::Str(barCode)});
  heads.SetIndexNumber(0);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    // A line whose head cannot be found says nothing about a lock, so the search goes on with the
    // next line.
    if (!heads.Findkey({Variant::Integer(lines.vqFieldByName(u"HeadId")->GetAsInteger())}))
      continue;
    if (company.isRecordLocked(heads, true, false)) break;  // raises with the holder's details
  }
  lines.CancelRange();
  // Reached when no held head turned up, for example because the lock was released after the
  // clearing failed. There are no holder details to show then, so both %s are filled with empty
  // text.
  throw Exception(
      FormatCatalogMessage(u"Ekki er hægt að vinna í þessari færslu þar sem hún er læst.%s%s",
                           {String(), String()}, 3026402));
}

}  // namespace

TTableInBarCodeLookup::TTableInBarCodeLookup() {
  SetTableName(IdTableConsToFileName(IDTABLEINBARCODES, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBARCODES);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableInBarCodeLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Obj() is null until this binding, so the derived DoCreateFields calls this method before it
  // touches a field.
  BindRecordObject(*this, fObj);
}

TTableInBarCode::TTableInBarCode() {
  // The base constructor has already set read-only mode and turned calculation off; both are
  // reversed here because this class changes rows and fills calculated columns.
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
  ChangeLogEntryIDField = u"Barcode";
  ChangeLogEntryNameField = u"ItemCode";
}

void TTableInBarCode::DoCreateFields() {
  TTableInBarCodeLookup::DoCreateFields();
  InBarCodeObject* obj = Obj();
  obj->ItemCode()->Viewid = kViewItems;
  obj->BarCode()->Viewid = kViewBarCodes;
  obj->UnitCode()->Viewid = kViewUnits;
  obj->ItemsPerUOM()->FieldOptions = foSumKindAVG;
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr || company->GetGeCtrlNumber(kCustomerWarehouseLocations) != 0) return;
  HideField(obj->INWhLocationRecId());
  // DoCreateCalcFields adds this column; the search may return null, and then there is nothing to
  // hide.
  if (TvqField* location = vqFindField(u"INWHLocationCode")) HideField(location);
}

void TTableInBarCode::Validate(StringList*) {
  InBarCodeObject* obj = Obj();
  TvqField* itemField = obj->ItemCode();
  TvqField* barField = obj->BarCode();
  const String itemCode = itemField->GetAsString();
  const String barCode = barField->GetAsString();
  const int32_t ownId = RecordId()->GetAsInteger();
  TvqDefaultDatabase* company = CompanyOf(*this);
  TValidationMessages messages(*this);
  if (OnlySpaces(itemCode)) messages.Fail(u"Slá verður inn vörunúmer.", 3011149, itemField);
  if (company != nullptr && !company->ItemExists(itemCode, false)) {
    messages.Fail(u"Innslegið vörunúmer er ekki til.", 3011150, itemField);
  }
  if (OnlySpaces(barCode)) {
    messages.Fail(u"Slá verður inn strikamerki.", 3011151, barField);
  } else if (company != nullptr) {
    // The check relies on BarCodeExists leaving this shared table on the row it found. With own id
    // 7, a find with id 7 is the row itself and passes; id 9 is another row and is refused.
    TvqTable& stored = tables::InBarCodeTable(*company);
    if (company->BarCodeExists(itemCode, barCode, false)) {
      if (stored.RecordId()->GetAsInteger() != ownId) {
        messages.Fail(u"Strikamerkið %s er nú þegar skráð á vöruna \"%s\"", {barCode, itemCode},
                      3041548, barField);
      }
    } else if (company->BarCodeExists(barCode, false) &&
               stored.RecordId()->GetAsInteger() != ownId) {
      messages.Fail(u"Strikamerkið %s er nú þegar skráð á vöruna \"%s\".",
                    {barCode, stored.vqFieldByName(u"ItemCode")->GetAsString()}, 3041549, barField);
    }
  }
  if (!IsValidBarcode(barCode)) {
    messages.Fail(u"Strikamerkið er ekki löglegt strikamerki.", 3011152, barField);
  }
  messages.RaiseIfAny();
}

void TTableInBarCode::InternalDelete() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  const String barCode = Obj()->BarCode()->GetAsString();
  RunInTransaction(*company, [&] {
    // The heads are cleared first, and if that fails the lines are not tried.
    // RaiseHeldLocationHead does not return, so the row is deleted only after both steps have
    // succeeded.
    if (!company->ClearBarcodeFromInCustomerWarehouseHead(barCode) ||
        !company->ClearBarcodeFromInCustomerWarehouseLine(barCode)) {
      RaiseHeldLocationHead(*company, barCode);
    }
    TTableInBarCodeLookup::InternalDelete();
  });
}

}  // namespace brennic
