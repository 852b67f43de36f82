// The proposition line's rules: what an entered item, quantity or unit brings along, the stock
// figures of the item in the line's warehouse, the vendor a new or edited line takes, and the
// check before a line is stored.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/item_classes.h"
#include "tables/in/stock_tables.h"
#include "tables/po/proposition_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// The row's value, or the item's when the row's is zero.
double RowOrItem(TvqField* row, TvqField* item) {
  // A zero on the stock row counts as not filled in, so a row cannot lower an item's figure to
  // zero. With 25 on the item, a row of 10 gives 10 and a row of 0 gives 25.
  const double value = row->GetAsFloat();
  return value != 0 ? value : item->GetAsFloat();
}

}  // namespace

void TTablePoPropositionLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  // Calculated and look-up fields stop here; their values are filled by DoOnCalcFields and
  // DoLookupFields. The data fields below are told apart by address, so each test compares with
  // the line's own field object.
  if (field.FieldKind() != fkData) return;
  PropositionLineObject& line = *fObj;
  if (&field == line.ItemCode()) {
    ItemCodeEntered();
  } else if (&field == line.Vendor()) {
    // Only the shown texts and figures follow the vendor, such as VendorName. The quantities and
    // stock figures do not depend on it and stay as they are.
    DoLookupFields();
  } else if (&field == line.PUnitQuantity()) {
    const double units = line.PUnitQuantity()->GetAsFloat();
    // The units are taken over one to one first and converted only when the line has an item. With
    // a ratio of 12, 3 purchase units give a quantity of 36; without an item the quantity is 3.
    line.Quantity()->SetAsFloat(units);
    if (!Initemsobj()->ItemCode()->GetAsString().empty()) {
      line.Quantity()->SetAsFloat(units * PurchaseUnitRatio());
    }
  } else if (&field == line.Quantity()) {
    const double quantity = line.Quantity()->GetAsFloat();
    line.PUnitQuantity()->SetAsFloat(quantity);
    if (!Initemsobj()->ItemCode()->GetAsString().empty()) {
      // The reverse of the branch above: 36 at a ratio of 12 gives 3 purchase units.
      // PurchaseUnitRatio turns a zero ratio into 1, which keeps zero out of the division.
      line.PUnitQuantity()->SetAsFloat(quantity / PurchaseUnitRatio());
    }
  } else if (&field == line.UnitCode()) {
    // A new unit keeps the number of purchase units and recomputes the base quantity: 3 units
    // changed to a unit of 24 become 72. The ratio comes from the line's unit code alone, without
    // the item's PurchaseUnitQuantity that PurchaseUnitRatio starts from.
    line.Quantity()->SetAsFloat(line.PUnitQuantity()->GetAsFloat() * UnitCodeQuantity());
  }
}

void TTablePoPropositionLine::ItemCodeEntered() {
  PropositionLineObject& line = *fObj;
  // The look-up has to come first, because everything below is copied from the record it
  // positions. When no item matches, that record is empty, so the copied texts, figures and switch
  // are reset as well instead of keeping those of the previous item.
  InItemObject& item = *Initemsobj();
  line.Description()->SetAsString(item.Description()->GetAsString());
  line.ItemGroup()->SetAsString(item.Group()->GetAsString());
  line.MinOnStock()->SetAsFloat(item.MinInventOnHand()->GetAsFloat());
  line.MaxOnStock()->SetAsFloat(item.MaxInventOnHand()->GetAsFloat());
  line.PurchaseQuantity()->SetAsFloat(item.DefaultPurchaseQuantity()->GetAsFloat());
  line.SkipInPurchaseOrderSuggestions()->SetAsBoolean(
      item.SkipInPurchaseOrderSuggestions()->GetAsBoolean());
  line.UnitCode()->SetAsString(item.PurchaseUnitCode()->GetAsString());
  // A code that matches no item is emptied.
  line.ItemCode()->SetAsString(item.ItemCode()->GetAsString());
  // Runs last because it reads the item code back from the line. It also writes the limits, the
  // purchase quantity and the skip switch again, this time letting the warehouse's stock row
  // override what was copied from the item.
  RefreshStock();
}

// Fills the line in layers: the stock figures for the code and warehouse, then the item's limits,
// then the stock row's limits where it has its own. Each early return leaves the layers written so
// far in place.
void TTablePoPropositionLine::RefreshStock() {
  PropositionLineObject& line = *fObj;
  TvqDefaultDatabase& company = Company();
  const String code = line.ItemCode()->GetAsString();
  double onHand = 0, backOrders = 0, onOrder = 0, inJournals = 0, booked = 0;
  company.InVentOnHand(code, onHand, backOrders, onOrder, inJournals, booked,
                       line.Warehouse()->GetAsString(), false);
  line.OnStock()->SetAsFloat(onHand);
  line.InBackOrder()->SetAsFloat(backOrders);
  line.Inorder()->SetAsFloat(onOrder);
  line.InPOJournal()->SetAsFloat(inJournals);
  // For an unknown code the four stock figures above are already written, while the limits,
  // purchase quantity and switch keep their present values. After ItemCodeEntered those are the
  // values of the empty item record.
  if (!company.ItemCodeExists(code, false)) return;
  InItemObject& item = *Initemsobj();
  line.MinOnStock()->SetAsFloat(item.MinInventOnHand()->GetAsFloat());
  line.MaxOnStock()->SetAsFloat(item.MaxInventOnHand()->GetAsFloat());
  line.PurchaseQuantity()->SetAsFloat(item.DefaultPurchaseQuantity()->GetAsFloat());
  line.SkipInPurchaseOrderSuggestions()->SetAsBoolean(
      item.SkipInPurchaseOrderSuggestions()->GetAsBoolean());
  if (!company.InWarehouseVisible()) return;
  fItemWarehouses->SetIndexNumber(inventory::kStockByItemAndWarehouse);
  // Without a stock row for this item and warehouse, the item's own values set above stand.
  if (!fItemWarehouses->Findkey({Variant::Str(code), line.Warehouse()->GetAsVariant()})) return;
  InItemWarehouseObject& row = *fItemWarehouses->Obj();
  line.MinOnStock()->SetAsFloat(RowOrItem(row.MinInventOnHand(), item.MinInventOnHand()));
  line.MaxOnStock()->SetAsFloat(RowOrItem(row.MaxInventOnHand(), item.MaxInventOnHand()));
  line.PurchaseQuantity()->SetAsFloat(
      RowOrItem(row.DefaultPurchaseQuantity(), item.DefaultPurchaseQuantity()));
  // A switch has no "not filled in" value as the figures have, so the two are combined: the row
  // can turn skipping on for its warehouse but cannot turn off what the item sets.
  line.SkipInPurchaseOrderSuggestions()->SetAsBoolean(
      row.SkipInPurchaseOrderSuggestions()->GetAsBoolean() ||
      item.SkipInPurchaseOrderSuggestions()->GetAsBoolean());
}

// The stock row's switch, or the item's when the row's is not set; only a stock row can skip.
bool TTablePoPropositionLine::StockRowSkipsPropositions(const String& code,
                                                        const String& warehouse,
                                                        InItemObject& item) {
  fItemWarehouses->SetIndexNumber(inventory::kStockByItemAndWarehouse);
  // No stock row answers false even when the item itself is to be skipped. ValidateItem reports
  // the item's switch in a check of its own, so the two cases get different messages.
  if (!fItemWarehouses->Findkey({Variant::Str(code), Variant::Str(warehouse)})) return false;
  return fItemWarehouses->Obj()->SkipInPurchaseOrderSuggestions()->GetAsBoolean() ||
         item.SkipInPurchaseOrderSuggestions()->GetAsBoolean();
}

double TTablePoPropositionLine::PurchaseUnitRatio() {
  InItemObject& item = *Initemsobj();
  // The item's fixed purchase quantity is the ratio only while the company does not use item unit
  // codes. When it does, the ratio between the item's unit and the line's unit replaces it.
  double ratio = item.PurchaseUnitQuantity()->GetAsFloat();
  if (Company().InItemUnitCodesVisible()) {
    ratio = Company().GetInItemUnitCodeQuantity(item.ItemCode()->GetAsString(),
                                                item.UnitCode()->GetAsString(),
                                                fObj->UnitCode()->GetAsString(), 1);
  }
  // The zero test is as fine as the decimals of PUnitQuantity: a field with 2 decimals passes the
  // exponent -2. A ratio that counts as zero at that precision becomes 1, since DoFieldChange
  // divides by the result.
  const auto exponent = static_cast<int16_t>(-fObj->PUnitQuantity()->Decimals);
  return IsZeroWithin(exponent, ratio) ? 1 : ratio;
}

double TTablePoPropositionLine::UnitCodeQuantity() {
  const double ratio = Company().GetInItemUnitCodeQuantity(fObj->ItemCode()->GetAsString(),
                                                           fObj->UnitCode()->GetAsString(), 1);
  return ratio == 0 ? 1 : ratio;
}

void TTablePoPropositionLine::InternalEdit() {
  BaseLineTable::InternalEdit();
  // A stored line with a blank vendor thus gets one as soon as it is edited, not only when it is
  // new.
  TakeEffectiveVendor();
}

// The new record is initialised after InternalInsert here, so a new line takes its vendor once
// its record stands.
void TTablePoPropositionLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  TakeEffectiveVendor();
}

void TTablePoPropositionLine::TakeEffectiveVendor() {
  // A vendor already on the line is kept, even if the head names another. When the head's vendor
  // is "*", PropositionVendor returns the line's own blank value, so the line stays blank until a
  // vendor is entered.
  if (!Trim(fObj->Vendor()->GetAsString()).empty()) return;
  AssignValueNoChangeEvent(fObj->Vendor(), Variant::Str(PropositionVendor()));
}

void TTablePoPropositionLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  PropositionLineObject& line = *fObj;
  const String code = line.ItemCode()->GetAsString();
  // The missing item comes first, so an empty code is reported as a missing item.
  if (!Company().ItemCodeExists(code, false)) {
    messages.Fail(u"Vörunúmer \"%s\" er ekki til!", {code}, 3018312, line.ItemCode());
    // Raised at once, because the remaining checks read the item record and would only add
    // misleading messages for an item that does not exist. From here on failures are collected and
    // raised together at the end.
    messages.RaiseIfAny();
    return;
  }
  InItemObject& item = *Initemsobj();
  if (code.empty()) {
    messages.Fail(u"Vörunúmer má ekki vera tómt!", 3018311, line.ItemCode());
  } else if (item.Inactive()->GetAsBoolean()) {
    messages.Fail(u"Vörunúmer \"%s\" er óvirkt.", {code}, 3018313, line.ItemCode());
  }
  ValidateItem(messages, item);
  messages.RaiseIfAny();
}

// Adds its failures to the caller's messages and raises nothing itself, so one attempt to store
// the line can report several problems together.
void TTablePoPropositionLine::ValidateItem(TValidationMessages& messages, InItemObject& item) {
  TvqDefaultDatabase& company = Company();
  PropositionLineObject& line = *fObj;
  const String code = line.ItemCode()->GetAsString();
  // The vendor checked is the effective one: the head's, unless that is "*". The messages still
  // point at fields of the line, whose own Vendor may hold a different value.
  const String vendor = PropositionVendor();
  const String warehouse = line.Warehouse()->GetAsString();
  if (!company.VendorExists(vendor, false)) {
    messages.Fail(u"Lánardrottinn númer \"%s\" er ekki til.", {Trim(vendor)}, 3017724,
                  line.Vendor());
  }
  const String unit = line.UnitCode()->GetAsString();
  // A link is required only for a unit that differs from the item's own. An empty unit passes, and
  // so does the item's own unit, compared by the Icelandic text rules.
  if (company.InItemUnitCodesVisible() && !unit.empty() &&
      CompareTextIcelandic(unit, item.UnitCode()->GetAsString()) != 0 &&
      !company.InItemUnitCodeLinkExists(code, unit, false)) {
    messages.Fail(u"Ekki er til tenging við eininguna %s fyrir %s",
                  {line.UnitCode()->GetText(true), line.UnitCode()->DisplayLabel()}, 3030595,
                  line.UnitCode());
  }
  // The warehouse checks stand apart: a missing warehouse does not hide the missing stock row.
  if (company.InWarehouseVisible()) {
    if (!company.WarehouseExists(warehouse, false)) {
      messages.Fail(u"Birgðageymsla \"%s\" er ekki til!", {warehouse}, 3018317, line.Warehouse());
    }
    if (!company.ItemExistsInWarehouse(code, warehouse)) {
      messages.Fail(u"Vörunúmer \"%s\" er ekki til í birgðageymslu \"%s\"!", {code, warehouse},
                    3018318, line.Warehouse());
    }
    if (StockRowSkipsPropositions(code, warehouse, item)) {
      messages.Fail(u"Hakað er við sleppa á pantanatillögu í birgðageymslu %s", {warehouse},
                    3022047, line.Warehouse());
    }
  }
  if (item.SkipInPurchaseOrderSuggestions()->GetAsBoolean()) {
    messages.Fail(u"Hakað er við sleppa á pantanatillögu á vöruspjaldi %s", {code}, 3024581,
                  line.ItemCode());
  }
  // Stock items, service items and bills of material are accepted. A bill of material must also be
  // a produce item, and that is asked only for this class, so a line gets at most one of the two
  // messages.
  const int32_t itemClass = item.ItemClass()->GetAsInteger();
  if (itemClass != inventory::kStockItem && itemClass != inventory::kServiceItem &&
      itemClass != inventory::kBillOfMaterialItem) {
    messages.Fail(
        u"Einungis er hægt að skrá lagervöru/þjónustuvöru/uppskrift á pantanatillögu %s", {code},
        3024582, line.ItemCode());
  } else if (itemClass == inventory::kBillOfMaterialItem &&
             !company.InBOMItemCodeIsProduceItem(code, false)) {
    messages.Fail(u"Vörunúmer \"%s\" er uppskrift sem framleidd er við sölu.", {code}, 3024583,
                  line.ItemCode());
  }
  if (IsZeroAmount(line.Quantity()->GetAsFloat())) {
    messages.Fail(u"Skrá verður inn magn!", 3018320, line.Quantity());
  }
  // The link is looked up with the effective vendor, so changing the head's vendor can make a line
  // fail here that was accepted before.
  if (!company.ItemCodeVendorExists(code, vendor, false)) {
    messages.Fail(u"Þetta vörunúmer %s er ekki tengt þessum birgi %s !", {code, Trim(vendor)},
                  3008083, line.ItemCode());
  }
}

}  // namespace brennic
