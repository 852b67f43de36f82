// The company's control numbers and control strings: rows keyed by the key text of a setting id
// (or a key text given directly) on index 1. Nothing is cached: every read looks the row up.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table_stat_records.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the record manager's answer to a write of a row that changed since it was read.
constexpr int32_t kStatusConflict = 80;
constexpr int kDrawAttempts = 5;

// One draw on the current row: lock it (waiting), add 1 to its Number, post, unlock. A next
// number accept refuses is not written: the answer is then the current number. The lock is of
// the multiple-record kind, as the posting lock and the semaphores on this shared table are: one
// handle never holds both kinds, so a single lock would be refused while any of them is held.
int32_t DrawNextNumber(TvqTable& table, const std::function<bool(int32_t)>& accept) {
  const TvqTableBookmark bookmark = table.Lock(lmM_WAIT_LOCK);
  int32_t next = 0;
  try {
    table.Edit();  // copies the record as the lock read it
    TvqField& number = SettingField(table, u"Number");
    next = number.GetAsInteger() + 1;
    if (accept && !accept(next)) {
      table.Cancel();
      table.UnLock(bookmark);
      return next - 1;
    }
    number.SetAsInteger(next);
    table.Post();
  } catch (...) {
    try {
      table.Cancel();
      table.UnLock(bookmark);
    } catch (...) {
      // The first failure is the one the caller must see.
    }
    throw;
  }
  table.UnLock(bookmark);
  return next;
}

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

int32_t TvqDefaultDatabase::GetNextGeCtrlNumber(int32_t index) {
  return NextGeCtrlNumberOfKey(GetGeCtrlNumberKey(index),
                               [index] { return GetGeCtrlNumberDefault(index); }, false);
}

int32_t TvqDefaultDatabase::NextGeCtrlNumberOfKey(const String& key,
                                                  const std::function<int32_t()>& firstNumber,
                                                  bool firstNumberIsDrawn,
                                                  const std::function<bool(int32_t)>& accept) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(key))) {
    // Only a row can be locked: a missing one is made first, by an insert alone. When another
    // process makes it at the same moment, the insert fails on the key and its row is drawn from;
    // writing the first number over a row found meanwhile would hand its numbers out again.
    const int32_t first = firstNumber();
    const TKeyRow row = FindOrInsertKeyRow(
        table, KeyOf(key), [first](TvqTable& t) { SettingField(t, u"Number").SetAsInteger(first); });
    if (row == TKeyRow::kInserted && firstNumberIsDrawn) return first;
    FindSettingRow(table, KeyOf(key));
  }
  // Read, add and write under the row's waiting record lock: without it two processes that read
  // at once both hand out the same number. The write is also checked against the row as read:
  // should it have changed meanwhile (a lock wait that outlasted its bound), nothing was
  // written and the draw starts again.
  for (int attempt = 1;; ++attempt) {
    try {
      return DrawNextNumber(table, accept);
    } catch (const EvqDatabaseError& e) {
      if (e.ErrorNumber() != kStatusConflict || attempt == kDrawAttempts) throw;
    }
    FindSettingRow(table, KeyOf(key));
  }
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
