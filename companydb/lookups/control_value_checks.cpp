// Whether a company or user control value is stored, rather than taken from its built-in
// default. None raises for absence.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/setting_rows.h"
#include "records/keys/control_keys.h"
#include "tables/ge/users_control_values_table.h"

namespace brennic {
namespace {

bool UserRowExists(TvqDefaultDatabase& database, const String& key) {
  return FindSettingRow(tables::GeUsersControlValuesTable(database),
                        {{u"Key", key}, {u"UserId", database.UserId}});
}

}  // namespace

bool TvqDefaultDatabase::GeCtrlStringValueExists(int32_t index) {
  return GetGeCtrlStringExists(index);
}

bool TvqDefaultDatabase::GeCtrlNumberValueExists(int32_t index) {
  return GetGeCtrlNumberExists(index);
}

bool TvqDefaultDatabase::GeUserCtrlStringValueExists(int32_t index) {
  return UserRowExists(*this, GetGeCtrlStringKey(index));
}

bool TvqDefaultDatabase::GeUserCtrlNumberValueExists(int32_t index) {
  return UserRowExists(*this, GetGeCtrlNumberKey(index));
}

}  // namespace brennic
