#include "companydb/row_locking.h"

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

TKeyRow FindOrInsertKeyRow(TvqTable& table, const SettingKey& key,
                           const std::function<void(TvqTable&)>& fill) {
  if (FindSettingRow(table, key)) return TKeyRow::kFound;
  try {
    table.Insert();
    for (const auto& part : key) SettingField(table, part.first).SetAsString(part.second);
    if (fill) fill(table);
    table.Post();
  } catch (const EvqDatabaseError& e) {
    CancelQuietly(table);
    if (e.ErrorNumber() != kStatusDuplicateKeyValue || !FindSettingRow(table, key)) throw;
    return TKeyRow::kFound;
  } catch (...) {
    CancelQuietly(table);
    throw;
  }
  return FindSettingRow(table, key) ? TKeyRow::kInserted : TKeyRow::kMissing;
}

void CancelQuietly(TvqTable& table) {
  try {
    table.Cancel();
  } catch (...) {
    // The caller's failure is the one to raise.
  }
}

void UnlockQuietly(TvqTable& table, TvqTableBookmark lock) {
  if (lock == 0) return;
  try {
    table.UnLock(lock);
  } catch (...) {
    // The caller's failure is the one to raise.
  }
}

}  // namespace brennic
