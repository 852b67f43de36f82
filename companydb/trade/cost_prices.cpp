// The cost price of an item leaving stock by its cost method: the item card, the average of the
// receipt layers on hand, first in first out, the line's own, the serial numbers sold, or the
// receipt the sales line refers to. None raises for missing data.
#include <cmath>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/item_classes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_lookup_manager.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "foundation/serial_number_collection.h"
#include "records/definitions/generated/so_records.h"
#include "tables/in/serial_number_tables.h"
#include "tables/in/stock_tables.h"

namespace brennic {
namespace {

using stock::kBOMItem;
using stock::kExtraFeeItem;
using stock::kHotelStayFeeItem;
using stock::kStockItem;

// Cost methods (the CostMethod value list).
constexpr int32_t kFromCard = 0, kAverage = 1, kFifo = 2, kLifo = 3, kRefFifo = 4;
// Transaction origins and kinds.
constexpr int32_t kPOJournal = 26, kPOPostedJournal = 27, kNotAReceiptCode = 9,
                  kPOJournalNotInStock = 4;
// The LinkToTable value of a serial-number row whose LinkToRecordId names an inventory
// transaction.
constexpr int32_t kInventoryTransactionTable = 9227;
// Serves both as the least quantity that counts as a receipt and as the slack when two quantities
// are compared.
constexpr double kPositive = 0.0001;

// The item card fields that decide the cost, copied so that later calls may move the item table.
struct CostItem {
  int32_t itemClass = 0, costMethod = 0;
  double costPrice = 0;
  bool inputOnInvoice = false, useSerialNumbers = false;
};

// ItemCodeExists leaves the item table on the item, and the fields are read from that row. For a
// missing item the result is false and the defaults stay.
bool ReadCostItem(TvqDefaultDatabase& database, const String& itemCode, CostItem& item) {
  if (!database.ItemCodeExists(itemCode, false)) return false;
  const TvqTable& items = tables::InItemsTable(database);
  item.itemClass = items.vqFieldByName(u"ItemClass")->GetAsInteger();
  item.costMethod = items.vqFieldByName(u"CostMethod")->GetAsInteger();
  item.costPrice = items.vqFieldByName(u"CostPrice")->GetAsFloat();
  item.inputOnInvoice = items.vqFieldByName(u"InputCostPriceOnInvoice")->GetAsBoolean();
  item.useSerialNumbers = items.vqFieldByName(u"UseSerialNumbers")->GetAsBoolean();
  return true;
}

// What one receipt brought in; costPrice is per unit.
struct Layer {
  double quantity, costPrice;
};

// A transaction counts as a receipt when its quantity is above 0.0001, its code is not 9, and it
// is not a purchase journal line of the kind that stays out of stock.
bool IsReceiptLayer(const TvqTable& transactions) {
  const int32_t origin = transactions.vqFieldByName(u"Origin")->GetAsInteger();
  const bool notInStock = (origin == kPOJournal || origin == kPOPostedJournal) &&
                          transactions.vqFieldByName(u"TypeOfInTransaction")->GetAsInteger() ==
                              kPOJournalNotInStock;
  return transactions.vqFieldByName(u"TransactionCode")->GetAsInteger() != kNotAReceiptCode &&
         transactions.vqFieldByName(u"Quantity")->GetAsFloat() > kPositive && !notInStock;
}

// The receipt layers of the item in key order, up to and including the date when given.
std::vector<Layer> ReceiptLayers(TvqDefaultDatabase& database, const String& itemCode,
                                 const String& warehouse, bool byWarehouse, int32_t toDate) {
  // The range covers the item, and the warehouse when asked for, from date 0 to the given date, or
  // to the highest date when toDate is 0. Since the date follows in the key, the oldest layer
  // comes first and the newest last, which CostPriceByMethod relies on when it counts backwards.
  TvqTable& transactions = database.ReturnTable<TTableINTransLookup>();
  const RangeScope range(transactions);
  const Variant last = Variant::Integer(toDate != 0 ? toDate : static_cast<int32_t>(MaxDateRec));
  if (byWarehouse) {
    transactions.SetIndexNumber(4);
    transactions.SetRange({Variant::Str(itemCode), Variant::Str(warehouse), Variant::Integer(0)},
                          {Variant::Str(itemCode), Variant::Str(warehouse), last});
  } else {
    transactions.SetIndexNumber(2);
    transactions.SetRange({Variant::Str(itemCode), Variant::Integer(0)},
                          {Variant::Str(itemCode), last});
  }
  std::vector<Layer> layers;
  for (transactions.First(); !transactions.Eof(); transactions.Next()) {
    if (!IsReceiptLayer(transactions)) continue;
    layers.push_back({transactions.vqFieldByName(u"Quantity")->GetAsFloat(),
                      transactions.vqFieldByName(u"CostPrice")->GetAsFloat()});
  }
  return layers;
}

// The weighted average of the stock on hand, taking only oldestPart of the oldest layer. With 5 at
// 6 and 7 at 7 on hand, it is (30 + 49) / 12 = 6.58.
double AverageOfLayers(const std::vector<Layer>& layers, size_t oldest, double oldestPart,
                       double onHand, double quantity, double cardCost) {
  double sum = layers[oldest].costPrice * oldestPart;
  for (size_t i = oldest + 1; i < layers.size(); ++i) sum += layers[i].costPrice * layers[i].quantity;
  double divisor = onHand;
  // Units beyond the stock on hand are valued at the card's cost. Selling 15 from those 12 with a
  // card cost of 8 gives (79 + 3 * 8) / 15 = 6.87.
  if (quantity > onHand) {
    sum += (quantity - onHand) * cardCost;
    divisor = quantity;
  }
  return sum / divisor;
}

// Uses up the layers from the oldest on and returns the cost per unit. With 5 left at 6 and then 7
// at 7, a quantity of 8 costs (5 * 6 + 3 * 7) / 8 = 6.375. The caller makes sure that quantity is
// above zero, as it is the divisor.
double FirstInFirstOut(const std::vector<Layer>& layers, size_t oldest, double oldestPart,
                       double quantity, double cardCost) {
  // When the oldest layer covers the quantity, give or take 0.0001, its price is returned as it
  // stands.
  if (oldestPart - quantity >= -kPositive) return layers[oldest].costPrice;
  double need = quantity;
  double total = 0;
  for (size_t i = oldest; i < layers.size() && need > 0; ++i) {
    const double available = i == oldest ? oldestPart : layers[i].quantity;
    const double taken = available < need ? available : need;
    total += layers[i].costPrice * taken;
    need -= taken;
  }
  // What the layers cannot cover is valued at the card's cost.
  if (need > 0) total += need * cardCost;
  return total / quantity;
}

}  // namespace

// Settles the cost step by step: cases that keep the caller's price, then serial numbers, then the
// methods that need no layers, and last average or first in first out over the receipt layers.
// Where the stock or the receipts give no basis, the card's cost is returned.
double TvqDefaultDatabase::CostPriceByMethod(const String& itemCode, const String& wareHouse,
                                             double oldQuantity, double quantity,
                                             double currentCostPrice, bool fromInventory,
                                             int32_t inventoryDate,
                                             const TSerialNumberCollection* serialNumbers) {
  // An inventory count gives goods leaving stock as a negative quantity, so -3 becomes 3 here.
  if (fromInventory) quantity = -quantity;
  CostItem item;
  if (!ReadCostItem(*this, itemCode, item) || item.inputOnInvoice ||
      item.itemClass == kExtraFeeItem || item.itemClass == kHotelStayFeeItem) {
    return currentCostPrice;
  }
  const bool stockClass = item.itemClass == kStockItem || item.itemClass == kBOMItem;
  // Serial numbers go before the cost method. When they give no cost, the method below decides.
  if (item.useSerialNumbers && serialNumbers != nullptr && stockClass) {
    double serialCost = 0;
    if (SerialNumbersCost(itemCode, *serialNumbers, quantity, serialCost)) return serialCost;
  }
  if (item.costMethod == kFromCard) return item.costPrice;
  // The price as passed in is kept apart, because kRefFifo returns it even when it is 0, while the
  // methods after it fall back on the card's cost.
  const double passedIn = currentCostPrice;
  if (currentCostPrice == 0) currentCostPrice = item.costPrice;
  if (item.costMethod == kRefFifo) return passedIn;
  if (item.costMethod == kLifo || (item.costMethod != kAverage && item.costMethod != kFifo)) {
    return currentCostPrice;
  }
  if (quantity == 0) return 0;
  // A negative quantity brings goods back, so no layer is used up and the price of the line
  // stands.
  if (quantity < 0) return currentCostPrice;
  if (!stockClass) return item.costPrice;
  // The stock on hand and the layers must cover the same warehouse and date. Otherwise the layers
  // counted back below would not match the stock.
  const bool byWarehouse = InWarehouseVisible();
  const String warehouse = byWarehouse ? wareHouse : String();
  double onHand = inventoryDate != 0 ? InVentOnHandForItem(itemCode, inventoryDate, warehouse)
                                     : InVentOnHandTotal(itemCode, warehouse);
  // The line's earlier quantity is already taken from stock, so it is put back first: with 10 on
  // hand and an old quantity of 4, the line can draw on 14.
  if (!fromInventory) onHand += oldQuantity;
  if (onHand <= 0) return item.costPrice;
  const std::vector<Layer> layers =
      ReceiptLayers(*this, itemCode, warehouse, byWarehouse, inventoryDate);
  // Counts back from the newest receipt until the stock on hand is covered. With 12 on hand and
  // receipts of 10, 8 and 7, remaining goes 12, 5, -3, and the layer of 8 is the oldest still in
  // stock.
  double remaining = onHand;
  size_t oldest = layers.size();
  while (oldest > 0 && remaining > 0) remaining -= layers[--oldest].quantity;
  // The receipts do not account for the stock. This also catches an empty list, so layers[oldest]
  // below is always a valid element.
  if (remaining > 0) return item.costPrice;
  // remaining is zero or negative here, and its size is what has already left the oldest layer: 8
  // - 3 = 5.
  const double oldestPart = layers[oldest].quantity + remaining;
  if (item.costMethod == kAverage) {
    return AverageOfLayers(layers, oldest, oldestPart, onHand, quantity, item.costPrice);
  }
  return FirstInFirstOut(layers, oldest, oldestPart, quantity, item.costPrice);
}

bool TvqDefaultDatabase::SerialNumbersCost(const String& itemCode,
                                           const TSerialNumberCollection& serialNumbers,
                                           double quantity, double& cost) {
  const int count = serialNumbers.Count();
  // There must be one serial number per unit sold. Three units with two numbers, or a negative
  // quantity, are left to the cost method.
  if (count == 0 || std::fabs(count - quantity) > kPositive) return false;
  auto& serials = ReturnTable<TTableInSerialTransActionLookup>();
  TvqTable& transactions = ReturnTable<TTableINTransLookup>();
  transactions.SetIndexNumber(0);
  double sum = 0;
  bool added = false;
  for (int i = 0; i < count; ++i) {
    const RangeScope range(serials);
    serials.SetIndexNumber(1);
    serials.SetRange(
        {Variant::Str(itemCode), Variant::Str(serialNumbers.GetSerialNumberItem(i).SerialNumber)});
    int32_t latest = 0;
    for (serials.First(); !serials.Eof(); serials.Next()) {
      // A row that links to another table holds a record id of that table, which must not be
      // looked up among the inventory transactions.
      if (serials.vqFieldByName(u"LinkToTable")->GetAsInteger() != kInventoryTransactionTable) {
        continue;
      }
      if (!transactions.Findkey({serials.vqFieldByName(u"LinkToRecordId")->GetAsVariant()})) {
        continue;
      }
      const int32_t date = transactions.vqFieldByName(u"JournalDate")->GetAsInteger();
      if (transactions.vqFieldByName(u"Quantity")->GetAsFloat() <= 0 || date <= latest) continue;
      latest = date;
      sum += transactions.vqFieldByName(u"CostPrice")->GetAsFloat();
      added = true;
    }
  }
  // cost is left untouched when no transaction was found for the serial numbers.
  if (!added) return false;
  cost = sum / count;
  return true;
}

double TvqDefaultDatabase::CostPriceByReference(const SOLineObject& obj) {
  TvqTable& transactions = ReturnTable<TTableINTransLookup>();
  const RangeScope range(transactions);
  transactions.SetIndexNumber(2);
  transactions.SetRange({Variant::Str(obj.ItemCode()->GetAsString())});
  const String reference = obj.Reference()->GetAsString();
  // Walks back from the latest transaction of the item, so that the newest purchase receipt with
  // the reference decides. Without a match the result is 0.
  for (transactions.Last(); !transactions.Bof(); transactions.Prior()) {
    const int32_t origin = transactions.vqFieldByName(u"Origin")->GetAsInteger();
    if (origin != kPOJournal && origin != kPOPostedJournal) continue;
    if (CompareTextIcelandic(transactions.vqFieldByName(u"Reference")->GetAsString(), reference) ==
        0) {
      return transactions.vqFieldByName(u"CostPrice")->GetAsFloat();
    }
  }
  return 0;
}

}  // namespace brennic
