/*
 * Keeps the rows of a fabrication consistent: it binds and formats their fields, fills in prices
 * and costs while a row is edited, and rejects rows that cannot be used. A change of item,
 * quantity or warehouse goes through DoFieldChange, which adjusts the prices first and then lets
 * ApplyCostRule settle the cost. Item data comes from a lookup table that InternalOpen registers
 * with the database, so the table must be open and have a database before anything asks for the
 * item. Validate tests the current row, while ValidateLine tests values handed in by its caller
 * and does not read the row.
 */
#include <cmath>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_fabrication_rules.h"
#include "tables/in/bom_fabrication_table.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"
#include "tables/in/stock_tables.h"
#include "tables/validation_messages.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using fabrication::Refuse;

}  // namespace

TTableInBOMFabricateItems::TTableInBOMFabricateItems() {
  SetTableName(IdTableConsToFileName(IDTABLEINBOMFABRICATEITEMS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBOMFABRICATEITEMS);
  SetSeqNumberIndexNumber(1);
}

TTableInBOMFabricateItems::~TTableInBOMFabricateItems() {
  // While the database is being torn down the two helper tables are left alone. Otherwise this
  // object owns them, because Trans() and Stock() create them on demand. Deleting a null pointer
  // does nothing, so a table that was never needed takes no check.
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fTrans;
  delete fStock;
}

void TTableInBOMFabricateItems::InternalOpen() {
  TvqTable::InternalOpen();
  // The lookup comes from the database, which is why the destructor does not delete it. It has to
  // be registered before SetCalcFieldLooks, which copies captions and decimals from its fields.
  if (Database() != nullptr) fItems = &Database()->RegisterLookupTable<TTableINItemsLookup>();
  SetCalcFieldLooks();
}

void TTableInBOMFabricateItems::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Everything below reads the fields through fObj, so the binding must follow the creation of the
  // fields and precede their first use.
  BindRecordObject(*this, fObj);
  fObj->ItemCode()->Viewid = IDTABLEINITEMS;
  fObj->Warehouse()->Viewid = IDTABLEINWAREHOUSE;
  if (Database() == nullptr) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  InBOMFabricateItemsObject& row = *fObj;
  // The flag tells amounts without tax (false) from amounts with tax (true).
  for (TvqField* field : {row.UnitPrice1(), row.Amount()}) company.SetAmountDecimals(field, false);
  for (TvqField* field : {row.UnitPrice1WithTax(), row.AmountWithTax()}) company.SetAmountDecimals(field, true);
  company.SetPercentDecimals(row.ValuePros());
  company.SetCostPriceDecimals(row.CostAmount(), true);
  for (TvqField* field : {row.UsedQuantity(), row.BOMQuantity()}) company.SetQuantityDecimals(field);
}

void TTableInBOMFabricateItems::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  fObj->SequenceNumber()->SetAsInteger(AssignSequenceNumber);
}

// Returns the lookup's live record, placed on the row's item. The reference is shared: a later
// call for another item changes what it shows. If the code is not found the buffer is cleared, so
// callers see an empty item code and not the previous item's data.
InItemObject& TTableInBOMFabricateItems::Initemsobj() {
  if (fItems == nullptr || !fItems->Active()) throw Exception(u"Error _TTableINTrans.GetInitemsobj");
  InItemObject& item = *fItems->Obj();
  const String code = fObj->ItemCode()->GetAsString();
  // A lookup already standing on the code is reused without a search, with codes compared by
  // Icelandic collation.
  if (!fItems->Eof() && CompareTextIcelandic(item.ItemCode()->GetAsString(), code) == 0) return item;
  fItems->DisableControls();
  RestoreOnExit back([this] { fItems->EnableControls(); });
  fItems->SetIndexNumber(inventory::kItemsByCode);
  if (!fItems->Findkey({Variant::Str(code)})) fItems->ClearRecordBuffer();
  return item;
}

// A batch number set here stays until the next call. When it is not empty, posting puts the whole
// quantity on that batch and does not pick batches from the stock.
void TTableInBOMFabricateItems::SetBatchNumberInfo(const String& batchNumber, uint32_t batchExpiryDate) {
  fBatchNumber = batchNumber;
  fBatchExpiryDate = batchExpiryDate;
}

// --- field changes ---

void TTableInBOMFabricateItems::ApplyCostRule() {
  InBOMFabricateItemsObject& row = *fObj;
  // Sequence number 0 is the produced item, whose cost is given by the caller and must not be
  // recalculated here.
  if (row.FabricationSequenceNumber()->GetAsInteger() == 0) return;
  const double used = row.UsedQuantity()->GetAsFloat();
  if (IsZeroAmount(used)) {
    row.CostAmount()->SetAsFloat(0);
    return;
  }
  // The cost is turned into a unit cost and back. With CostAmount 300 and 3 used the unit cost is
  // 100; if CostPriceByMethod answers 110, the new CostAmount is 330. With UseCostPriceFromLine
  // set, the 100 is kept and the amount stays 300.
  double unitCost = row.CostAmount()->GetAsFloat() / used;
  row.CostAmount()->SetReadOnly(false);
  if (!row.UseCostPriceFromLine()->GetAsBoolean()) {
    unitCost = DefaultDatabase(*this).CostPriceByMethod(row.ItemCode()->GetAsString(), row.Warehouse()->GetAsString(),
                                                        0, used, unitCost, false, 0, nullptr);
  }
  row.CostAmount()->SetAsFloat(used * unitCost);
}

void TTableInBOMFabricateItems::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // The assignments below can lead back into this method. The flag stops that, and the guard
  // clears it even when an assignment raises an error.
  if (fInFieldChange || Database() == nullptr) return;
  fInFieldChange = true;
  RestoreOnExit done([this] { fInFieldChange = false; });
  InBOMFabricateItemsObject& row = *fObj;
  const double used = row.UsedQuantity()->GetAsFloat();
  if (&field == row.ItemCode()) {
    const InItemObject& item = Initemsobj();
    row.UnitPrice1()->SetAsFloat(item.UnitPrice1()->GetAsFloat());
    row.UnitPrice1WithTax()->SetAsFloat(item.UnitPrice1WithTax()->GetAsFloat());
    row.CostAmount()->SetAsFloat(item.CostPrice()->GetAsFloat() * used);
    row.Amount()->SetAsFloat(item.UnitPrice1()->GetAsFloat() * used);
    row.AmountWithTax()->SetAsFloat(item.UnitPrice1WithTax()->GetAsFloat() * used);
    row.UnitCode()->SetAsString(item.UnitCode()->GetAsString());
    if (row.Warehouse()->GetAsString().empty()) {
      row.Warehouse()->SetAsString(DefaultDatabase(*this).GetDefaultWareHouse());
    }
  } else if (&field == row.UsedQuantity()) {
    if (State() == dsEdit) {
      // In the dsOldValue state the field reads as it was before the edit. The state is put back
      // before any field is written.
      const TDataSetState saved = SetTempState(dsOldValue);
      const double old = row.UsedQuantity()->GetAsFloat();
      RestoreState(saved);
      if (!IsZeroAmount(old)) {
        double ratio = used / old;
        if (IsZeroAmount(ratio)) ratio = 1;
        for (TvqField* scaled : {row.CostAmount(), row.UnitPrice1(), row.Amount(), row.UnitPrice1WithTax(),
                                 row.AmountWithTax()}) {
          scaled->SetAsFloat(scaled->GetAsFloat() * ratio);
        }
      }
    }
  } else if (&field != row.Warehouse()) {
    // Other fields do not affect the cost. The warehouse does, since CostPriceByMethod takes it,
    // so a warehouse change goes straight to the cost rule.
    return;
  }
  ApplyCostRule();
}

// --- checks ---

void TTableInBOMFabricateItems::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  // Failures are gathered and raised together at the end, so one attempt reports both a bad item
  // and a zero quantity.
  TValidationMessages messages(*this);
  InBOMFabricateItemsObject& row = *fObj;
  const auto fail = [&](TvqField* caption, const char16_t* text, int32_t id, TvqField* on) {
    messages.FailFormatted(caption->DisplayLabel() + u" " + FormatCatalogMessage(text, {}, id), on);
  };
  const String itemCode = row.ItemCode()->GetAsString();
  if (itemCode.empty()) {
    fail(row.ItemCode(), u"þarf að fylla út.", 3021941, row.ItemCode());
  } else if (!DefaultDatabase(*this).ItemCodeExists(itemCode, false)) {
    fail(row.ItemCode(), u"er ekki til.", 3021942, row.ItemCode());
  }
  // A row from a BOM journal is judged by its BOMQuantity, other rows by UsedQuantity. The caption
  // follows the quantity tested, while the message is attached to UsedQuantity in both cases.
  if (FromBOMJournal ? IsZeroAmount(row.BOMQuantity()->GetAsFloat()) : IsZeroAmount(row.UsedQuantity()->GetAsFloat())) {
    fail(FromBOMJournal ? row.BOMQuantity() : row.UsedQuantity(), u"íhluts má ekki vera 0.", 3021943,
         row.UsedQuantity());
  }
  messages.RaiseIfAny();
}

void TTableInBOMFabricateItems::ValidateLine(int32_t salesType, int32_t inBillOfMaterialType, const String& itemCode,
                                             const String& warehouse, const String& number, double quantity) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  fItems->DisableControls();
  RestoreOnExit back([this] { fItems->EnableControls(); });
  fItems->SetIndexNumber(inventory::kItemsByCode);
  // Refuse does not return, so the code after each check can rely on its having passed.
  if (!fItems->Findkey({Variant::Str(itemCode)})) {
    Refuse(u"Finn ekki íhlut \"%s\" á uppskrift \"%s\".", {itemCode, number}, 3004498);
  }
  const InItemObject& item = *fItems->Obj();
  if (item.Inactive()->GetAsBoolean()) {
    Refuse(u"Íhlutur \"%s\" á uppskrift \"%s\" er óvirkur.", {itemCode, number}, 3004499);
  }
  // Only stock items are checked against a warehouse; other classes are accepted at this point.
  if (item.ItemClass()->GetAsInteger() != inventory::kStockItem) return;
  if (company.InWarehouseVisible()) company.WarehouseExists(warehouse, true);
  company.ItemCodeInWarehouseExists(itemCode, warehouse, true);
  // Stock has to cover the line only when it is issued now: for an item of the produce type, a
  // sales invoice or a job invoice. Other lines stop after the warehouse checks.
  const bool issued = inBillOfMaterialType ==
                          static_cast<int32_t>(TComboBox_InBillOfMaterialType::_cbInProduceItem) ||
                      salesType == fabrication::kSalesInvoice ||
                      salesType == fabrication::kJobInvoice;
  if (!issued || company.InItemNegativeInventory(itemCode, warehouse)) return;
  const double onHand = company.InVentOnHandTotal(itemCode, warehouse);
  // With 5 on hand, a quantity of 8 leaves -3 and is refused, and the message shows both -3 and 5.
  // A quantity of 5 leaves exactly 0 and passes.
  if (onHand - quantity < 0) {
    Refuse(u"Ekki er nægt magn (%s) í birgðageymslu \"%s\" (%s) fyrir vörunúmer \"%s\".",
           {Format(u"%14.2n", {onHand - quantity}), warehouse, Format(u"%14.2n", {onHand}), itemCode}, 3004502);
  }
}

}  // namespace brennic
