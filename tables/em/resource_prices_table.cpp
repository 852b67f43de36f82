/*
 * Keeps the item prices of a resource group for a period and shows the item's own description and
 * prices beside them. The table kResourcePriceItemValues drives creation, binding and filling of
 * the item fields, all by the same index as the ItemValue enum. The split period and the group
 * descriptions come from TEMResourcePeriodTable, whose methods are called from the overrides here.
 * Choosing an item copies its first price with tax into the record's input price, and Validate
 * checks item and period before a write.
 */
#include "tables/em/resource_period_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {

// --- prices ---

namespace {

// Pairs a calculated field of this table with the item field it is read from; the two names differ
// for the prices without tax.
struct ResourcePriceItemValue {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  const char16_t* itemField;
};
// The rows must keep the order of the ItemValue enum. For example, kUnitPrice2WithoutTax is 3, so
// the fourth row applies: the field UnitPrice2WithoutTax, filled from the item's UnitPrice2.
constexpr ResourcePriceItemValue kResourcePriceItemValues[TTableEMResourcePrices::kItemValueCount] =
    {
        {u"UnitPrice1WithTax", u"Verð 1 m/vsk", 3038491, u"UnitPrice1WithTax"},
        {u"UnitPrice1WithoutTax", u"Verð 1", 3038492, u"UnitPrice1"},
        {u"UnitPrice2WithTax", u"Verð 2 m/vsk", 3038493, u"UnitPrice2WithTax"},
        {u"UnitPrice2WithoutTax", u"Verð 2", 3038494, u"UnitPrice2"},
        {u"UnitPrice3WithTax", u"Verð 3 m/vsk", 3038495, u"UnitPrice3WithTax"},
        {u"UnitPrice3WithoutTax", u"Verð 3", 3038496, u"UnitPrice3"},
        {u"ItemRecID", u"Auðkenni vöru", 3033939, u"RecordId"},
};

}  // namespace

TTableEMResourcePrices::TTableEMResourcePrices()
    : TEMResourcePeriodTable(IDTABLEEMRESOURCEPRICES) {}

void TTableEMResourcePrices::DoCreateCalcFields() {
  TEMResourcePeriodTable::DoCreateCalcFields();
  AddLookupField(u"ItemDescription", FormatCatalogMessage(u"Vörulýsing", {}, 3032877), ftString,
                 41, nullptr, false, 0, 0);
  for (size_t i = 0; i < kItemValueCount; ++i) {
    const ResourcePriceItemValue& value = kResourcePriceItemValues[i];
    // The item's record id is the one integer among these values; the prices are floats.
    AddLookupField(value.name, FormatCatalogMessage(value.label, {}, value.labelId),
                   i == kItemRecID ? ftInteger : ftFloat, 8, nullptr, false, 0, 0);
  }
}

void TTableEMResourcePrices::DoCreateFields() {
  TEMResourcePeriodTable::DoCreateFields();
  // Must come before the lines below, which reach the record's fields through fObj.
  BindRecordObject(*this, fObj);
  BindPeriodFields(fObj->DateFrom(), fObj->DateTo(), fObj->OwnerRecordId(), fObj->GroupID(),
                   fObj->ResourceCode());
  fObj->ItemCode()->Viewid = kResourcePeriodViewItems;
  HideField(fObj->InputPrice());
  fItemDescription = vqFieldByName(u"ItemDescription", true);
  for (size_t i = 0; i < kItemValueCount; ++i) {
    fItemValues[i] = vqFieldByName(kResourcePriceItemValues[i].name, true);
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Prices 2 and 3 are hidden as pairs, with and without tax, when the company does not show them.
  // Price 1 has no such test.
  if (!company.GetPriceVisible(2)) {
    HideField(fItemValues[kUnitPrice2WithTax]);
    HideField(fItemValues[kUnitPrice2WithoutTax]);
  }
  if (!company.GetPriceVisible(3)) {
    HideField(fItemValues[kUnitPrice3WithTax]);
    HideField(fItemValues[kUnitPrice3WithoutTax]);
  }
}

void TTableEMResourcePrices::DoOnCalcFields() {
  TEMResourcePeriodTable::DoOnCalcFields();
  const auto active = [](TvqField* field) { return field != nullptr && field->Active(); };
  // The look-up of the item hangs on the description and the two price 1 fields. Once one of them
  // is active, the loop below fills every active item value.
  if (!active(fItemDescription) && !active(fItemValues[kUnitPrice1WithTax]) &&
      !active(fItemValues[kUnitPrice1WithoutTax])) {
    return;
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // Also puts the company's item table on the row that is read below. For an unknown item the
  // method ends before any item field is written.
  if (!company.ItemCodeExists(fObj->ItemCode()->GetAsString(), false)) return;
  TvqTable& items = tables::InItemsTable(company);
  if (active(fItemDescription)) {
    fItemDescription->SetAsString(items.vqFieldByName(u"Description")->GetAsString());
  }
  for (size_t i = 0; i < kItemValueCount; ++i) {
    if (!active(fItemValues[i])) continue;
    // The record id is taken from the table's accessor, the prices by field name. Copying through
    // a variant lets one loop serve both types.
    TvqField* source = i == kItemRecID ? items.RecordId()
                                       : items.vqFieldByName(kResourcePriceItemValues[i].itemField);
    fItemValues[i]->SetAsVariant(source->GetAsVariant());
  }
}

void TTableEMResourcePrices::DoFieldChange(TvqField& field) {
  // The price is taken from the calculated field as it stands at this moment, not from the item
  // table. The null test covers changes that arrive before DoCreateFields has bound the item
  // fields.
  if (&field == fObj->ItemCode() && fItemValues[kUnitPrice1WithTax] != nullptr) {
    fObj->InputPrice()->SetAsFloat(fItemValues[kUnitPrice1WithTax]->GetAsFloat());
  }
  // Runs after the input price is set, so the base's handling and its mark of the row as modified
  // close the change.
  TEMResourcePeriodTable::DoFieldChange(field);
}

void TTableEMResourcePrices::Validate(StringList* warningMessage) {
  TEMResourcePeriodTable::Validate(warningMessage);
  const double start = Start(), end = End();
  const String item = fObj->ItemCode()->GetAsString();
  TValidationMessages messages(*this);
  if (item.empty()) {
    messages.Fail(u"Nauðsynlegt að fylla út vörunúmer.", 3032150, fObj->ItemCode());
  } else if (!DefaultDatabase(*this).ItemCodeExists(item, false)) {
    messages.Fail(u"Vörunúmer er ekki til.", 3030559, fObj->ItemCode());
  }
  // A value of 0 stands for a moment that has not been filled in.
  if (start == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil frá.", 3032718, FromDate());
  if (end == 0) messages.Fail(u"Nauðsynlegt að skrá tímabil til.", 3032719, ToDate());
  // A price may hold for one moment only.
  if (start > end) {
    // Equal moments pass: 45000.5 to 45000.5 is accepted, while 45000.5 to 45000.25 is refused.
    messages.Fail(u"Dagur til má ekki vera á undan en degi frá.", 3031301, ToDate());
  }
  // The row's own id goes along with owner, group and period because the overlap is meant against
  // other rows, and a saved row would otherwise meet itself.
  if (DefaultDatabase(*this).EMResourcePricesDatesIntersect(Owner(), Group(),
                                                             RecordId()->GetAsInteger(), start,
                                                             end)) {
    messages.Fail(u"Dagsetningar á þessari færslu skarast á við aðra færslu", 3033940,
                  FromDate());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
