// The next text of a company control string, drawn under the row's lock like the next control
// number: without the lock two processes that read at once hand out the same text.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "foundation/trailing_numbers.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {

String TvqDefaultDatabase::GetNextGeCtrlString(int32_t index, size_t maxLength) {
  TvqTable& table = tables::GeControlStringsTable(*this);
  const SettingKey key{{u"Key", GetGeCtrlStringKey(index)}};
  if (!FindSettingRow(table, key)) {
    const String first = GetGeCtrlStringDefault(index);
    FindOrInsertKeyRow(table, key,
                       [&first](TvqTable& t) { SettingField(t, u"Text").SetAsString(first); });
    FindSettingRow(table, key);
  }
  String next;
  EditLockedRow(table, key, [&next, maxLength](TvqTable& t) {
    TvqField& text = SettingField(t, u"Text");
    next = FromAnsi(IncrementTrailingNumber(ToAnsi(text.GetAsString()), maxLength));
    text.SetAsString(next);
    return true;
  });
  return next;
}

}  // namespace brennic
