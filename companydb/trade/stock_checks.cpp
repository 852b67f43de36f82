// Stock answers line tables ask before a sale or a production: what a bill of material can make
// of the components in stock, whether a quantity is short, the item's minimum stock and its only
// warehouse.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {
namespace {

using stock::Number;
using stock::Text;

// These checks answer from the current rows of the shared item, warehouse and bill-of-material
// tables and write nothing. They set the index they need before each search of their own, because
// other methods move the same tables. Quantities are compared with a tolerance of 0.0001 where
// rounding could tip the answer. A missing row gives a plain result such as 0, false or an empty
// string instead of an error.
constexpr int32_t kStockItem = 0;
constexpr int32_t kBillOfMaterialItem = 4;
// Stands for no limit found yet. It is compared for equality after the loop, which works because
// it is only ever assigned, never calculated.
constexpr double kNoLimit = 2147483647.0;

int32_t ItemClass(const TvqTable& items) { return items.vqFieldByName(u"ItemClass")->GetAsInteger(); }

}  // namespace

// The journal and booked figures are filled because the call demands them, but they do not count:
// 20 on hand, 5 in back order and 8 on purchase give 23.
double TvqDefaultDatabase::FreeStockOf(const String& itemCode, const String& warehouse) {
  double onHand = 0, backorders = 0, purchaseOrders = 0, journals = 0, booked = 0;
  InVentOnHand(itemCode, onHand, backorders, purchaseOrders, journals, booked, warehouse, false);
  return onHand - backorders + purchaseOrders;
}

double TvqDefaultDatabase::MaxInventToHandleInBom(const String& itemCode,
                                                  const String& warehouse) {
  TvqTable& items = tables::InItemsTable(*this);
  items.SetIndexNumber(1);
  if (!items.Findkey({Variant::Str(itemCode)})) return 0;
  if (ItemClass(items) == kStockItem) return FreeStockOf(itemCode, warehouse);
  TvqTable& heads = tables::InBOMHeadTable(*this);
  heads.SetIndexNumber(2);
  if (!heads.Findkey({Variant::Str(itemCode)})) return 0;
  const double amountProduced = Number(heads, u"AmountProduced");
  TvqTable& lines = tables::InBOMLineTable(*this);
  const RangeScope range(lines);
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(heads.RecordId()->GetAsInteger())});
  double most = kNoLimit;
  // A negative limit ends the walk, since no later component could bring the result above 0.
  for (lines.First(); !lines.Eof() && most >= 0; lines.Next()) {
    const String component = Text(lines, u"ItemCode");
    items.SetIndexNumber(1);
    if (!items.Findkey({Variant::Str(component)})) {
      // One component missing from the items table makes the whole answer 0, through the test on a
      // negative limit below.
      most = -1;
      break;
    }
    const int32_t itemClass = ItemClass(items);
    const double quantity = Number(lines, u"Quantity");
    // Components of other classes do not limit production, and skipping tiny quantities also keeps
    // the division below away from 0.
    if ((itemClass != kStockItem && itemClass != kBillOfMaterialItem) || quantity <= 0.0001) {
      continue;
    }
    const String lineWarehouse = Text(lines, u"Warehouse");
    double onHand = 0, backorders = 0, purchaseOrders = 0, journals = 0, booked = 0;
    InVentOnHand(component, onHand, backorders, purchaseOrders, journals, booked,
                 lineWarehouse.empty() ? warehouse : lineWarehouse, false);
    // Only stock on hand counts here, without back orders or purchases, and a component that is
    // itself a bill of material is not broken down further.
    const double units = onHand / quantity;
    if (units < most) most = units;
  }
  if (most == kNoLimit || most < 0) return 0;
  // The scarcest component decides. With 7 on hand at 2 each and 3 at 0.5 each, the limits are 3.5
  // and 6, so a head producing 10 gives 35; nothing is rounded to whole units.
  return amountProduced * most;
}

bool TvqDefaultDatabase::DiplayInventOnHandError(const String& itemCode, const String& warehouse,
                                                 double quantity,
                                                 double inventOnHandInWarehouse,
                                                 double addOnQuantity,
                                                 bool& allowItemNegativeInventory) {
  if (quantity < 0 || allowItemNegativeInventory) return false;
  // Exactly enough is not short: 10 wanted against 6 on hand and 4 added leaves 0, which is under
  // the tolerance.
  if (quantity - (inventOnHandInWarehouse + addOnQuantity) < 0.0001) return false;
  if (!InWarehouseVisible() || !InWarehouseExists(warehouse, false)) return false;
  // No search is made here, so the flag comes from the row the warehouse table stands on after
  // InWarehouseExists. Nothing that moves that table may come between the two.
  allowItemNegativeInventory =
      tables::InWarehouseTable(*this).vqFieldByName(u"NegativeInventoryAllowed")->GetAsBoolean();
  if (!allowItemNegativeInventory) return true;
  if (quantity - (addOnQuantity + InVentOnHandTotal(itemCode, String())) >= 0.0001) return true;
  allowItemNegativeInventory = false;
  return false;
}

bool TvqDefaultDatabase::InItemWarehouseMinInventOnHandLessThanQuantity(
    const String& itemCode, const String& warehouse, double quantitySold) {
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  rows.SetIndexNumber(1);
  if (!rows.Findkey({Variant::Str(itemCode), Variant::Str(warehouse)})) return false;
  const double minimum = Number(rows, u"MinInventOnHand");
  if (minimum == 0) return true;
  return Number(rows, u"Quantity") - quantitySold >= minimum;
}

String TvqDefaultDatabase::ItemExistsInOneWarehouse(const String& itemCode) {
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  rows.SetIndexNumber(1);
  rows.FindNearest({Variant::Str(itemCode)}, true);
  // The nearest row may belong to the next item code, so the code has to be compared before the
  // row is used.
  if (rows.Eof() || Text(rows, u"ItemCode") != itemCode) return String();
  // The warehouse is taken before Next, which leaves the row. A second row with the same item code
  // then means more than one warehouse.
  const String warehouse = Text(rows, u"Warehouse");
  rows.Next();
  if (!rows.Eof() && Text(rows, u"ItemCode") == itemCode) return String();
  return warehouse;
}

}  // namespace brennic
