// Whether the company's files carry owner names: the comment of the owner-control row says so.
// The row's text is the owner seed; it goes to no message.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/setting_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kOwnerControlString = 26356;  // "LASTUSEDGUIDINSALE"
constexpr const char16_t* kInUseComment = u"GUID for last sale";

}  // namespace

void TvqDefaultDatabase::FlaggTableOwner(bool setOn) {
  if (Company().empty()) {
    RaiseDatabaseError(u"Vantar company til að flagga owner í notkun!", {}, kErrNoCompany);
  }
  TvqTable& table = tables::GeControlStringsTable(*this);
  const SettingKey key{{u"Key", GetGeCtrlStringKey(kOwnerControlString)}};
  bool found = FindSettingRow(table, key);
  if (!found && setOn) {
    LoadTableOwner();
    found = FindSettingRow(table, key);
  }
  if (!found) {
    RaiseDatabaseError(u"Vantar færslu til að flagga owner í notkun!", {}, kErrFieldError);
  }
  if (setOn) {
    // The seed stays as it is; only the comment marks it in use.
    if (SettingField(table, u"Comment").GetAsString() == kInUseComment) return;
    WriteSettingRow(table, key, [](TvqTable& row) {
      SettingField(row, u"Comment").SetAsString(kInUseComment);
    });
  } else {
    WriteSettingRow(table, key, [](TvqTable& row) {
      SettingField(row, u"Text").SetAsString(String());
      SettingField(row, u"Comment").SetAsString(String());
    });
  }
}

}  // namespace brennic
