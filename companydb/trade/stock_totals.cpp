// The stock figures summed over an item's item-warehouse rows: the full figures of the warehouses
// that count in totals, the plain totals, a breakdown per warehouse and the sums over a warehouse
// selection. Only reads; the scopes give every table back as it was, also after an error.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

using stock::Number;
using stock::Text;

}  // namespace

// Moves the shared warehouse table to the warehouse's row and reads its flag there. A warehouse
// with no row does not count, while with InWarehouseVisible false every warehouse counts without a
// lookup.
bool TvqDefaultDatabase::WarehouseCountsInTotals(const String& warehouse) {
  if (!InWarehouseVisible()) return true;
  TvqTable& warehouses = tables::InWarehouseTable(*this);
  warehouses.SetIndexNumber(1);
  if (!warehouses.Findkey({Variant::Str(warehouse)})) return false;
  return !warehouses.vqFieldByName(u"DisableInTotalSum")->GetAsBoolean();
}

// Besides the reference parameters it fills two members, fTotalInWOPJournalsAfterInventOnHand and
// fTotalInInWOPJournalsPendingAfterInventOnHand. They hold the figures of the latest call, so a
// caller that needs them reads them before the next one.
void TvqDefaultDatabase::InVentOnHand(const String& itemCode, double& inventOnHand,
                                      double& inBackorders, double& inPurchaseOrder,
                                      double& inPOJournals, double& inPOJournalsUpdatedToIntrans,
                                      const String& warehouse, bool /*lookUpPurchase*/) {
  // Zeroed before the empty-code return, so an empty item gives zeros and not an earlier item's
  // figures.
  inventOnHand = inBackorders = inPurchaseOrder = inPOJournals = 0;
  inPOJournalsUpdatedToIntrans = 0;
  fTotalInWOPJournalsAfterInventOnHand = 0;
  fTotalInInWOPJournalsPendingAfterInventOnHand = 0;
  if (itemCode.empty()) return;
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  // The loop below relies on these fields being active; a figure added there must be named here
  // too.
  const OnlyFieldsScope fields(
      rows, {u"Warehouse", u"Quantity", u"QuantityOnBackOrders", u"QuantityInPoJournals",
             u"QuantityWOP", u"QuantityWOPPending", u"QuantityBookedInPoJournals",
             u"QuantityPoOrders"});
  const TableFlagScope noAfterScroll(rows, tbpDisableDoAfterScroll, true);
  // Stands before the range is set, so the range is lifted even when setting it throws.
  const RangeScope range(rows);
  stock::RangeOnItem(rows, 1, itemCode, warehouse);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // Holds for a warehouse asked for by name as well. Where warehouses are visible, with 10 in a
    // counting warehouse and 7 in one with DisableInTotalSum set, the item gives 10 and the second
    // warehouse alone gives 0.
    if (!WarehouseCountsInTotals(Text(rows, u"Warehouse"))) continue;
    inventOnHand += Number(rows, u"Quantity");
    inBackorders += Number(rows, u"QuantityOnBackOrders");
    inPOJournals += Number(rows, u"QuantityInPoJournals");
    fTotalInWOPJournalsAfterInventOnHand += Number(rows, u"QuantityWOP");
    fTotalInInWOPJournalsPendingAfterInventOnHand += Number(rows, u"QuantityWOPPending");
    inPOJournalsUpdatedToIntrans += Number(rows, u"QuantityBookedInPoJournals");
    inPurchaseOrder += Number(rows, u"QuantityPoOrders");
  }
}

// Ranges the whole item even when a warehouse is given, since the breakdown lists every row while
// the quantity takes the matching ones. With 5 in A and 3 in B, asking for B gives 3 and a
// breakdown of both.
void TvqDefaultDatabase::InVentOnHand(const String& itemCode, const String& warehouse,
                                      double& inventOnHand, String& warehouseBreakDown) {
  inventOnHand = 0;
  warehouseBreakDown.clear();
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  const StockReadScope read(rows);
  stock::RangeOnItem(rows, 1, itemCode, String());
  for (rows.First(); !rows.Eof(); rows.Next()) {
    const String code = Text(rows, u"Warehouse");
    if (warehouse.empty() || CompareTextIcelandic(code, warehouse) == 0) {
      inventOnHand += Number(rows, u"Quantity");
    }
    if (!warehouseBreakDown.empty()) warehouseBreakDown += u'\n';
    warehouseBreakDown += code + u":" + rows.vqFieldByName(u"Quantity")->GetText(true);
  }
}

// Does not ask WarehouseCountsInTotals, so warehouses kept out of the full figures are summed
// here: 10 and 7 give 17.
double TvqDefaultDatabase::InVentOnHandTotal(const String& itemCode, const String& warehouse) {
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  const StockReadScope read(rows);
  stock::RangeOnItem(rows, 1, itemCode, warehouse);
  double total = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) total += Number(rows, u"Quantity");
  return total;
}

void TvqDefaultDatabase::InVentOnHandFromVariations(const String& itemCode,
                                                    double& inventOnHand, double& inBackorders,
                                                    double& inPOJournals,
                                                    const String& warehouse) {
  inventOnHand = inBackorders = inPOJournals = 0;
  if (itemCode.empty()) return;
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  TvqTable& variations = tables::INVariationItemWareHouseTable(*this);
  const StockReadScope readRows(rows);
  const StockReadScope readVariations(variations);
  stock::RangeOnItem(rows, 1, itemCode, warehouse);
  variations.SetIndexNumber(1);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    // The item-warehouse row's record id is the key to its variation rows, so the range is set
    // anew for every outer row; readVariations lifts the last one.
    variations.SetRange({Variant::Integer(rows.RecordId()->GetAsInteger())});
    for (variations.First(); !variations.Eof(); variations.Next()) {
      inventOnHand += Number(variations, u"Quantity");
      inBackorders += Number(variations, u"QuantityOnBackOrders");
      inPOJournals += Number(variations, u"QuantityInPoJournals");
    }
  }
}

double TvqDefaultDatabase::GetInventOnHand(const String& itemCode, const String& wharehouse) {
  return SumOverWarehouseSelection(tables::InItemWarehouseTable(*this), itemCode, wharehouse);
}

double TvqDefaultDatabase::GetInventOnHandInBatch(const String& itemCode,
                                                  const String& wharehouse) {
  return SumOverWarehouseSelection(tables::InItemBatchWarehouseTable(*this), itemCode,
                                   wharehouse);
}

// The selection is kept in the member fWarehouseList, so each call replaces the one before. The
// range covers the whole item and the selection is tested row by row: with 4, 6 and 1 in three
// warehouses and a selection admitting the first and last, the sum is 5.
double TvqDefaultDatabase::SumOverWarehouseSelection(TvqTable& rows, const String& itemCode,
                                                     const String& selection) {
  fWarehouseList.SetSelection(selection, TSelectionValueType::vtString, false);
  const StockReadScope read(rows);
  stock::RangeOnItem(rows, 1, itemCode, String());
  double total = 0;
  for (rows.First(); !rows.Eof(); rows.Next()) {
    if (fWarehouseList.Valid(Text(rows, u"Warehouse"))) total += Number(rows, u"Quantity");
  }
  return total;
}

}  // namespace brennic
