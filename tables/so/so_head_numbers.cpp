// Giving a drawn document number back to its series.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "records/keys/control_keys.h"
#include "tables/so/so_head_tables.h"

namespace brennic {
namespace {

// The number series of each sales type; 0 where the type draws no number.
int32_t SalesTypeSeries(int32_t salesType) {
  switch (salesType) {
    case 0:
      return 1;
    case 1:
      return 15;
    case 2:
      return 14;
    case 3:
      return 16;
    case 6:
      return 66;
    case 7:
      return 75;
    case 8:
      return 78;
    default:
      return 0;
  }
}

}  // namespace

void TTableSoHead::ReturnSalesTypeCounterNumber(int32_t salesType) {
  const int32_t series = SalesTypeSeries(salesType);
  if (series == 0) return;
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
