/*
 * Gives the sales-line tables their file, folder and table id, and readies their fields. Field
 * creation binds the record object first, since the steps after it work through that object, then
 * applies the company's line set-up when the database is a company database. The editable table
 * also links its input fields and tells its base class which fields to work with. The read-only
 * lookups stop after the record and its set-up.
 */
#include "tables/so/so_line_tables.h"

#include "db/table_ids.h"
#include "companydb/default_database.h"
#include "db/table_registry.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/so_records.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "foundation/variation_collection.h"
#include "tables/so/so_field_setup.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

TTableSoLine::TTableSoLine() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINE);
  SetSeqNumberIndexNumber(0);
  // The change log names a line by its description and keeps no updates.
  ChangeLogEntryNameField = u"ItemDescription";
  ChangeLogSkipUpdate = true;
}

namespace {

// The pointer comes in by reference because the binding fills it; the set-up below dereferences
// it, so the binding has to come first. In a database of another class the fields stay bound but
// get no company set-up.
void SetUpLineFields(TvqTable& table, SOLineObject*& object) {
  BindRecordObject(table, object);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database())) {
    SetupSoLineFields(*object, *company);
  }
}

}  // namespace

void TTableSoLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  SetUpLineFields(*this, fObj);
  BindCalcFields();
  SetUpCalcFieldViews();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  SOLineObject& line = *fObj;
  if (company != nullptr && company->InItemUnitCodesVisible()) {
    SetInputAndDisplayFields(line.NumberOfPackages(), line.UnitPrice(), line.NetAmount(),
                             line.INItemUNCQuantityDel());
  } else {
    SetInputAndDisplayFields(line.Quantity(), line.UnitPrice(), line.NetAmount(),
                             line.QuantityDelivered());
  }
  HideUnusedFields();
  SetItemCodeField(line.ItemCode());
  SetDateField(line.InvoiceDate());
  WareHouseField = line.Warehouse();
  QuantityField = line.Quantity();
  QuantityDeliveredField = line.QuantityDelivered();
  NumberOfPackagesField = line.NumberOfPackages();
  NetWeightField = line.NetWeight();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransTypeSoOrder);
  SetMasterVariationTableId(VariationMasterTableId());
}

void TTableSoLine::SetVariationTransType() {
  using Type = TComboBox_InVariatinTransType;
  // A sales type without a case, such as 6, keeps the type set before. A table that overrides just
  // PostedBackOrderVariationKinds, as TTableSOPostedLineBQ does, gets _invTransTypeNV for type 1
  // but still _invTransTypeSoOrder for type 0.
  switch (fObj->SalesType()->GetAsInteger()) {
    case 0:
      SetVariationTransType(PostedVariationKinds() ? Type::_invTransTypeNV : Type::_invTransTypeSoOrder);
      break;
    case 1:
      SetVariationTransType(PostedBackOrderVariationKinds() ? Type::_invTransTypeNV
                                                            : Type::_invTransTypeSoBackorder);
      break;
    case 2: SetVariationTransType(Type::_invTransTypeQuotation); break;
    case 3: SetVariationTransType(Type::_invTransTypeSORecurringOrder); break;
    case 4: SetVariationTransType(Type::_invTransTypeSOProject); break;
    case 5: SetVariationTransType(Type::_invTransTypeSOvqPosInvoice); break;
    case 7: SetVariationTransType(Type::_invTransSOUndispatchedSalesOrder); break;
    case 8: SetVariationTransType(Type::_invTransSOPrescription); break;
    default: break;
  }
  const int32_t count = Variations().Count();
  // Several variations have no single bar code to show, so an edited line's bar code is blanked,
  // without running the field-change rules. A line being inserted with several goes on to the next
  // test and keeps what it has.
  if (State() == dsEdit && count > 1) {
    AssignValueNoChangeEvent(fObj->BarCode(), Variant::Str(String()));
    return;
  }
  if ((State() != dsInsert && State() != dsEdit) || count != 1) return;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const TVariationItem* variation = &Variations().GetVariationItems(0);
  if (company == nullptr ||
      !company->BarCodeExistsForVariationItem(fObj->ItemCode()->GetAsString(), variation)) {
    return;
  }
  // The search left the bar-code table on the variation's bar code.
  AssignValueNoChangeEvent(
      fObj->BarCode(), tables::InBarCodeTable(*company).vqFieldByName(u"BarCode")->GetAsVariant());
}

TTableSoLineLookup::TTableSoLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLESOLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOLINE);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableSoLineLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  SetUpLineFields(*this, fObj);
}

// The base constructor has already run, so the company folder, the read-only mode and the skipped
// calculated fields stay; the file name and table id it set are replaced here.
TTableSoPostedLineLookup::TTableSoPostedLineLookup() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDLINE, u".DAT"));
  SetTableDefFileName(u"SOLINE");
  SetTableID(IDTABLESOPOSTEDLINE);
}

}  // namespace brennic
