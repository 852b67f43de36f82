// The batch codes of fabrications: a dated prefix (week numbers allowed) followed by a counter
// kept in company settings. The counter row's waiting lock is taken before any of the three
// settings is read and held until all are written, so that two users never draw the same code.
#include "companydb/default_database.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/trailing_numbers.h"
#include "platform/datetime.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kPrefix = 24667;          // INFABRICATIONBATCHPREFIX
constexpr int32_t kCounter = 24668;         // INFABRICATIONBATCHCOUNTER
constexpr int32_t kCurrentCode = 24669;     // INFABRICATIONBATCHCURRENTCOUNTER
constexpr size_t kMaxCodeLength = 20;

}  // namespace

String TvqDefaultDatabase::ReturnNextFabricationBatch() {
  // The counter row is locked on a table object of its own, so that the other two settings can
  // be read and written on the shared one while it is held.
  auto counterRows = Factory<TTableGeControlStrings>();
  const SettingKey key{{u"Key", GetGeCtrlStringKey(kCounter)}};
  FindOrInsertKeyRow(*counterRows, key, [](TvqTable& row) {
    SettingField(row, u"Text").SetAsString(GetGeCtrlStringDefault(kCounter));
  });
  String result;
  EditLockedRow(*counterRows, key, [&](TvqTable& row) {
    const TDateTime now = Now();
    const String prefix = GetGeCtrlString(kPrefix);
    const auto code = [&](const String& counter) {
      return FormatDateTimeWithWeek(prefix, counter, now);
    };
    TvqField& counterField = SettingField(row, u"Text");
    String counter = counterField.GetAsString();
    result = GetGeCtrlString(kCurrentCode);
    if (result != code(counter)) {
      counter = String(counter.size(), u'0');
      result = code(counter);
    }
    const size_t room = result.size() < kMaxCodeLength ? kMaxCodeLength - result.size() : 0;
    counter = FromAnsi(IncrementTrailingNumber(ToAnsi(counter), room));
    // The current code is written before the counter row is posted and its lock let go.
    SetGeCtrlString(kCurrentCode, code(counter));
    counterField.SetAsString(counter);
    return true;
  });
  return result;
}

}  // namespace brennic
