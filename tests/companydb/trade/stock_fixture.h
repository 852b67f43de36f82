// The stock tables of company ALFA over real files, with the clock pinned and warehouses in use,
// and builders of their rows written as stored (generic table objects, so no table rules run).
#pragma once

#include <cstdint>

#include "platform/datetime.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {

inline constexpr int32_t kStockItemClass = 0;
inline constexpr int32_t kServiceClass = 1;
inline constexpr int32_t kBillOfMaterialClass = 4;

class StockTablesTest : public PlannedTablesTest {
 protected:
  StockTablesTest();
  ~StockTablesTest() override;

  int32_t AddRow(int32_t tableId, FieldValues values);
  void Item(const String& code, int32_t itemClass, const String& group = String(),
            bool useBatchStock = false, double unitQuantity = 0);
  void Warehouse(const String& code, bool disableInTotalSum = false,
                 bool negativeInventoryAllowed = false);
  int32_t Stock(const String& item, const String& warehouse, double quantity);
  void Movement(const String& item, const String& warehouse, uint32_t date, double quantity,
                const String& batch = String());
  void Batch(const String& item, const String& number, uint32_t expiry, bool closed = false);
  void BatchStock(const String& item, const String& batch, const String& warehouse,
                  double quantity);
  // A field of the item-warehouse row (item, warehouse), read from the file.
  double RowValue(const String& item, const String& warehouse, const char16_t* field);
  // The text of the field; "(none)" without the row.
  String RowText(const String& item, const String& warehouse, const char16_t* field);
  double BatchStockValue(const String& item, const String& batch, const String& warehouse);

  FixedClock clock;
};

}  // namespace brennic::test
