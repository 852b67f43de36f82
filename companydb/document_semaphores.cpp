// The e-document semaphores: fetching pending e-documents and turning incoming ones into records
// each run in one process at a time per company. Both are no-wait locks on a control-number row
// (named_locks.h), probed first so that a row another client holds is answered without a lock
// failure.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/named_locks.h"
#include "companydb/row_locking.h"
#include "companydb/semaphore_errors.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

// Runs action; an error is raised again as the semaphore's own text with the row's last writer.
template <class Action>
auto WithRowError(TvqTable& table, const char16_t* text, int32_t messageId, Action action) {
  return WithTracedError(action, [&](const String&) {
    return FormatCatalogMessage(text, {table.RecordModifier()->GetAsString()}, messageId);
  });
}

SettingKey KeyOf(int32_t id) { return {{u"Key", GetGeCtrlNumberKey(id)}}; }

}  // namespace

bool TvqDefaultDatabase::RowSemaphoreOn(int32_t id, int32_t& bookmark, const char16_t* errorText,
                                        int32_t messageId) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  return WithRowError(table, errorText, messageId, [&] {
    const auto fill = [id](TvqTable& t) {
      SettingField(t, u"Number").SetAsInteger(GetGeCtrlNumberDefault(id));
    };
    if (FindOrInsertKeyRow(table, KeyOf(id), fill) == TKeyRow::kMissing) return false;
    if (isRecordLocked(table, false, false)) return false;
    bookmark = static_cast<int32_t>(table.Lock(lmM_NOWAIT_LOCK));
    return bookmark != 0;
  });
}

void TvqDefaultDatabase::RowSemaphoreOff(int32_t& bookmark) {
  const int32_t held = bookmark;
  bookmark = 0;  // also when the unlock fails
  if (held != 0) tables::GeControlNumbersTable(*this).UnLock(static_cast<TvqTableBookmark>(held));
}

bool TvqDefaultDatabase::RowSemaphoreInProcess(int32_t id, const char16_t* errorText,
                                               int32_t messageId) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  return WithRowError(table, errorText, messageId, [&] {
    if (!FindSettingRow(table, KeyOf(id))) return false;
    return isRecordLocked(table, false, false);
  });
}

bool TvqDefaultDatabase::UnimazeRetreiveSemaphoreOn() {
  return RowSemaphoreOn(kUnimazeRetreiveSemaphore, fUnimazeRetreiveSemaphoreBookmark,
                        u"Error in UnimazeRetreiveSemaphoreOn: %s", 3041827);
}

void TvqDefaultDatabase::UnimazeRetreiveSemaphoreOff() {
  RowSemaphoreOff(fUnimazeRetreiveSemaphoreBookmark);
}

bool TvqDefaultDatabase::UnimazeRetreiveSemaphoreInProcess() {
  return RowSemaphoreInProcess(kUnimazeRetreiveSemaphore,
                               u"Error in UnimazeRetreiveSemaphoreInProcess: %s", 3041826);
}

bool TvqDefaultDatabase::InsertFromUBLSemaphoreOn() {
  return RowSemaphoreOn(kInsertFromUBLSemaphore, fInsertFromUBLSemaphoreBookmark,
                        u"Error in InsertFromUBLSemaphoreOn: %s", 3041829);
}

void TvqDefaultDatabase::InsertFromUBLSemaphoreOff() {
  RowSemaphoreOff(fInsertFromUBLSemaphoreBookmark);
}

bool TvqDefaultDatabase::InsertFromUBLSemaphoreInProcess() {
  return RowSemaphoreInProcess(kInsertFromUBLSemaphore,
                               u"Error in InsertFromUBLSemaphoreInProcess: %s", 3041828);
}

}  // namespace brennic
