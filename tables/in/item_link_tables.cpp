/*
 * Fills and checks the rows that tie an item to another item or to a unit, adding columns that are
 * worked out for display. Both classes create these columns first and fill them row by row from
 * the company database; without a company the fill stops early. The item link looks up name and
 * stock, and fWarehouse ties its setter, field setup and calculation together. The unit link
 * scales the item's prices by quantity and ratio, and its posting step replaces zeros in those two
 * by 1.
 */
#include "tables/in/item_link_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views of the item and unit tables.
constexpr int32_t kViewItems = 9216, kViewUnits = 9219;

using inventory::CompanyOf;
using inventory::Label;

// The stock comes back through onHand, and the breakdown text is dropped. An empty warehouse is
// passed for the column that is not tied to one.
double StockOf(TvqDefaultDatabase& company, const String& itemCode, const String& warehouse) {
  double onHand = 0;
  String breakDown;
  company.InVentOnHand(itemCode, warehouse, onHand, breakDown);
  return onHand;
}

// The negated decimals serve as a power of ten: a field with 3 decimals passes -3, so a remainder
// too small for the field to show counts as zero.
bool ZeroToDecimals(const TvqField& field) {
  return IsZeroWithin(static_cast<int16_t>(-field.Decimals), field.GetAsFloat());
}

}  // namespace

TTableInItemCodesLink::TTableInItemCodesLink() : TBoundTable(u"COMPANY", IDTABLEINITEMCODESLINK) {
  ChangeLogSkipUpdate = true;
}

void TTableInItemCodesLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"Description2", Label(u"Lýsing", 3032084), ftString, 60, nullptr, false, 0, 0);
  AddLookupField(u"InventOnHand2", Label(u"Magn", 3032085), ftFloat, 8, nullptr, false, 0, 0);
  AddLookupField(u"InventOnHandInWarehouse", u"InventOnHandInWarehouse", ftFloat, 8, nullptr, false,
                 0, 0);
}

void TTableInItemCodesLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->ItemCode1()->Viewid = kViewItems;
  Obj()->ItemCode2()->Viewid = kViewItems;
  // Applies a warehouse that was set before the fields existed.
  SetShowQuantityInWarehouse(fWarehouse);
}

void TTableInItemCodesLink::SetShowQuantityInWarehouse(const String& warehouse) {
  fWarehouse = warehouse;
  auto* field = dynamic_cast<TvqField*>(FindField(u"InventOnHandInWarehouse"));
  if (field == nullptr) return;  // applied when the fields are made
  if (warehouse.empty()) {
    HideField(field);
    // Hiding alone would not stop the work: DoOnCalcFields tests Active, so switching the field
    // off also spares a stock lookup on each row.
    field->SetActive(false);
    return;
  }
  ShowField(field);
  field->SetDisplayLabel(Label(u"Magn", 3032085) + u" " + warehouse);
  field->SetActive(true);
}

void TTableInItemCodesLink::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  const String other = Obj()->ItemCode2()->GetAsString();
  TvqField* description = vqFieldByName(u"Description2", true);
  TvqField* onHand = vqFieldByName(u"InventOnHand2", true);
  TvqField* inWarehouse = vqFieldByName(u"InventOnHandInWarehouse", true);
  if (description->Active()) description->SetAsString(company->ItemCodeName(other));
  if (onHand->Active()) onHand->SetAsFloat(StockOf(*company, other, String()));
  if (inWarehouse->Active() && !fWarehouse.empty()) {
    inWarehouse->SetAsFloat(StockOf(*company, other, fWarehouse));
  }
}

void TTableInItemCodesLink::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InItemCodeLinkObject* obj = Obj();
  TvqDefaultDatabase* company = CompanyOf(*this);
  const String first = obj->ItemCode1()->GetAsString();
  const String second = obj->ItemCode2()->GetAsString();
  TValidationMessages messages(*this);
  // Raises as soon as a failure is recorded, so a row gets one message at a time; the returns
  // after the calls stop the later checks in any case.
  const auto fail = [&](const String& text, const FormatArgs& args, int32_t id, TvqField* field) {
    messages.Fail(text, args, id, field);
    messages.RaiseIfAny();
  };
  for (TvqField* code : {obj->ItemCode1(), obj->ItemCode2()}) {
    if (OnlySpaces(code->GetAsString())) {
      fail(u"\"%s\" má ekki vera tómt.", {code->DisplayLabel()}, 3032086, code);
      return;
    }
  }
  // The blank test above needs no database and is all that is done without a company.
  if (company == nullptr) return;
  for (TvqField* code : {obj->ItemCode1(), obj->ItemCode2()}) {
    if (!company->ItemCodeExists(code->GetAsString(), false)) {
      fail(u"Vörunúmer %s finnst ekki.", {code->GetAsString()}, 3032087, code);
      return;
    }
  }
  // The row itself, stored unchanged, is no duplicate of itself.
  if (company->ItemCodeLinkExists(first, second) &&
      tables::InItemCodesLinkTable(*company).RecordId()->GetAsInteger() !=
          RecordId()->GetAsInteger()) {
    fail(u"Þegar er til tengingin %s %s", {first, second}, 3032088, obj->ItemCode2());
  }
}

TTableInItemUnitCodeLink::TTableInItemUnitCodeLink()
    : TBoundTable(u"COMPANY", IDTABLEINITEMUNITCODELINK) {}

void TTableInItemUnitCodeLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  INItemUnitCodeObject* obj = Obj();
  obj->ItemCode()->Viewid = kViewItems;
  obj->UnitCode()->Viewid = kViewUnits;
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  // These decimals do more than format: they set what ZeroToDecimals takes for zero in the lookup
  // and when the row is posted.
  company->SetExchangeDecimals(obj->UnitQuantity());
  company->SetQuantityDecimals(obj->DefaultSaleQuantity());
  company->SetExchangeDecimals(obj->UnitPriceRatio());
}

void TTableInItemUnitCodeLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"UnitPrice", Label(u"Verð", 3030681), ftFloat, 8, nullptr, false, 0, 0);
  AddLookupField(u"UnitPriceWithTax", Label(u"Verð m.VSK", 3030682), ftFloat, 8, nullptr, false, 0,
                 0);
  AddLookupField(u"QuantityOnHand", Label(u"Magn á lager", 3030705), ftFloat, 8, nullptr, false, 0,
                 0);
  AddLookupField(u"CostPrice", Label(u"Kostn.verð", 3030706), ftFloat, 8, nullptr, false, 0, 0);
}

void TTableInItemUnitCodeLink::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  TTableINItemsLookup& items = company->RegisterLookupTable<TTableINItemsLookup>();
  // Pairs each unit column with the item field that gives its decimals. The price loop below takes
  // the first two pairs by position, so they must stay in front.
  const struct {
    const char16_t* field;
    const char16_t* source;
  } fields[] = {{u"UnitPrice", u"UnitPrice1"},
                {u"UnitPriceWithTax", u"UnitPrice1WithTax"},
                {u"QuantityOnHand", u"DefaultSaleQuantity"},
                {u"CostPrice", u"CostPrice"}};
  // Done before the item is searched, so that decimals and labels are right even when it is not
  // found.
  for (const auto& f : fields)
    vqFieldByName(f.field, true)->Decimals = items.vqFieldByName(f.source)->Decimals;
  vqFieldByName(u"QuantityOnHand", true)->SetDisplayLabel(Label(u"Magn á lager", 3054034));
  vqFieldByName(u"CostPrice", true)
      ->SetDisplayLabel(items.vqFieldByName(u"CostPrice")->DisplayLabel());
  INItemUnitCodeObject* obj = Obj();
  items.SetIndexNumber(1);
  if (!items.Findkey({Variant::Str(obj->ItemCode()->GetAsString())})) return;
  const double quantity = obj->UnitQuantity()->GetAsFloat();
  const double ratio = obj->UnitPriceRatio()->GetAsFloat();
  // A zero ratio means that none applies. Price 100 with quantity 12 and ratio 0.9 gives factor
  // 10.8 and unit price 1080; with ratio 0 it gives 1200.
  const double factor = IsZeroAmount(ratio) ? quantity : ratio * quantity;
  for (int i = 0; i < 2; ++i) {
    vqFieldByName(fields[i].field, true)
        ->SetAsFloat(items.vqFieldByName(fields[i].source)->GetAsFloat() * factor);
  }
  vqFieldByName(u"CostPrice", true)
      ->SetAsFloat(items.vqFieldByName(u"CostPrice")->GetAsFloat() * factor);
  // Guards the division: a stock of 30 with 12 to the unit shows 2.5, while a zero quantity leaves
  // the column unfilled.
  if (!ZeroToDecimals(*obj->UnitQuantity())) {
    vqFieldByName(u"QuantityOnHand", true)
        ->SetAsFloat(company->InVentOnHandTotal(obj->ItemCode()->GetAsString(), String()) /
                     quantity);
  }
}

void TTableInItemUnitCodeLink::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  // With both at 1 the factor is 1, so a new row shows the item's own prices.
  Obj()->UnitQuantity()->SetAsFloat(1);
  Obj()->UnitPriceRatio()->SetAsFloat(1);
}

void TTableInItemUnitCodeLink::InternalPost() {
  // Must come before the base call, which posts the row as it then stands.
  for (TvqField* field : {Obj()->UnitQuantity(), Obj()->UnitPriceRatio()}) {
    if (ZeroToDecimals(*field)) field->SetAsFloat(1);
  }
  TBoundTable::InternalPost();
}

}  // namespace brennic
