/*
 * Finds or creates the row of a key, and changes a row under a waiting record lock. The keyed
 * EditLockedRow passes its work to the general one, with FindSettingRow as the way back to the
 * row. The first attempt locks the row on which the table already stands, so the caller must place
 * it there; the search runs only between attempts. On failure the table is cancelled before the
 * error goes on.
 */
#include "companydb/row_locking.h"

#include <utility>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"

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

void EditLockedRow(TvqTable& table, const SettingKey& key,
                   const std::function<bool(TvqTable&)>& change) {
  EditLockedRow(table, [&] { return FindSettingRow(table, key); }, change);
}

bool EditLockedRow(TvqTable& table, const std::function<bool()>& findAgain,
                   const std::function<bool(TvqTable&)>& change) {
  for (int retries = 0;; ++retries) {
    TvqTableBookmark lock = 0;
    try {
      lock = table.Lock(lmM_WAIT_LOCK);
      table.Edit();
      if (change(table)) {
        table.Post();
      } else {
        table.Cancel();
      }
      // The handle is set to 0 before UnLock runs, so if UnLock raises, the handlers below do not
      // unlock a second time.
      table.UnLock(std::exchange(lock, 0));
      return true;
    } catch (const EvqDatabaseError& e) {
      UnlockQuietly(table, lock);
      CancelQuietly(table);
      // Retries counts from 0, so with a limit of 5 the sixth refused write is the one raised.
      if (e.ErrorNumber() != kStatusChangedSinceRead || retries == kLockedRowRetries) throw;
    } catch (...) {
      UnlockQuietly(table, lock);
      CancelQuietly(table);
      throw;
    }
    if (!findAgain()) return false;
  }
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
