// Giving a drawn document number back to its series.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "records/keys/control_keys.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_sales_types.h"

namespace brennic {

void TTableSoHead::ReturnSalesTypeCounterNumber(int32_t salesType) {
  const SalesTypeRow* row = SalesTypeRowOf(salesType);
  if (row == nullptr || row->series == 0) return;
  const int32_t series = row->series;
  const auto drawn = fDrawnNumbers.find(series);
  if (drawn == fDrawnNumbers.end()) return;
  const int32_t number = drawn->second;
  fDrawnNumbers.erase(drawn);
  // Stepping back from whatever the series holds would hand out a number twice once another
  // process drew after us: only our own number, still the last one, is given back.
  TvqTable& table = tables::GeNumbersTable(Company());
  const SettingKey key = {{u"Key", GetGeNumbersKey(series)}};
  if (!FindSettingRow(table, key)) return;
  EditLockedRow(table, key, [number](TvqTable& row) {
    TvqField& value = SettingField(row, u"Number");
    if (value.GetAsInteger() != number) return false;
    value.SetAsInteger(number - 1);
    return true;
  });
}

}  // namespace brennic
