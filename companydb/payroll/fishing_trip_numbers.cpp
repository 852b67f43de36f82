/*
 * Steps a numbering counter back by looking up its settings row first and then comparing and
 * writing the value inside one locked edit.
 */
#include "companydb/payroll/fishing_trip_numbers.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "tables/ge/control_number_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "records/keys/control_keys.h"

namespace brennic {

void StepBackFishingNumber(TvqDefaultDatabase& company, int32_t counter, int32_t number) {
  TvqTable& table = tables::GeControlNumbersTable(company);
  const SettingKey key = KeyOf(GetGeCtrlNumberKey(counter));
  if (!FindSettingRow(table, key)) return;
  EditLockedRow(table, key, [number](TvqTable& row) {
    TvqField& field = SettingField(row, u"Number");
    // Tested on the locked row: with 57 stored and number 56 nothing is written, with 56 stored it
    // becomes 55.
    if (field.GetAsInteger() != number) return false;
    field.SetAsInteger(std::max(0, number - 1));
    return true;
  });
}

}  // namespace brennic
