// The stock movements and counters of the item-warehouse rows and their batch stock. Every check
// that can refuse a movement runs before the first write, so that a refused movement changes no
// stock; the caller's transaction holds the writes together.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

// Any value but 0 restricts batch handling in two places: MovementBookedPerBatch excludes some
// movements from batch stock, and CheckMovementBatch looks up the batch for purchase journals
// only.
constexpr int32_t kBatchOnlyAtGoodsReceipt = 24645;  // IN-BATCHUSEONLYINPURCHASEINGGOODS
constexpr int32_t kCountingSkipsBatch = 24654;       // IN-BATCHWHENCOUNTINGSKIPBATCH
// Items of these two classes carry stock. The movements and counters of UpdateWarehouse_Intrans
// and UpdateWarehouseInTrans_ForQuantityType pass over every other class without an error.
constexpr int32_t kWarehouseStockItem = 0;
constexpr int32_t kWarehouseBillOfMaterialItem = 4;
// Transaction origins (TComboBox_Origin).
constexpr int32_t kSOInvoice = 3, kSOOpenInvoice = 7, kINBOMFabricate = 16, kPOJournal = 26,
                  kPOPostedJournal = 27, kInUndispatchedSalesOrder = 44, kInPrescription = 50;
// Given as the batch number, this text makes CheckMovementBatch return without looking the batch
// up.
const String kDontCheckBatch = u"<DONT_CHECK>";

// The tolerance catches the remainders of floating-point sums: 0.1 + 0.2 - 0.3 leaves about
// 5.6e-17, which must not count as a movement.
bool IsZero(double quantity) { return std::fabs(quantity) <= 1e-12; }

// The error of a refused movement, on a field of the database's inventory transaction table.
[[noreturn]] void RaiseMovementError(TvqDefaultDatabase& database, const char16_t* fieldName,
                                     const String& text, const FormatArgs& args,
                                     int32_t messageId) {
  const TvqField* field = tables::IntransTable(database).vqFieldByName(fieldName);
  // The finished message goes in as an argument of "%s" and not as the format itself, so a percent
  // sign in an item code or a warehouse name is not read as a placeholder.
  RaiseDatabaseError(u"%s", {FormatCatalogMessage(text, args, messageId)}, kErrFieldValueInvalid,
                     field);
}

// Adds to the stored value rather than replacing it, so a negative quantity lowers it. The table
// must stand on the right row and be in edit or insert.
void AddTo(TvqTable& table, const char16_t* name, double quantity) {
  TvqField* field = table.vqFieldByName(name);
  field->SetAsFloat(field->GetAsFloat() + quantity);
}

bool IsStockClass(int32_t itemClass) {
  return itemClass == kWarehouseStockItem || itemClass == kWarehouseBillOfMaterialItem;
}

}  // namespace

// Says whether a movement also changes batch stock. With the goods-receipt setting at 0 every
// movement does. Otherwise the listed origins and transaction code 10 do not, code 3 does not when
// the counting setting is 1, and code 1 does not without a batch number. For example, origin 26
// with code 1 and batch "L7" gives true, but with an empty batch false.
bool TvqDefaultDatabase::MovementBookedPerBatch(const String& batchNumber, int32_t origin,
                                                int32_t transactionCode) {
  if (GetGeCtrlNumber(kBatchOnlyAtGoodsReceipt) == 0) return true;
  const bool notPerBatch =
      origin == kSOInvoice || origin == kSOOpenInvoice || origin == kINBOMFabricate ||
      origin == kInUndispatchedSalesOrder || origin == kInPrescription ||
      (transactionCode == 3 && GetGeCtrlNumber(kCountingSkipsBatch) == 1) ||
      (transactionCode == 1 && batchNumber.empty()) || transactionCode == 10;
  return !notPerBatch;
}

// Books one movement on the item-warehouse row and, where batches apply, on the batch stock. The
// sign of quantity gives the direction. The existence checks also place the shared tables on the
// rows that are read further down, so their order matters.
void TvqDefaultDatabase::UpdateWarehouse_Intrans(const String& itemCode, const String& wareHouse,
                                                 const String& batchNumber, int32_t origin,
                                                 int32_t transactionCode, double quantity,
                                                 double netWeight,
                                                 bool /*allowNegativeInventory*/,
                                                 bool allowEmptyBatch) {
  // Comes before the checks, so a zero quantity raises no error even for an unknown item, and its
  // netWeight is not booked either.
  if (IsZero(quantity)) return;
  if (!ItemCodeExists(itemCode, false)) {
    RaiseMovementError(*this, u"ItemCode", u"Vörunúmer \"%s\" finnst ekki í birgðaskrá.",
                       {itemCode}, 3018348);
  }
  TvqTable& items = tables::InItemsTable(*this);
  // Items without stock return before the warehouse is looked at, so they may be booked with a
  // warehouse that does not exist.
  if (!IsStockClass(items.vqFieldByName(u"ItemClass")->GetAsInteger())) return;
  const bool useBatchStock = items.vqFieldByName(u"UseBatchStock")->GetAsBoolean();
  if (!InWarehouseExists(wareHouse, false)) {
    RaiseMovementError(*this, u"Warehouse", u"Birgðageymsla \"%s\" er ekki til.", {wareHouse},
                       3018349);
  }
  // The code as the warehouse register stores it, kept for the batch stock row, where it is part
  // of the key.
  const String warehouseCode = tables::InWarehouseTable(*this).vqFieldByName(u"Code")->GetAsString();
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  rows.SetIndexNumber(1);
  // The row is required and not made here; it must have been created beforehand, as
  // CreateItemInWarehouse does.
  if (!rows.Findkey({Variant::Str(itemCode), Variant::Str(wareHouse)})) {
    RaiseMovementError(*this, u"Warehouse", u"Vörunúmer \"%s\" er ekki til birgðageymslu \"%s\".",
                       {itemCode, wareHouse}, 3018350);
  }
  // The batch is checked before the stock is touched, so that a refused batch changes nothing.
  const bool changesBatchStock = InUseBatch() && useBatchStock &&
                                 MovementBookedPerBatch(batchNumber, origin, transactionCode) &&
                                 (!allowEmptyBatch || !batchNumber.empty());
  if (changesBatchStock) CheckMovementBatch(itemCode, batchNumber, origin);
  rows.Edit();
  stock::PostOrCancel(rows, [&] {
    AddTo(rows, u"Quantity", quantity);
    // The weight is passed without a direction and takes that of the quantity: quantity -5 with
    // netWeight 2.5 lowers NetWeight by 2.5.
    AddTo(rows, u"NetWeight", quantity >= 0 ? netWeight : -netWeight);
    // These two origins keep a counter of their own beside Quantity, moved by the same signed
    // amount.
    if (origin == kPOJournal) AddTo(rows, u"QuantityBookedInPoJournals", quantity);
    if (origin == kInUndispatchedSalesOrder) AddTo(rows, u"QuantityUndispatchedSalesOrder", quantity);
  });
  if (changesBatchStock) AddToBatchStock(itemCode, batchNumber, warehouseCode, quantity);
}

// Raises an error if the batch is unknown for the item. When the goods-receipt setting is on, only
// the two purchase journal origins are checked; when it is 0, all origins are.
void TvqDefaultDatabase::CheckMovementBatch(const String& itemCode, const String& batchNumber,
                                            int32_t origin) {
  if (batchNumber == kDontCheckBatch) return;
  if (origin != kPOJournal && origin != kPOPostedJournal &&
      GetGeCtrlNumber(kBatchOnlyAtGoodsReceipt) != 0) {
    return;
  }
  TvqTable& batches = tables::InBatchNumberTable(*this);
  // This index begins with the batch number, so the key values stand in the opposite order to the
  // item-first searches elsewhere.
  batches.SetIndexNumber(2);
  if (!batches.Findkey({Variant::Str(batchNumber), Variant::Str(itemCode)})) {
    RaiseMovementError(*this, u"BatchNumber", u"Lota \"%s\" er ekki til fyrir vörunúmer \"%s\".",
                       {batchNumber, itemCode}, 3018352);
  }
}

// Keeps one row for each item, batch and warehouse, made at the first movement and added to
// afterwards. The items table must still stand on the moved item, because a new row takes its item
// code from there.
void TvqDefaultDatabase::AddToBatchStock(const String& itemCode, const String& batchNumber,
                                         const String& warehouse, double quantity) {
  TvqTable& batchStock = tables::InItemBatchWarehouseTable(*this);
  batchStock.SetIndexNumber(1);
  if (batchStock.Findkey(
          {Variant::Str(itemCode), Variant::Str(batchNumber), Variant::Str(warehouse)})) {
    batchStock.Edit();
  } else {
    batchStock.Insert();
    batchStock.vqFieldByName(u"ItemCode")->SetAsString(
        tables::InItemsTable(*this).vqFieldByName(u"ItemCode")->GetAsString());
    batchStock.vqFieldByName(u"BatchNumber")->SetAsString(batchNumber);
    batchStock.vqFieldByName(u"Warehouse")->SetAsString(warehouse);
  }
  stock::PostOrCancel(batchStock, [&] { AddTo(batchStock, u"Quantity", quantity); });
}

// Adds to one counter of the item-warehouse row, chosen by quantityType as a position in
// kCounters: 0 is QuantityOnBackOrders, 5 is QuantityWOPPending, and 6 or more raises an error.
// Callers pass the bare number, so the order of the names must not change.
void TvqDefaultDatabase::UpdateWarehouseInTrans_ForQuantityType(const String& itemCode,
                                                                const String& wareHouse,
                                                                double quantity,
                                                                uint8_t quantityType) {
  static const char16_t* const kCounters[] = {u"QuantityOnBackOrders",       u"QuantityPoOrders",
                                              u"QuantityInPoJournals",       u"QuantityWOP",
                                              u"QuantityBookedInPoJournals", u"QuantityWOPPending"};
  if (IsZero(quantity)) return;
  if (!ItemCodeExists(itemCode, false)) {
    RaiseMovementError(*this, u"ItemCode", u"Vörunúmer \"%s\" finnst ekki í birgðaskrá.",
                       {itemCode}, 3018354);
  }
  if (!IsStockClass(tables::InItemsTable(*this).vqFieldByName(u"ItemClass")->GetAsInteger())) {
    return;
  }
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  rows.SetIndexNumber(1);
  if (!rows.Findkey({Variant::Str(itemCode), Variant::Str(wareHouse)})) {
    RaiseMovementError(*this, u"ItemCode", u"Vörunúmer \"%s\" er ekki til birgðageymslu \"%s\".",
                       {itemCode, wareHouse}, 3018356);
  }
  // Tested before the array is indexed. The type is unsigned, so the upper bound is the only one
  // needed.
  if (quantityType >= std::size(kCounters)) {
    const TvqField* field = tables::IntransTable(*this).vqFieldByName(u"ItemCode");
    RaiseDatabaseError(u"Röng tegund í UpdateWarehouseInTrans_ForQuantityType %d",
                       {static_cast<int32_t>(quantityType)}, kErrFieldValueInvalid, field);
  }
  AddToItemWarehouseRow(rows, kCounters[quantityType], quantity);
}

// Changes the row the table stands on at the moment of the call; the caller must have found it
// first.
void TvqDefaultDatabase::AddToItemWarehouseRow(TvqTable& rows, const char16_t* fieldName,
                                               double quantity) {
  rows.Edit();
  stock::PostOrCancel(rows, [&] { AddTo(rows, fieldName, quantity); });
}

// Unlike the movements above, this looks at neither the item register nor the item class. The
// item-warehouse row alone decides, and PurchaseRowOf throws if it is missing.
void TvqDefaultDatabase::UpdateWarehouse_PoLine(const String& itemCode, const String& warehouse,
                                                double quantity) {
  if (IsZero(quantity)) return;
  AddToItemWarehouseRow(PurchaseRowOf(itemCode, warehouse), u"QuantityPoOrders", quantity);
}

// A non-zero debCred reverses the sign: quantity 5 with debCred 1 lowers the counter by 5, with 0
// it raises it by 5.
void TvqDefaultDatabase::UpdateWarehouse_PoJline(const String& itemCode, const String& wareHouse,
                                                 double quantity, int32_t debCred) {
  if (IsZero(quantity)) return;
  AddToItemWarehouseRow(PurchaseRowOf(itemCode, wareHouse), u"QuantityInPoJournals",
                        debCred != 0 ? -quantity : quantity);
}

// Returns the shared table placed on the row, not a copy of the row. The caller must use it before
// anything else searches the same table.
TvqTable& TvqDefaultDatabase::PurchaseRowOf(const String& itemCode, const String& warehouse) {
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  rows.SetIndexNumber(1);
  if (!rows.Findkey({Variant::Str(itemCode), Variant::Str(warehouse)})) {
    throw Exception(FormatCatalogMessage(
        u"Finn ekki birgðageymslu \"%s\" fyrir vörunúmer \"%s\"", {warehouse, itemCode}, 3018902));
  }
  return rows;
}

}  // namespace brennic
