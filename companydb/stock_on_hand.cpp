// The stock figures of the company database: what the item-warehouse rows and their variation
// rows hold, taken back to an earlier date through the inventory transactions. Every range set
// here is lifted again, and the block size given back, also after an error.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/row_fields.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/variation_collection.h"

namespace brennic {
namespace {

double NumberOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsFloat();
}
int32_t IntegerOf(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}

// Takes the variation movements of one warehouse dated after dateTo back out of stock, but for
// those of the head skipHeadid (0: none).
void TakeBackLaterMovements(TvqDefaultDatabase& database, TVariationCollection& stock,
                            const String& itemCode, const String& warehouse, int32_t dateTo,
                            int32_t skipHeadid) {
  TvqTable& movements = tables::IntransTable(database);
  TvqTable& variations = tables::INVariationTransTable(database);
  const StockReadScope readMovements(movements);
  const StockReadScope readVariations(variations);
  movements.SetIndexNumber(4);
  const uint32_t from = DateRecAddDays(static_cast<uint32_t>(dateTo), 1);
  movements.SetRange({Variant::Str(itemCode), Variant::Str(warehouse), Variant::Integer(from)},
                     {Variant::Str(itemCode), Variant::Str(warehouse),
                      Variant::Integer(static_cast<int32_t>(MaxDateRec))});
  variations.SetIndexNumber(1);
  for (movements.First(); !movements.Eof(); movements.Next()) {
    // A skipped head of 0 leaves out nothing: movements without a head are taken back too.
    if (skipHeadid != 0 && IntegerOf(movements, u"HeadId") == skipHeadid) continue;
    variations.SetRange({Variant::Integer(IDTABLEINTRANSACTIONS),
                         Variant::Integer(movements.RecordId()->GetAsInteger())});
    for (variations.First(); !variations.Eof(); variations.Next()) {
      const double quantity = NumberOf(variations, u"Quantity");
      stock.AddVariationItem(TextOf(variations, u"SubGroup1"), TextOf(variations, u"SubGroup2"),
                             -quantity, 0, quantity, true);
    }
  }
}

}  // namespace

std::unique_ptr<TVariationCollection> TvqDefaultDatabase::InVentOnHandVariation(
    const String& itemCode, const String& warehouse, int32_t dateTo, int32_t skipHeadid) {
  auto stock = std::make_unique<TVariationCollection>();
  TvqTable& rows = tables::InItemWarehouseTable(*this);
  TvqTable& variationRows = tables::INVariationItemWareHouseTable(*this);
  const StockReadScope readRows(rows);
  const StockReadScope readVariationRows(variationRows);
  rows.SetIndexNumber(1);
  if (warehouse.empty()) {
    rows.SetRange({Variant::Str(itemCode)});
  } else {
    rows.SetRange({Variant::Str(itemCode), Variant::Str(warehouse)});
  }
  variationRows.SetIndexNumber(1);
  for (rows.First(); !rows.Eof(); rows.Next()) {
    variationRows.SetRange({Variant::Integer(rows.RecordId()->GetAsInteger())});
    for (variationRows.First(); !variationRows.Eof(); variationRows.Next()) {
      const double quantity = NumberOf(variationRows, u"Quantity");
      stock->AddVariationItem(TextOf(variationRows, u"SubGroup1"),
                              TextOf(variationRows, u"SubGroup2"), quantity,
                              NumberOf(variationRows, u"QuantityOnBackOrders"), quantity, false);
    }
    if (dateTo != 0) {
      TakeBackLaterMovements(*this, *stock, itemCode, TextOf(rows, u"Warehouse"), dateTo,
                             skipHeadid);
    }
  }
  return stock;
}

}  // namespace brennic
