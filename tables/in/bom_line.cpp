/*
 * Handles the component lines of a bill: creates their fields, fills the calculated ones, and
 * checks and stores each line. Calculated fields are added by name in one method and fetched by
 * the same names in another, so the two lists must agree. Values from the bill come through
 * Head(), which serves both the lookups and the validation. The line's memo text is kept outside
 * the record under head id and sequence number; the lookup loads it and posting writes it back
 * only when it was changed.
 */
#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

using inventory::Label;
using inventory::Shown;

// The item of the code in the shared items table; null when there is none. Controls off, so that
// a missed code is not looked up as a bar code.
InItemObject* FindItem(TvqTable& host, const String& code) {
  // The items table is shared through the lookup manager, so the object returned belongs to that
  // table and not to the caller. Index and controls are set on each call, since other users may
  // have left the table on another index.
  TTableINItemsLookup& items = host.Database()->RegisterLookupTable<TTableINItemsLookup>();
  items.DisableControls();
  items.SetIndexNumber(inventory::kItemsByCode);
  const bool found = !code.empty() && items.Findkey({Variant::Str(code)});
  items.EnableControls();
  return found ? items.Obj() : nullptr;
}

// Drops spaces only; tabs and other white space stay. Validate uses it to treat a warehouse of
// nothing but spaces as empty.
String WithoutBlanks(const String& text) {
  String kept;
  for (char16_t c : text) {
    if (c != u' ') kept += c;
  }
  return kept;
}

}  // namespace

TTableInBOMLine::TTableInBOMLine() : fItemLookup(std::make_unique<TItemsLookupClass>(*this)) {
  SetTableName(IdTableConsToFileName(IDTABLEINBOMLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBOMLINE);
  SetSeqNumberIndexNumber(inventory::kBillLinesByHead);
}

// Only the head made by Head() is deleted, never a master table, and not while the database is
// itself being destroyed.
TTableInBOMLine::~TTableInBOMLine() {
  if (fOwnHead != nullptr && !(Database() != nullptr && Database()->Destroying())) delete fOwnHead;
}

void TTableInBOMLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  // An empty label here is filled in later by DoCreateFields, which copies the label of the
  // matching stored field.
  const struct {
    const char16_t* name;
    String label;
    TFieldType type;
    int32_t size;
  } fields[] = {
      {u"lupQuantityOnHand", String(), ftFloat, 8},
      {u"lupCostPrice", String(), ftFloat, 8},
      {u"lupCostAmount", String(), ftFloat, 8},
      {u"ProduceQuantity", Label(u"Framleiðslumagn", 3045445), ftFloat, 8},
      {u"BOMGroup", Label(u"Uppskriftarflokkur", 3046244), ftString, 7},
      {u"BomNumber", Label(u"Uppskriftarnúmer", 3046245), ftString, 21},
      {u"BomItemCode", Label(u"Uppskriftarvörunr.", 3046246), ftString, 21},
      {u"MemoText", Label(u"Texti með línu", 3031296), ftString, 2001},
      {u"CostPerUnit", Label(u"Kostnaður á ein.", 3047566), ftFloat, 8},
  };
  for (const auto& field : fields) {
    AddLookupField(field.name, field.label, field.type, field.size, nullptr, false, 0, 0);
  }
  if (Database() != nullptr) fItemLookup->DoCreateCalcFields(String());
}

void TTableInBOMLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // Binding sets fObj, so it has to come before the first use of the record object.
  BindRecordObject(*this, fObj);
  InBOMLineObject& row = *fObj;
  fLupQuantityOnHand = vqFieldByName(u"lupQuantityOnHand", true);
  fLupCostPrice = vqFieldByName(u"lupCostPrice", true);
  fLupCostAmount = vqFieldByName(u"lupCostAmount", true);
  fProduceQuantity = vqFieldByName(u"ProduceQuantity", true);
  fBomGroup = vqFieldByName(u"BOMGroup", true);
  fBomNumber = vqFieldByName(u"BomNumber", true);
  fBomItemCode = vqFieldByName(u"BomItemCode", true);
  fMemoText = vqFieldByName(u"MemoText", true);
  fCostPerUnit = vqFieldByName(u"CostPerUnit", true);
  // The calculated stock and cost fields take over the labels of their stored counterparts, which
  // are then hidden so that the user sees one column of each.
  if (fLupQuantityOnHand != nullptr) CopyDisplayLabel(*fLupQuantityOnHand, *row.QuantityOnHand(), String());
  if (fLupCostPrice != nullptr) CopyDisplayLabel(*fLupCostPrice, *row.CostPrice(), String());
  if (fLupCostAmount != nullptr) CopyDisplayLabel(*fLupCostAmount, *row.CostAmount(), String());
  // The memo is not part of the stored record. Without this, editing the memo alone would not mark
  // the line as changed.
  if (fMemoText != nullptr) fMemoText->RecordModifiedOnChange = true;
  for (TvqField* field : {row.QuantityOnHand(), row.CostAmount(), row.CostPrice()}) HideField(field);
  // Decimals and warehouse visibility come from the company's settings, which need a database.
  if (Database() == nullptr) return;
  fItemLookup->DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.InWarehouseVisible()) HideField(row.Warehouse());
  for (TvqField* field : {row.Quantity(), row.QuantityOnHand(), fLupQuantityOnHand, fProduceQuantity})
    company.SetQuantityDecimals(field);
  for (TvqField* field : {row.UnitPrice1(), row.Amount()}) company.SetAmountDecimals(field, false);
  company.SetPercentDecimals(row.ValuePros());
  for (TvqField* field : {row.CostAmount(), row.CostPrice()}) company.SetCostPriceDecimals(field, false);
}

// Gives the bill head this line belongs to: the master table when it is one, otherwise a private
// read-only table moved to the line's HeadId. The result is never null, and callers dereference it
// directly.
TTableInBOMHead* TTableInBOMLine::Head() {
  if (auto* master = dynamic_cast<TTableInBOMHead*>(MasterTable())) return master;
  // A head of its own rather than a self-created master: such a master would give lines this
  // table stores later its own id.
  if (fOwnHead == nullptr) {
    fOwnHead = new TTableInBOMHead();
    fOwnHead->SetOpenMode(omREADONLY);
    fOwnHead->SetBoolProp(tbpDoNotCalcFields, true);
    fOwnHead->SetDatabase(Database());
  }
  if (!fOwnHead->Active()) fOwnHead->Open();
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  // Successive lines mostly share a head, so the search is skipped while the table already stands
  // on the right one.
  if (fOwnHead->Eof() || fOwnHead->Obj()->RecordId()->GetAsInteger() != headId) {
    fOwnHead->SetIndexNumber(0);
    // A head that is not found leaves an empty record, so callers read blanks and not the values
    // of the previous line's head.
    if (!fOwnHead->Findkey({Variant::Integer(headId)})) fOwnHead->ClearRecordBuffer();
  }
  return fOwnHead;
}

void TTableInBOMLine::LookupStockAndCost() {
  const String itemCode = fObj->ItemCode()->GetAsString();
  if (Shown(fLupQuantityOnHand)) {
    fLupQuantityOnHand->SetAsFloat(
        DefaultDatabase(*this).InVentOnHandTotal(itemCode, fObj->Warehouse()->GetAsString()));
  }
  // The item search is spared when neither cost field is shown.
  if (!Shown(fLupCostPrice) && !Shown(fLupCostAmount)) return;
  // The line's own cost price counts only when UseCostPriceFromLine is set; otherwise the item's
  // current price replaces it, or 0 if the item does not exist. At a price of 250 and a quantity
  // of 4 the amount is 1000.
  double cost = fObj->CostPrice()->GetAsFloat();
  if (!fObj->UseCostPriceFromLine()->GetAsBoolean()) {
    const InItemObject* item = FindItem(*this, itemCode);
    cost = item != nullptr ? item->CostPrice()->GetAsFloat() : 0;
  }
  if (Shown(fLupCostPrice)) fLupCostPrice->SetAsFloat(cost);
  if (Shown(fLupCostAmount)) fLupCostAmount->SetAsFloat(cost * fObj->Quantity()->GetAsFloat());
}

void TTableInBOMLine::LookupHeadFields() {
  if (!Shown(fBomGroup) && !Shown(fBomNumber) && !Shown(fBomItemCode) && !Shown(fCostPerUnit)) return;
  const InBOMHeadObject& head = *Head()->Obj();
  if (Shown(fBomGroup)) fBomGroup->SetAsString(head.BomGroup()->GetAsString());
  if (Shown(fBomNumber)) fBomNumber->SetAsString(head.Number()->GetAsString());
  if (Shown(fBomItemCode)) fBomItemCode->SetAsString(head.ItemCode()->GetAsString());
  if (Shown(fCostPerUnit)) {
    // Spreads the line's stored cost amount over the amount the bill produces: 1200 over 10 gives
    // 120. With nothing produced the whole cost is shown, which avoids a division by zero.
    const double produced = head.AmountProduced()->GetAsFloat();
    const double cost = fObj->CostAmount()->GetAsFloat();
    fCostPerUnit->SetAsFloat(IsZeroAmount(produced) ? cost : cost / produced);
  }
}

void TTableInBOMLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  if (Database() == nullptr) return;
  fItemLookup->DoOnLookupfields(fObj->ItemCode()->GetAsString(), false);
  if (Shown(fMemoText)) {
    fMemoText->SetAsString(DefaultDatabase(*this).GetGeMemo(
        TableID(), fObj->HeadId()->GetAsInteger(), fObj->SequenceNumber()->GetAsInteger(), kMemoPage));
    // Loading the text is not an edit. If the flag stayed set, InternalPost would write the memo
    // back on every post.
    fMemoText->SetModified(false);
  }
  // Scales the line to the amount being produced: a quantity of 2 with DoProduceQuantity at 50
  // shows 100.
  if (Shown(fProduceQuantity)) fProduceQuantity->SetAsFloat(fObj->Quantity()->GetAsFloat() * DoProduceQuantity);
  LookupStockAndCost();
  LookupHeadFields();
}

void TTableInBOMLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The user cannot choose a warehouse when the field is hidden, so the default one is filled in.
  if (!company.InWarehouseVisible()) fObj->Warehouse()->SetAsString(company.GetDefaultWareHouse());
}

void TTableInBOMLine::InternalPost() {
  // Flag and text are taken before the base post, because a lookup pass would reload the old memo
  // and clear the flag.
  const bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    // The line goes first, so the memo is keyed by the sequence number the line has after posting.
    // The shared transaction keeps a line from being stored without its changed memo.
    BaseLineTable::InternalPost();
    if (!memoChanged) return;
    DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), fObj->HeadId()->GetAsInteger(),
                                              fObj->SequenceNumber()->GetAsInteger(), kMemoPage,
                                              memo, 1, Database());
  });
}

void TTableInBOMLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  // Without a master, or with one lacking a record id field, the line keeps the HeadId it has.
  if (master != nullptr && master->RecordId() != nullptr) {
    fObj->HeadId()->SetAsInteger(master->RecordId()->GetAsInteger());
  }
}

// An empty item code is reported alone, since the remaining checks build on it; the other faults
// are collected and raised together.
void TTableInBOMLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InBOMLineObject& row = *fObj;
  const String itemCode = row.ItemCode()->GetAsString();
  if (itemCode.empty()) {
    messages.Fail(u"Slá verður inn vörunúmer.", 3044504, row.ItemCode());
    messages.RaiseIfAny();
    return;
  }
  const InBOMHeadObject& head = *Head()->Obj();
  const InItemObject* item = FindItem(*this, itemCode);
  // The class is copied out with -1 for a missing item, so the warehouse check further down can
  // test it without touching a null item.
  const int32_t itemClass = item != nullptr ? item->ItemClass()->GetAsInteger() : -1;
  if (item == nullptr) {
    messages.Fail(u"Vara er ekki til.", 3044505, row.ItemCode());
  } else {
    if (item->Inactive()->GetAsBoolean()) messages.Fail(u"Óvirk vara.", 3044506, row.ItemCode());
    // These two rules concern only components that are bills themselves: one produced at sale
    // cannot be a component, and a bill cannot contain its own item, which would make it refer to
    // itself.
    if (itemClass == inventory::kBillOfMaterialItem) {
      if (company.InBomType(itemCode) == kBomProducedAtSale) {
        messages.Fail(u"Íhlutur má ekki vera af tegundinni \"framleitt við sölu\".", 3044507, row.ItemCode());
      }
      if (CompareTextIcelandic(itemCode, head.ItemCode()->GetAsString()) == 0) {
        messages.Fail(u"Íhlutur í uppskrift má ekki vera með sama vörunúmer og uppskriftin sjálf", 3044508,
                      row.ItemCode());
      }
    }
    // Called with no field, this serves only to get the number of quantity decimals.
    const int32_t decimals = company.SetQuantityDecimals(nullptr);
    // A quantity too small to show counts as zero: with 2 decimals the limit is 0.01, so 0.004 is
    // refused. The absolute value lets negative quantities such as -5 through.
    if (std::fabs(row.Quantity()->GetAsFloat()) < std::pow(10.0, -decimals)) {
      messages.Fail(u"Magn má ekki vera 0", 3044509, row.Quantity());
    }
  }
  const String warehouse = row.Warehouse()->GetAsString();
  // A blank warehouse is refused only for bills of this type; on others it passes, and the check
  // below skips it.
  if (WithoutBlanks(warehouse).empty() && head.BOMType()->GetAsInteger() == kBomProductionItem) {
    messages.Fail(u"Birgðageymslu má ekki vanta", 3044510, row.Warehouse());
  }
  // Only stock items are held against the warehouse; a missing item has class -1 and has already
  // been reported.
  if (!WithoutBlanks(warehouse).empty() && itemClass == inventory::kStockItem &&
      !company.ItemExistsInWarehouse(itemCode, warehouse)) {
    messages.Fail(u"Vörunúmer er ekki til í birgðageymslu", 3044511, row.Warehouse());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
