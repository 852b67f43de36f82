// Whether an item is registered in a warehouse, asked by every item line.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic {

bool TvqDefaultDatabase::ItemExistsInWarehouse(const String& itemCode, const String& warehouse) {
  const TvqTable& rows = tables::InItemWarehouseTable(*this);
  // The table may stand past its end or on an empty file: then only the search answers.
  if (!rows.Eof() && !rows.IsEmpty() && lookups::OnCurrentRow(rows, u"ItemCode", itemCode, false) &&
      lookups::OnCurrentRow(rows, u"Warehouse", warehouse, false)) {
    return true;
  }
  return InItemWarehouseExists(itemCode, warehouse);
}

}  // namespace brennic
