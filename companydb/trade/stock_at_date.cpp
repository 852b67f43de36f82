// Stock at the end of an earlier day: the batch-stock or item-warehouse rows, less the inventory
// transactions dated after it; and the stock of a whole item group.
#include <cmath>
#include <unordered_set>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

using stock::Number;
using stock::Text;

// Past stock is worked out backwards: today's quantities are summed from the stock rows, and the
// movements dated after the wanted day are taken off again. One method serves a named batch, the
// stock without a batch and the total, and the item and group figures are built on it. The summing
// helpers put a range on shared tables and lift it when they return, so a caller must not be
// walking the same table.
const String kEmptyBatch = u"_EMPTYBATCH_";

double SumRows(TvqTable& rows, int32_t indexNumber, const std::vector<Variant>& key) {
  const RangeScope range(rows);
  rows.SetIndexNumber(indexNumber);
  rows.SetRange(key);
  double total = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) total += Number(rows, u"Quantity");
  return total;
}

// Empty parts are left out rather than sent as blanks, so the warehouse moves up to second place
// when there is no middle part. The index used with the key has to match: item, batch, warehouse
// with a batch, and item, warehouse without one.
std::vector<Variant> ItemKey(const String& itemCode, const String& middle,
                             const String& warehouse) {
  std::vector<Variant> key{Variant::Str(itemCode)};
  if (!middle.empty()) key.push_back(Variant::Str(middle));
  if (!warehouse.empty()) key.push_back(Variant::Str(warehouse));
  return key;
}

// The movements of the item dated after toDate, of the batch (none for kEmptyBatch) and the
// warehouse when given.
double LaterMovements(TvqTable& movements, const String& itemCode, const String& batchNumber,
                      int32_t toDate, const String& warehouse) {
  // These are the fields the loop below reads, so the list and the loop have to change together.
  const OnlyFieldsScope fields(movements, {u"Quantity", u"Warehouse", u"BatchNumber"});
  const RangeScope range(movements);
  movements.SetIndexNumber(2);
  // The range starts one day later, so movements of toDate itself still count as stock of that
  // day. Packed dates need the date function, not a plain addition.
  const uint32_t from = DateRecAddDays(static_cast<uint32_t>(toDate), 1);
  movements.SetRange({Variant::Str(itemCode), Variant::Integer(static_cast<int32_t>(from))},
                     {Variant::Str(itemCode), Variant::Integer(static_cast<int32_t>(MaxDateRec))});
  double total = 0;
  for (movements.First(); !movements.Eof(); movements.Next()) {
    const double quantity = Number(movements, u"Quantity");
    if (std::fabs(quantity) <= 1e-12) continue;
    const String batch = Text(movements, u"BatchNumber");
    if (batchNumber == kEmptyBatch && !batch.empty()) continue;
    if (!batchNumber.empty() && batchNumber != kEmptyBatch && batch != batchNumber) continue;
    // The range covers item and date only, so batch and warehouse are filtered row by row.
    if (!warehouse.empty() && Text(movements, u"Warehouse") != warehouse) continue;
    total += quantity;
  }
  return total;
}

}  // namespace

double TvqDefaultDatabase::InVentOnHandInBatch(const String& itemCode, const String& batchNumber,
                                               int32_t toDate, const String& warehouse) {
  double result = 0;
  TvqTable& batchStock = tables::InItemBatchWarehouseTable(*this);
  if (!batchNumber.empty() && batchNumber != kEmptyBatch) {
    result += SumRows(batchStock, 1, ItemKey(itemCode, batchNumber, warehouse));
  }
  // Stock without a batch has no rows of its own; it is the item-warehouse total less all batch
  // rows. With 100 in the warehouse and 70 in batches, 30 remains.
  if (batchNumber == kEmptyBatch) {
    result -= SumRows(batchStock, 2, ItemKey(itemCode, String(), warehouse));
  }
  if (batchNumber.empty() || batchNumber == kEmptyBatch) {
    result += SumRows(tables::InItemWarehouseTable(*this), 1, ItemKey(itemCode, String(), warehouse));
  }
  // Quantities are signed, so a later receipt of 5 lowers the result by 5 and a later issue of -4
  // raises it by 4.
  if (toDate != 0) {
    result -= LaterMovements(tables::IntransTable(*this), itemCode, batchNumber, toDate, warehouse);
  }
  return result;
}

double TvqDefaultDatabase::InVentOnHandForItem(const String& itemCode, int32_t toDate,
                                               const String& warehouse) {
  return InVentOnHandInBatch(itemCode, String(), toDate, warehouse);
}

double TvqDefaultDatabase::InventOnHandInGroup(const String& inGroup, int32_t toDate,
                                               const String& wareHouse) {
  // The stock of an item reads no items table, so the shared one stays on the walk.
  TvqTable* items = &tables::InItemsTable(*this);
  const RangeScope range(*items);
  items->SetIndexNumber(3);
  items->SetRange({Variant::Str(inGroup)});
  const bool unitCodes = InItemUnitCodesVisible();
  const bool defaultWarehouse = Trim(wareHouse).empty();
  TTableInItemWarehouseLookup& itemWarehouses = RegisterLookupTable<TTableInItemWarehouseLookup>();
  std::unordered_set<String> visited;
  double total = 0;
  for (items->First(); !items->Eof(); items->Next()) {
    const String itemCode = Text(*items, u"ItemCode");
    // An item code met a second time in the walk is skipped, so its stock is not added twice.
    if (!visited.insert(itemCode).second) continue;
    // A wareHouse of blanks counts as not given. Should the default be empty, the key drops it and
    // the item is summed over all its warehouses.
    const String warehouse = defaultWarehouse ? itemWarehouses.Default(itemCode) : wareHouse;
    const double onHand = InVentOnHandForItem(itemCode, toDate, warehouse);
    const double unit = unitCodes ? 1 : Number(*items, u"UnitQuantity");
    // A UnitQuantity near 0 counts as not filled in and leaves the quantity unconverted: 12 on
    // hand gives 6 with a unit of 0.5, but 12 with a unit of 0.
    total += std::fabs(unit) >= 0.0001 ? onHand * unit : onHand;
  }
  return total;
}

}  // namespace brennic
