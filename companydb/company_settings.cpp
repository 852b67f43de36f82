// The company's control numbers and control strings: rows keyed by the key text of a setting id
// (or a key text given directly) on index 1. Nothing is cached: every read looks the row up.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {
namespace {

SettingKey KeyOf(const String& key) { return {{u"Key", key}}; }

}  // namespace

int32_t TvqDefaultDatabase::GetGeCtrlNumber(int32_t index) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(GetGeCtrlNumberKey(index))))
    return GetGeCtrlNumberDefault(index);
  return SettingField(table, u"Number").GetAsInteger();
}

void TvqDefaultDatabase::SetGeCtrlNumber(int32_t index, int32_t value) {
  SetGeCtrlNumberEx(GetGeCtrlNumberKey(index), value);
}

bool TvqDefaultDatabase::GetGeCtrlNumberExists(int32_t index) {
  return FindSettingRow(tables::GeControlNumbersTable(*this), KeyOf(GetGeCtrlNumberKey(index)));
}

int32_t TvqDefaultDatabase::GetNextGeCtrlNumber(int32_t) {
  // Reading, adding and writing without a record lock hands two processes the same number; the
  // sound form waits for the row's record lock, which the table does not take yet.
  throw ENotBuiltYet(u"TvqDefaultDatabase.GetNextGeCtrlNumber is not built yet");
}

double TvqDefaultDatabase::GetGeCtrlFloatNumber(int32_t index) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(GetGeCtrlNumberKey(index)))) {
    return GetGeCtrlNumberDefault(index);
  }
  return SettingField(table, u"FloatNumber").GetAsFloat();
}

void TvqDefaultDatabase::SetGeCtrlFloatNumber(int32_t index, double value) {
  WriteSettingRow(tables::GeControlNumbersTable(*this), KeyOf(GetGeCtrlNumberKey(index)),
                  [value](TvqTable& t) { SettingField(t, u"FloatNumber").SetAsFloat(value); });
}

int32_t TvqDefaultDatabase::GetGeCtrlNumberEx(const String& key) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(key))) return 0;
  return SettingField(table, u"Number").GetAsInteger();
}

void TvqDefaultDatabase::SetGeCtrlNumberEx(const String& key, int32_t value) {
  WriteSettingRow(tables::GeControlNumbersTable(*this), KeyOf(key),
                  [value](TvqTable& t) { SettingField(t, u"Number").SetAsInteger(value); });
}

String TvqDefaultDatabase::GetGeCtrlString(int32_t index) {
  TvqTable& table = tables::GeControlStringsTable(*this);
  if (!FindSettingRow(table, KeyOf(GetGeCtrlStringKey(index))))
    return GetGeCtrlStringDefault(index);
  return SettingField(table, u"Text").GetAsString();
}

void TvqDefaultDatabase::SetGeCtrlString(int32_t index, const String& value) {
  SetGeCtrlStringEx(GetGeCtrlStringKey(index), value);
}

bool TvqDefaultDatabase::GetGeCtrlStringExists(int32_t index) {
  return FindSettingRow(tables::GeControlStringsTable(*this), KeyOf(GetGeCtrlStringKey(index)));
}

String TvqDefaultDatabase::GetGeCtrlStringEx(const String& key) {
  TvqTable& table = tables::GeControlStringsTable(*this);
  if (!FindSettingRow(table, KeyOf(key))) return String();
  return SettingField(table, u"Text").GetAsString();
}

void TvqDefaultDatabase::SetGeCtrlStringEx(const String& key, const String& value) {
  WriteSettingRow(tables::GeControlStringsTable(*this), KeyOf(key),
                  [&value](TvqTable& t) { SettingField(t, u"Text").SetAsString(value); });
}

bool TvqDefaultDatabase::GetFeatureFlag(const String& featureFlagName) {
  return GetGeCtrlNumberEx(featureFlagName) == 1;
}

void TvqDefaultDatabase::SetFeatureFlag(const String& featureFlagName, bool flagValue) {
  SetGeCtrlNumberEx(featureFlagName, flagValue ? 1 : 0);
}

}  // namespace brennic
