/*
 * Sets up the item-unit and warehouse tables and holds the checks on their rows. The
 * DoCreateFields overrides call the base class first, since the fields they then give a look-up
 * view or hide must exist by that point. The Validate overrides gather failures in a
 * TValidationMessages and call RaiseIfAny last, so a row with two faults has both found in one
 * pass. The editable warehouse class builds on the read-only lookup class and changes its settings
 * in its own constructor.
 */
#include "tables/in/unit_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/product_codes.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the warehouse fields look up.
constexpr int32_t kViewDimension1 = 10242;
constexpr int32_t kViewDimension2 = 10243;
constexpr int32_t kViewDimension3 = 10244;
constexpr int32_t kViewPostCodes = 12032;
constexpr int32_t kViewCountries = 12033;
constexpr int32_t kViewUblConstants = 12122;
// PERSISTENT: control string "EDI-EANNUMBER", the company's own EAN number.
constexpr int32_t kEdiEanNumber = 16784;

}  // namespace

TTableInUnits::TTableInUnits() : TBoundTable(u"INUNITS.DAT", u"COMPANY", IDTABLEINUNITS) {}

void TTableInUnits::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->UBLUnit()->Viewid = kViewUblConstants;
}

void TTableInUnits::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (OnlySpaces(Obj()->Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn einingu.", 3011144, Obj()->Code());
  }
  messages.RaiseIfAny();
}

TTableInWarehouseLookup::TTableInWarehouseLookup()
    : TBoundTable(u"COMPANY", IDTABLEINWAREHOUSE) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableInWarehouseLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  InWarehouseObject* obj = Obj();
  obj->Dim1()->Viewid = kViewDimension1;
  obj->Dim2()->Viewid = kViewDimension2;
  obj->Dim3()->Viewid = kViewDimension3;
  obj->ZipCode()->Viewid = kViewPostCodes;
  obj->CountryCode()->Viewid = kViewCountries;
}

TTableInWarehouse::TTableInWarehouse() {
  // The lookup constructor has already run and made the table read-only with calculated fields
  // off; the next two calls turn both back for an editable table.
  SetBoolProp(tbpUseDefaultRec, true);
  SetOpenMode(omNORMAL);
  SetBoolProp(tbpDoNotCalcFields, false);
}

void TTableInWarehouse::DoCreateFields() {
  TTableInWarehouseLookup::DoCreateFields();
  InWarehouseObject* obj = Obj();
  HideField(obj->SkipSOCompletePost());
  HideField(obj->FirstInvoiceNumber());
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Outside a company database the cast gives null, so the fields that hang on company settings
  // keep their visibility, while the two above are hidden in either case.
  if (company == nullptr) return;
  if (!company->Dim1Visible()) HideField(obj->Dim1());
  if (!company->Dim2Visible()) HideField(obj->Dim2());
  if (!company->Dim3Visible()) HideField(obj->Dim3());
  if (company->GetGeCtrlString(kEdiEanNumber).empty()) HideField(obj->EANumber());
  if (company->SystemCountryIsIceLand()) HideField(obj->ExcludeOnIntraStatReport());
}

void TTableInWarehouse::Validate(StringList* warningMessage) {
  TTableInWarehouseLookup::Validate(warningMessage);
  InWarehouseObject* obj = Obj();
  TValidationMessages messages(*this);
  if (Trim(obj->Code()->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn birgðageymslu.", 3011146, obj->Code());
  }
  const String ean = Trim(obj->EANumber()->GetAsString());
  if (!ean.empty()) {
    String before;
    // An edited row has a former number to compare with; on an insert before stays empty, so a
    // given number counts as changed. An edit that leaves the number alone skips the search, which
    // could otherwise find this same row.
    if (State() == dsEdit) {
      const TDataSetState saved = SetTempState(dsOldValue);
      before = Trim(obj->EANumber()->GetAsString());
      RestoreState(saved);
    }
    auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
    if (ean != before && company != nullptr && company->WarehouseWithEANExists(ean, false)) {
      messages.Fail(u"Önnur birðageymsla er með sömu EAN kennitölu.", 3020225, obj->EANumber());
    }
    // Spaces inside the number are allowed: 123456 7890123 is 6 + 7 = 13 digits and passes. An
    // unchanged number is tested here too.
    if (!IsThirteenDigits(ToAnsi(RemoveChar(ean, u' ')))) {
      messages.Fail(u"EAN kennitala skal innihalda 13 tölustafi.", 3020226, obj->EANumber());
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
