// The inventory transactions' fields, posting and deleting. A post or delete and every stock and
// period-total write it causes run in one nested transaction with the row, its serial numbers
// and its variations:
//   Post:   transaction { stock; period totals; serial status; the line chain's post }
//   Delete: transaction { stock; memo; period totals; the line chain's delete }
// The calculated fields are in inventory_trans_fields.cpp.
#include "tables/in/inventory_trans_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/date_variants.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/item_classes.h"
#include "tables/in/items_table.h"
#include "tables/in/period_totals_table.h"

namespace brennic {
namespace {

// Keeps the stock rows and period totals in step with the inventory transactions. A post or delete
// takes the row's values as a StoredRow, an edit also takes the values from before the edit, and
// the difference goes to the company's stock service and to the totals table. Those writes come
// before the base class writes or deletes the row, because they depend on the table's state and on
// the current row. The items lookup is registered when the table opens, and the item-based methods
// rely on it. Work on stock is skipped when the table is open on something other than a company
// database.
constexpr int32_t kUseNewInTotalsFile = 24685;  // IN-USENEWINTOTALSFILE
constexpr int32_t kOpenSalesInvoice = 7;
constexpr int32_t kCostCorrection = 9;
constexpr int32_t kCountTransaction = 3;

// Null when the database is of another kind; callers test for that before they use it.
TvqDefaultDatabase* CompanyDatabase(TvqDatabase* database) {
  return dynamic_cast<TvqDefaultDatabase*>(database);
}

// Shared by the table and its read-only lookup, so both open the same data file under the same
// table id.
void ConfigureTransactions(TvqTable& table) {
  table.SetTableName(u"INTRANS.DAT");
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(IDTABLEINTRANSACTIONS);
}

// Codes are compared with Icelandic collation, the comparison used throughout this file to decide
// whether an edit stays on the same item, warehouse or batch.
bool SameText(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// What a row of this quantity and weight has added to its stock row's weight: the stock service
// adds the weight of a movement into stock, takes it off for one out of stock, and moves nothing
// for a zero quantity.
double SignedWeight(double quantity, double netWeight) {
  // A quantity of 10 with weight 25 gives 25, and -10 with weight 25 gives -25. The tolerance is
  // the same as in UpdateStockOnPost(), so both agree on what counts as zero.
  if (std::fabs(quantity) <= 1e-12) return 0;
  return quantity > 0 ? netWeight : -netWeight;
}

}  // namespace

// A read-only view of the transactions that skips calculated fields, so reading through it does
// not trigger the lookups those need.
TTableINTransLookup::TTableINTransLookup() {
  ConfigureTransactions(*this);
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableINTransLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  // fObj is usable only after this call, which ties the record object to the fields the base class
  // has just created.
  BindRecordObject(*this, fObj);
  // The view reads what the table wrote: a condition on either number compares it in that form.
  fObj->Vendor()->StringRJust = true;
  fObj->Customer()->StringRJust = true;
}

TTableINTrans::TTableINTrans() {
  ConfigureTransactions(*this);
  ChangeLogSkipUpdate = true;
  SetSkipRefreshHead(true);
}

TTableINTrans::~TTableINTrans() {
  // Totals() allocates fTotals with new, so this table deletes it, except while the database
  // itself is being destroyed.
  if (Database() && Database()->Destroying()) return;
  delete fTotals;
}

void TTableINTrans::DoCreateFields() {
  TBaseVariationTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // From here on the base class is told which fields hold the item, date, warehouse, quantity,
  // packages and weight. This must follow BindRecordObject(), which supplies them.
  SetItemCodeField(fObj->ItemCode());
  SetDateField(fObj->JournalDate());
  // Stored as the vendor and customer files key them, so a look-up by either number finds the row.
  fObj->Vendor()->StringRJust = true;
  fObj->Customer()->StringRJust = true;
  WareHouseField = fObj->Warehouse();
  QuantityField = fObj->Quantity();
  NumberOfPackagesField = fObj->NumberOfPackages();
  NetWeightField = fObj->NetWeight();
  CountedQuantityField = fObj->Quantity();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransTypeInTransaction);
  SetMasterVariationTableId(IDTABLEINTRANSACTIONS);
  SetDisplayDecimals();
}

TvqDefaultDatabase* TTableINTrans::Company() const { return CompanyDatabase(Database()); }

void TTableINTrans::SetDisplayDecimals() {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  // Without a company there are no decimal settings to apply, and the price columns keep their
  // defaults too.
  if (!company) return;
  for (TvqField* field : {fObj->Quantity(), fObj->InventOnHand(), fObj->UnitVolume(),
                          fObj->CountedQuantity()}) {
    company->SetQuantityDecimals(field);
  }
  company->SetExchangeDecimals(fObj->Exchange());
  company->SetCostPriceDecimals(fObj->CostPrice(), false);
  company->SetAmountDecimals(fObj->CostAmount(), false);
  company->SetAmountDecimals(fObj->SalesAmount(), false);
  company->SetNetWeightDecimals(fObj->NetWeight());
  company->SetNumberOfPackagesDecimals(fObj->NumberOfPackages());
  company->SetPurchaseDecimals(fObj->VendorPrice());
  company->SetPercentDecimals(fObj->VendorDiscount());
  // Unit prices are averaged in a sum line, since adding them up would mean nothing; the amounts
  // are not changed here.
  fObj->CostPrice()->FieldOptions = foSumKindAVG;
  fObj->VendorPrice()->FieldOptions = foSumKindAVG;
  // A user without the right to cost prices loses the cost amount as well, because amount divided
  // by quantity would reveal the price.
  if (company->UserNoCostPriceInfoRights()) {
    HideField(fObj->CostPrice());
    HideField(fObj->CostAmount());
  }
}

void TTableINTrans::InternalOpen() {
  TBaseVariationTable::InternalOpen();
  // Until this has run fItemsLookup is null, and Initemsobj() throws.
  fItemsLookup = &Database()->RegisterLookupTable<TTableINItems>();
  // The alias column may be absent, hence the test. Its caption is copied from the items table so
  // that both show the same text.
  if (TvqField* alias = vqFieldByName(u"AliasNumber", true)) {
    CopyDisplayLabel(*alias, *fItemsLookup->vqFieldByName(u"AliasItemCode"), String());
  }
  Database()->RegisterLookupTable<TTableINTransLookup>();
}

// Returns the item of the current row. The lookup keeps its position between calls, so repeated
// calls for one item search once. The reference stays on the shared lookup record and shows
// another item after a call for a different code; do not hold it across rows.
InItemObject& TTableINTrans::Initemsobj() {
  if (!fItemsLookup) throw Exception(u"Error _TTableINTrans.GetInitemsobj");
  auto& items = static_cast<TTableINItems&>(*fItemsLookup);
  const String itemCode = fObj->ItemCode()->GetAsString();
  // A search is made when the code differs or the lookup stands past its end, where the record
  // cannot be relied on.
  if (!SameText(items.Obj()->ItemCode()->GetAsString(), itemCode) || items.Eof()) {
    items.SetIndexNumber(1);
    items.Findkey({Variant::Str(itemCode)});
  }
  return *items.Obj();
}

// Answers false before the table is open or without a company database, where Initemsobj() could
// not be used. The const_cast is needed because finding the item may move the lookup.
bool TTableINTrans::ItemUsesSerialNumbers() const {
  if (!CompanyDatabase(Database()) || !fItemsLookup) return false;
  return const_cast<TTableINTrans*>(this)->Initemsobj().UseSerialNumbers()->GetAsBoolean();
}

bool TTableINTrans::ItemUsesVariations() const {
  if (!CompanyDatabase(Database()) || !fItemsLookup) return false;
  return !const_cast<TTableINTrans*>(this)->Initemsobj().Variation()->GetAsString().empty();
}

// Tests fObj first, so it can be called before the fields are created.
bool TTableINTrans::IsCountingLine() const {
  return fObj && fObj->TransactionCode()->GetAsInteger() == kCountTransaction;
}

// Keeps the amounts in line with what the user types. A change of quantity or packages
// recalculates both amounts, while a change of one price recalculates only its own amount.
void TTableINTrans::DoFieldChange(TvqField& field) {
  TBaseVariationTable::DoFieldChange(field);
  const bool quantityOrPackages = &field == fObj->Quantity() || &field == fObj->NumberOfPackages();
  if (quantityOrPackages || &field == fObj->PurchasePrice()) {
    fObj->PurchaseAmount()->SetAsFloat(fObj->Quantity()->GetAsFloat() *
                                       fObj->PurchasePrice()->GetAsFloat());
  }
  // A cost correction carries an amount that does not follow from quantity times price, so it is
  // left as entered. Otherwise the amount is rounded to two decimals: 3 at 0.333 gives 0.999,
  // stored as 1.00.
  if ((quantityOrPackages || &field == fObj->CostPrice()) &&
      fObj->TransactionCode()->GetAsInteger() != kCostCorrection) {
    fObj->CostAmount()->SetAsFloat(RoundToDecimals(
        2, fObj->Quantity()->GetAsFloat() * fObj->CostPrice()->GetAsFloat()));
  }
}

void TTableINTrans::MapFieldData(TvqField& field, const Variant& value, String& warningText) {
  TBaseVariationTable::MapFieldData(field, value, warningText);
  // Lets a bar code be entered in the item code field: when the value is found in the bar code
  // table, the field gets the item code it belongs to. If not, the value stays as the base class
  // mapped it.
  if (&field != fObj->ItemCode() || !CompanyDatabase(Database())) return;
  TvqTable& barcodes = tables::InBarCodeTable(*CompanyDatabase(Database()));
  barcodes.SetIndexNumber(2);
  if (barcodes.Findkey({Variant::Str(value.AsString())})) {
    field.SetAsString(barcodes.vqFieldByName(u"ItemCode")->GetAsString());
  }
}

void TTableINTrans::UpdateWarehouseTableForQuantityType(const String& itemCode,
                                                        const String& wareHouse, double quantity,
                                                        uint8_t quantityType) {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  if (!company) return;
  company->UpdateWarehouseInTrans_ForQuantityType(itemCode, wareHouse, quantity, quantityType);
}

void TTableINTrans::UpdateWarehouseTableForBackOrder(const String& itemCode,
                                                     const String& wareHouse, double quantity) {
  UpdateWarehouseTableForQuantityType(itemCode, wareHouse, quantity, 0);
}

// --- posting and deleting ---

TTableINTrans::StoredRow TTableINTrans::CurrentRow() {
  return {fObj->ItemCode()->GetAsString(),   fObj->Warehouse()->GetAsString(),
          fObj->BatchNumber()->GetAsString(), fObj->Quantity()->GetAsFloat(),
          fObj->CostAmount()->GetAsFloat(),   fObj->NetWeight()->GetAsFloat(),
          fObj->JournalDate()->GetAsDate()};
}

// The same values as they were before the edit. InternalPost() calls it only in dsEdit and keeps
// the result in fOldRow for the stock and totals updates.
TTableINTrans::StoredRow TTableINTrans::OldRow() {
  auto text = [this](TvqField* field) { return OldValue(*field).AsString(); };
  auto number = [this](TvqField* field) { return OldValueFloat(*field); };
  return {text(fObj->ItemCode()),      text(fObj->Warehouse()),     text(fObj->BatchNumber()),
          number(fObj->Quantity()),    number(fObj->CostAmount()), number(fObj->NetWeight()),
          DateRecOfVariant(OldValue(*fObj->JournalDate()))};
}

// The order matters: the old values are taken first, then stock and totals are written, then the
// status is set so that it is saved with the row by the base post. Commit() is reached only if no
// step throws.
void TTableINTrans::InternalPost() {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  // A row in local currency always gets the company's own code for it and an exchange rate of 1.
  // The values are assigned without change events, so DoFieldChange() does not run for them.
  if (company && company->IsLocalCurrency(fObj->CurrencyCode()->GetAsString())) {
    AssignValueNoChangeEvent(fObj->CurrencyCode(), Variant::Str(company->LocalCurrency()));
    AssignValueNoChangeEvent(fObj->Exchange(), Variant::Double(1));
  }
  if (State() == dsEdit) fOldRow = OldRow();
  TransactionScope transaction(*Database());
  UpdateStockOnPost();
  UpdatePeriodTotals(false);
  // Rows of an open sales invoice get no direction. For the rest a negative quantity means out,
  // and zero counts as in.
  if (fObj->Origin()->GetAsInteger() == kOpenSalesInvoice) {
    SetIntransStatus(TComboBox_INJLineTransferStatus::_cbINJLineNone);
  } else if (fObj->Quantity()->GetAsFloat() < 0) {
    SetIntransStatus(TComboBox_INJLineTransferStatus::_cbINJLineOut);
  } else {
    SetIntransStatus(TComboBox_INJLineTransferStatus::_cbINJLineIn);
  }
  TBaseVariationTable::InternalPost();
  transaction.Commit();
}

// An edit moves stock as if the stored row were deleted and the new one inserted: the weight
// follows the difference of the two rows' signed weights, not the new row's whole weight.
void TTableINTrans::UpdateStockOnPost() {
  const StoredRow row = CurrentRow();
  if (State() != dsEdit) {
    UpdateWarehouse(row.itemCode, row.warehouse, row.batchNumber, row.quantity, row.netWeight,
                    false);
    return;
  }
  const StoredRow& old = fOldRow;
  // On the same stock row only the difference is moved; otherwise the old row is backed out and
  // the new one put in, further down.
  if (SameText(row.itemCode, old.itemCode) && SameText(row.warehouse, old.warehouse) &&
      SameText(row.batchNumber, old.batchNumber)) {
    const double difference = row.quantity - old.quantity;
    const double weightChange =
        SignedWeight(row.quantity, row.netWeight) - SignedWeight(old.quantity, old.netWeight);
    if (std::fabs(difference) <= 1e-12) {
      MoveStockWeight(row.itemCode, row.warehouse, weightChange);
    } else {
      // The service gives the weight the sign of the quantity, so the sign is turned round for an
      // outward difference. Going from 10 with weight 20 to 4 with weight 8 gives a difference of
      // -6 and a weight change of -12; 12 is passed on, and the service takes it off.
      UpdateWarehouse(row.itemCode, row.warehouse, row.batchNumber, difference,
                      difference > 0 ? weightChange : -weightChange, false);
    }
    return;
  }
  // Item, warehouse or batch has changed. The old quantity is negated to undo its movement, and an
  // empty batch is allowed here only if the stored row had none.
  UpdateWarehouse(old.itemCode, old.warehouse, old.batchNumber, -old.quantity, old.netWeight,
                  old.batchNumber.empty());
  UpdateWarehouse(row.itemCode, row.warehouse, row.batchNumber, row.quantity, row.netWeight,
                  false);
}

// The row's current origin and transaction code go along with every movement, including the one
// that backs out an old row.
void TTableINTrans::UpdateWarehouse(const String& itemCode, const String& warehouse,
                                    const String& batchNumber, double quantity, double netWeight,
                                    bool allowEmptyBatch) {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  if (!company) return;
  company->UpdateWarehouse_Intrans(itemCode, warehouse, batchNumber,
                                   fObj->Origin()->GetAsInteger(),
                                   fObj->TransactionCode()->GetAsInteger(), quantity, netWeight,
                                   AllowNegativeInventory, allowEmptyBatch);
}

// A weight edit at an unchanged quantity: the stock service moves nothing for a zero quantity,
// so the weight goes onto the stock row here, under the service's own conditions.
void TTableINTrans::MoveStockWeight(const String& itemCode, const String& warehouse,
                                    double netWeight) {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  // The item's class is read from the items table below, after ItemCodeExists() has looked the
  // item up. A negligible weight or an unknown item ends the method without a write.
  if (!company || std::fabs(netWeight) <= 1e-12 || !company->ItemCodeExists(itemCode, false)) {
    return;
  }
  const int32_t itemClass =
      tables::InItemsTable(*company).vqFieldByName(u"ItemClass")->GetAsInteger();
  if (itemClass != inventory::kStockItem && itemClass != inventory::kBillOfMaterialItem) return;
  TvqTable& rows = tables::InItemWarehouseTable(*company);
  rows.SetIndexNumber(1);
  // No stock row is created here: if the item has none in this warehouse, the weight goes nowhere.
  if (!rows.Findkey({Variant::Str(itemCode), Variant::Str(warehouse)})) return;
  TvqField* weight = rows.vqFieldByName(u"NetWeight");
  rows.Edit();
  // The weight is added with its sign, so a negative change lowers the stock row's weight.
  stock::PostOrCancel(rows, [&] { weight->SetAsFloat(weight->GetAsFloat() + netWeight); });
}

// Created on first use and then kept, so tables that never post do not open the totals file. It is
// opened again if it has been closed since.
TTableINTotals& TTableINTrans::Totals() {
  if (!fTotals) {
    fTotals = new TTableINTotals();
    fTotals->SetDatabase(Database());
    fTotals->SetBoolProp(tbpDoNotCalcFields, true);
  }
  if (!fTotals->Active()) fTotals->Open();
  return *fTotals;
}

// Follows the same pattern as the stock update, but by period, item and warehouse; the batch plays
// no part. It reads State() and fOldRow, so it must run before the base class posts the row.
void TTableINTrans::UpdatePeriodTotals(bool deleting) {
  TvqDefaultDatabase* company = CompanyDatabase(Database());
  if (company && company->GetGeCtrlNumber(kUseNewInTotalsFile) == 0) return;
  const StoredRow row = CurrentRow();
  TTableINTotals& totals = Totals();
  if (deleting) {
    totals.UpdateBalance(row.journalDate, row.itemCode, row.warehouse, -row.quantity,
                         -row.costAmount, true);
    return;
  }
  if (State() != dsEdit) {
    totals.UpdateBalance(row.journalDate, row.itemCode, row.warehouse, row.quantity,
                         row.costAmount, false);
    return;
  }
  const StoredRow& old = fOldRow;
  // Two dates in the same period share one balance, so only the difference is written: from 10
  // costing 1000 to 12 costing 1300 adds 2 and 300.
  if (TTableINTotals::AJustPeriod(row.journalDate, 0) ==
          TTableINTotals::AJustPeriod(old.journalDate, 0) &&
      SameText(row.itemCode, old.itemCode) && SameText(row.warehouse, old.warehouse)) {
    totals.UpdateBalance(row.journalDate, row.itemCode, row.warehouse,
                         row.quantity - old.quantity, row.costAmount - old.costAmount, false);
    return;
  }
  // The period, item or warehouse has changed, so the old values leave their own balance before
  // the new ones enter theirs.
  totals.UpdateBalance(old.journalDate, old.itemCode, old.warehouse, -old.quantity,
                       -old.costAmount, false);
  totals.UpdateBalance(row.journalDate, row.itemCode, row.warehouse, row.quantity,
                       row.costAmount, false);
}

// Everything that needs the row's values, including the record id for its memos, runs before the
// base class deletes the row.
void TTableINTrans::InternalDelete() {
  TransactionScope transaction(*Database());
  const StoredRow row = CurrentRow();
  // The negated quantity reverses the original movement: a row of 10 with weight 20 is passed as
  // -10 with weight 20, which takes both off the stock row.
  UpdateWarehouse(row.itemCode, row.warehouse, row.batchNumber, -row.quantity, row.netWeight,
                  false);
  if (TvqDefaultDatabase* company = CompanyDatabase(Database())) {
    company->DeleteGeMemo(IDTABLEINTRANSACTIONS, fObj->RecordId()->GetAsInteger(), nullptr, -1, -1);
  }
  UpdatePeriodTotals(true);
  TBaseVariationTable::InternalDelete();
  transaction.Commit();
}

}  // namespace brennic
