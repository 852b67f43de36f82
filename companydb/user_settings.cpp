// The logged-on user's values of the company: rows keyed by (key text, UserId) on index 1.
// Numbers, floats and flags use the control-number keys and defaults, texts the control-string
// ones. Without a logged-on user nothing touches the table.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "foundation/messages.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/users_control_values_table.h"

namespace brennic {
namespace {

// PERSISTENT: the catalogue ids of "Enginn notandi innskráður", one pair per value kind.
constexpr int32_t kNoUserGetInteger = 3050012, kNoUserSetInteger = 3050013;
// Getters and setters carry different ids for the same text, which shows which kind of call
// failed.
constexpr int32_t kNoUserGetString = 3050014, kNoUserSetString = 3050015;
constexpr int32_t kNoUserGetDouble = 3050016, kNoUserSetDouble = 3050017;
constexpr int32_t kNoUserGetBool = 3050018, kNoUserSetBool = 3050019;

// Called first in each public method, so no row with an empty UserId is ever looked up, written or
// deleted.
void CheckUser(const String& userId, int32_t messageId) {
  if (userId.empty()) {
    throw Exception(FormatCatalogMessage(u"Enginn notandi innskráður", {}, messageId));
  }
}

// The user's row of the id, looked up; nullptr when there is none.
TvqTable* FindUserRow(TvqDefaultDatabase& database, const String& key) {
  TvqTable& table = tables::GeUsersControlValuesTable(database);
  // Returns the shared table object itself, standing on the row. The pointer must be read before
  // the next lookup on this table, which moves it to another row.
  return FindSettingRow(table, {{u"Key", key}, {u"UserId", database.UserId}}) ? &table : nullptr;
}

// Finds the row by key and user and fills just the one named column. Integer, double and flag of
// one index have the same key, and so share a row with a column each.
void WriteUserRow(TvqDefaultDatabase& database, const String& key, const char16_t* fieldName,
                  const std::function<void(TvqField&)>& set) {
  WriteSettingRow(tables::GeUsersControlValuesTable(database),
                  {{u"Key", key}, {u"UserId", database.UserId}},
                  [&](TvqTable& t) { set(SettingField(t, fieldName)); });
}

// Removes the whole row, not one column: with the shared number key, clearing one kind also takes
// away the other two stored under that index.
void ClearUserRow(TvqDefaultDatabase& database, const String& key) {
  DeleteSettingRow(tables::GeUsersControlValuesTable(database),
                   {{u"Key", key}, {u"UserId", database.UserId}});
}

}  // namespace

// The pattern of all four getters: check the user, check the index, look for the row, and fall
// back to the default.
int32_t TvqDefaultDatabase::GetGeUserCtrlInteger(int32_t index) {
  CheckUser(UserId, kNoUserGetInteger);
  CheckGeUsersCtrlId(index);
  TvqTable* row = FindUserRow(*this, GetGeCtrlNumberKey(index));
  // The default applies only when there is no row. If the row exists because SetGeUserCtrlDouble
  // wrote it, the answer is its IntegerValue column, not the default.
  return row ? SettingField(*row, u"IntegerValue").GetAsInteger() : GetGeCtrlNumberDefault(index);
}

double TvqDefaultDatabase::GetGeUserCtrlDouble(int32_t index) {
  CheckUser(UserId, kNoUserGetDouble);
  CheckGeUsersCtrlId(index);
  TvqTable* row = FindUserRow(*this, GetGeCtrlNumberKey(index));
  return row ? SettingField(*row, u"DoubleValue").GetAsFloat() : GetGeCtrlNumberDefault(index);
}

bool TvqDefaultDatabase::GetGeUserCtrlBool(int32_t index) {
  CheckUser(UserId, kNoUserGetBool);
  CheckGeUsersCtrlId(index);
  TvqTable* row = FindUserRow(*this, GetGeCtrlNumberKey(index));
  // The defaults are numbers, so one has to be turned into a flag: exactly 1 means true, and 0 or
  // 2 both mean false.
  return row ? SettingField(*row, u"BooleanValue").GetAsBoolean()
             : GetGeCtrlNumberDefault(index) == 1;
}

// Texts use their own family of keys, so the same index here names a different setting from the
// one the number getters read.
String TvqDefaultDatabase::GetGeUserCtrlString(int32_t index) {
  CheckUser(UserId, kNoUserGetString);
  CheckGeUsersCtrlId(index);
  TvqTable* row = FindUserRow(*this, GetGeCtrlStringKey(index));
  return row ? SettingField(*row, u"StringValue").GetAsString() : GetGeCtrlStringDefault(index);
}

// The pattern of all four setters: both checks run before the write, so a bad index or a missing
// user leaves the table unchanged.
void TvqDefaultDatabase::SetGeUserCtrlInteger(int32_t index, int32_t value) {
  CheckUser(UserId, kNoUserSetInteger);
  CheckGeUsersCtrlId(index);
  WriteUserRow(*this, GetGeCtrlNumberKey(index), u"IntegerValue",
               [value](TvqField& f) { f.SetAsInteger(value); });
}

void TvqDefaultDatabase::SetGeUserCtrlDouble(int32_t index, double value) {
  CheckUser(UserId, kNoUserSetDouble);
  CheckGeUsersCtrlId(index);
  WriteUserRow(*this, GetGeCtrlNumberKey(index), u"DoubleValue",
               [value](TvqField& f) { f.SetAsFloat(value); });
}

// Stored in the flag column, so GetGeUserCtrlInteger does not see it as 0 or 1.
void TvqDefaultDatabase::SetGeUserCtrlBool(int32_t index, bool value) {
  CheckUser(UserId, kNoUserSetBool);
  CheckGeUsersCtrlId(index);
  WriteUserRow(*this, GetGeCtrlNumberKey(index), u"BooleanValue",
               [value](TvqField& f) { f.SetAsBoolean(value); });
}

void TvqDefaultDatabase::SetGeUserCtrlString(int32_t index, const String& value) {
  CheckUser(UserId, kNoUserSetString);
  CheckGeUsersCtrlId(index);
  WriteUserRow(*this, GetGeCtrlStringKey(index), u"StringValue",
               [&value](TvqField& f) { f.SetAsString(value); });
}

// After clearing, the getter answers the default again. The clear methods report a missing user
// with the setter's message id, as there is none of their own.
void TvqDefaultDatabase::ClearGeUserCtrlIntegerValue(int32_t index) {
  CheckUser(UserId, kNoUserSetInteger);
  ClearUserRow(*this, GetGeCtrlNumberKey(index));
}

void TvqDefaultDatabase::ClearGeUserCtrlDoubleValue(int32_t index) {
  CheckUser(UserId, kNoUserSetDouble);
  ClearUserRow(*this, GetGeCtrlNumberKey(index));
}

void TvqDefaultDatabase::ClearGeUserCtrlBoolValue(int32_t index) {
  CheckUser(UserId, kNoUserSetBool);
  ClearUserRow(*this, GetGeCtrlNumberKey(index));
}

// Works on the string key, so number values stored under the same index are not touched.
void TvqDefaultDatabase::ClearGeUserCtrlStringValue(int32_t index) {
  CheckUser(UserId, kNoUserSetString);
  ClearUserRow(*this, GetGeCtrlStringKey(index));
}

}  // namespace brennic
