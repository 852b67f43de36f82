// Row helpers of the number series, the text counters and the named locks: rows found by their
// key on index 1 (setting_rows.h), made on first use, and released without hiding the failure
// that made the caller give up.
#pragma once

#include <functional>

#include "companydb/setting_rows.h"
#include "db/database.h"

namespace brennic {

class TvqTable;

enum class TKeyRow { kMissing, kFound, kInserted };

// Finds the row of key; when it is missing, inserts one with its key fields and what fill sets,
// posts it and finds it again (kInserted). Another process may insert the same key at that
// moment: the loser's insert fails on the unique key, and the row the winner made is used
// (kFound). A failed insert is cancelled and raises again when no row can be found after it.
// kMissing when the insert did not raise but left no row.
TKeyRow FindOrInsertKeyRow(TvqTable& table, const SettingKey& key,
                           const std::function<void(TvqTable&)>& fill);

// Attempts of a locked edit after its first whose write was refused because the row changed
// since the lock read it; made at once: the kernel's lock has waited already.
inline constexpr int kLockedRowRetries = 5;

// Edits the row of key, on which the table stands, under its waiting lock: the edit starts from
// the row as the lock read it, and change answers whether to post it (else it is cancelled). A
// write refused because the row changed since the lock read it starts again from the lock; any
// other failure unlocks and cancels before it is raised again.
void EditLockedRow(TvqTable& table, const SettingKey& key,
                   const std::function<bool(TvqTable&)>& change);
// The same for a row of any table: findAgain stands the table on the row once more before a
// new attempt (false: the row is gone, nothing is done and the answer is false; else true).
bool EditLockedRow(TvqTable& table, const std::function<bool()>& findAgain,
                   const std::function<bool(TvqTable&)>& change);

// Cancel and UnLock for the failure paths: an error of theirs is swallowed, so that the caller's
// own failure is the one raised. UnlockQuietly does nothing for 0.
void CancelQuietly(TvqTable& table);
void UnlockQuietly(TvqTable& table, TvqTableBookmark lock);

// The record-manager statuses these services test. PERSISTENT.
inline constexpr int32_t kStatusDuplicateKeyValue = 5;
// A write of a row that another process changed after this one read it: nothing was written. The
// record manager answers it when a lock was granted before the holder's write was committed.
inline constexpr int32_t kStatusChangedSinceRead = 80;
inline constexpr int32_t kStatusRecordLocked = 84;

}  // namespace brennic
