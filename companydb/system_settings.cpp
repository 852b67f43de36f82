// The installation's control values in the SYSTEM folder, keyed by (key text, user, machine,
// company). The restriction properties decide which of the last three parts are filled; with
// all off every user, machine and company shares one value per key.
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "engine/engine_codes.h"
#include "foundation/process_identity.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_values_table.h"

namespace brennic {
namespace {

SettingKey SystemKey(const String& key, const String& user, const String& machine,
                     const String& company) {
  return {{u"Key", key}, {u"UserId", user}, {u"ComputerName", machine}, {u"CompanyId", company}};
}

// A file the engine reports as not open is closed on our side too, so the next read reopens it.
template <class Action>
auto ClosingWhenNotOpen(TvqTable& table, Action action) {
  try {
    return action();
  } catch (const EvqDatabaseError& e) {
    if (e.ErrorNumber() == engine::kStatusFileNotOpen) table.Close();
    throw;
  }
}

// A text field with nothing in it reads as no number.
Variant NumberOrZero(const Variant& value) {
  if (value.IsText() && value.AsString().empty()) return Variant::Integer(0);
  return value;
}

// The value of a row's field as its kind is read. The value fields are text fields, where a
// Boolean is written as "T" or "F": only the field's own reading turns that back into the value,
// a text variant of it reads as no Boolean.
Variant FieldValue(const TvqField& field, const String& fieldName) {
  if (fieldName == u"BoolValue") return Variant::Boolean(field.GetAsBoolean());
  return field.GetAsVariant();
}

}  // namespace

String TvqDefaultDatabase::SystemUserPart() const {
  String user;
  if (UseUserIDRestriction) {
    user = UserIDRestrictionOverride.empty() ? GetWindowsUserName() : UserIDRestrictionOverride;
  }
  if (UseVqUserIDRestriction) user = UserId;
  return user;
}

String TvqDefaultDatabase::SystemMachinePart() const {
  return UseMachineRestriction ? GetTerminalClientName() : String();
}

String TvqDefaultDatabase::SystemCompanyPart() const {
  return UseCompanyRestriction ? Company() : String();
}

Variant TvqDefaultDatabase::GetSystemCtrlValue(int32_t index, const String& fieldName) {
  const SettingKey key = SystemKey(GetGeCtrlStringKey(index), SystemUserPart(), SystemMachinePart(),
                                   SystemCompanyPart());
  TvqTable& table = tables::ControlValuesTable(*this);
  return ClosingWhenNotOpen(table, [&] {
    if (FindSettingRow(table, key)) {
      return FieldValue(SettingField(table, fieldName.c_str()), fieldName);
    }
    if (fieldName == u"StringValue") return Variant::Str(GetGeCtrlStringDefault(index));
    if (fieldName == u"BoolValue") return Variant::Boolean(false);
    return Variant::Integer(0);
  });
}

void TvqDefaultDatabase::SetSystemCtrlValue(int32_t index, const String& fieldName,
                                            const String& company, const String& user,
                                            const String& machine, const Variant& value) {
  std::unique_ptr<TTableControlValues> table = Factory<TTableControlValues>();
  const SettingKey key =
      SystemKey(GetGeCtrlStringKey(index), user.empty() ? SystemUserPart() : user,
                machine.empty() ? SystemMachinePart() : machine,
                company.empty() ? SystemCompanyPart() : company);
  WriteSettingRow(*table, key,
                  [&](TvqTable& t) { SettingField(t, fieldName.c_str()).SetAsVariant(value); });
}

bool TvqDefaultDatabase::SystemControlValuesExists(const String& key, const String& userId,
                                                   const String& computerName,
                                                   const String& companyId) {
  TvqTable& table = tables::ControlValuesTable(*this);
  return ClosingWhenNotOpen(table, [&] {
    return FindSettingRow(table, SystemKey(key, userId, computerName, companyId));
  });
}

void TvqDefaultDatabase::ChangeSystemCtrlStringLocked(
    int32_t index, const std::function<bool(String&)>& change) {
  std::unique_ptr<TTableControlValues> table = Factory<TTableControlValues>();
  const SettingKey key = SystemKey(GetGeCtrlStringKey(index), SystemUserPart(), SystemMachinePart(),
                                   SystemCompanyPart());
  // Only a row can be locked: a missing one is made first, by an insert alone.
  const TKeyRow row = FindOrInsertKeyRow(*table, key, [index](TvqTable& t) {
    SettingField(t, u"StringValue").SetAsString(GetGeCtrlStringDefault(index));
  });
  if (row == TKeyRow::kMissing) return;
  EditLockedRow(*table, key, [&](TvqTable& t) {
    TvqField& field = SettingField(t, u"StringValue");
    String text = field.GetAsString();
    if (!change(text)) return false;
    field.SetAsString(text);
    return true;
  });
}

String TvqDefaultDatabase::GetSystemCtrlString(int32_t index) {
  return GetSystemCtrlValue(index, u"StringValue").AsString();
}

int32_t TvqDefaultDatabase::GetSystemCtrlIntNumber(int32_t index) {
  return NumberOrZero(GetSystemCtrlValue(index, u"IntValue")).AsInteger();
}

bool TvqDefaultDatabase::GetSystemCtrlBool(int32_t index) {
  return GetSystemCtrlValue(index, u"BoolValue").AsBoolean();
}

double TvqDefaultDatabase::GetSystemCtrlFloatNumber(int32_t index) {
  return NumberOrZero(GetSystemCtrlValue(index, u"FloatValue")).AsDouble();
}

void TvqDefaultDatabase::SetSystemCtrlString(int32_t index, const String& value) {
  SetSystemCtrlValue(index, u"StringValue", String(), String(), String(), Variant::Str(value));
}

void TvqDefaultDatabase::SetSystemCtrlIntNumber(int32_t index, int32_t value) {
  SetSystemCtrlValue(index, u"IntValue", String(), String(), String(), Variant::Integer(value));
}

void TvqDefaultDatabase::SetSystemCtrlBool(int32_t index, bool value) {
  SetSystemCtrlValue(index, u"BoolValue", String(), String(), String(), Variant::Boolean(value));
}

void TvqDefaultDatabase::SetSystemCtrlFloatNumber(int32_t index, double value) {
  SetSystemCtrlValue(index, u"FloatValue", String(), String(), String(), Variant::Double(value));
}

}  // namespace brennic
