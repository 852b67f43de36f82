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

void StepBackFishingTripNumber(TvqDefaultDatabase& company, int32_t tripNumber) {
  TvqTable& table = tables::GeControlNumbersTable(company);
  const SettingKey key = KeyOf(GetGeCtrlNumberKey(kCtrlCurrentFishingTripNumber));
  if (!FindSettingRow(table, key)) return;
  EditLockedRow(table, key, [tripNumber](TvqTable& row) {
    TvqField& number = SettingField(row, u"Number");
    if (number.GetAsInteger() != tripNumber) return false;
    number.SetAsInteger(std::max(0, tripNumber - 1));
    return true;
  });
}

}  // namespace brennic
