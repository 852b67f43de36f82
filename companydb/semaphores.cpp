// The sales-order auto-allocation semaphore and the database semaphores (named_locks.h): no-wait
// locks on control-number rows, each preceded by a probe so that a semaphore another client
// holds is answered (or shown, or raised) instead of failing in the lock.
#include <exception>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/named_locks.h"
#include "companydb/row_locking.h"
#include "companydb/semaphore_errors.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/trace.h"
#include "records/keys/control_defaults.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

constexpr int32_t kMsgDbSemaphoreOnOff = 3043118;
constexpr int32_t kMsgDbSemaphoreInProcess = 3043117;

// Finds the semaphore row of a control-number id, made with the id's default Number when missing.
bool FindSemaphoreRow(TvqTable& table, int32_t id) {
  const auto fill = [id](TvqTable& t) {
    SettingField(t, u"Number").SetAsInteger(GetGeCtrlNumberDefault(id));
  };
  return FindOrInsertKeyRow(table, {{u"Key", GetGeCtrlNumberKey(id)}}, fill) != TKeyRow::kMissing;
}

bool FindExistingRow(TvqTable& table, int32_t id) {
  return FindSettingRow(table, {{u"Key", GetGeCtrlNumberKey(id)}});
}

// Runs action; whatever escapes it goes to the trace and is raised again as the operation's own
// text with the caught message.
template <class Action>
auto WithSemaphoreError(const char16_t* text, int32_t messageId, Action action) {
  return WithTracedError(action, [&](const String& caught) {
    return FormatCatalogMessage(text, {caught}, messageId);
  });
}

}  // namespace

bool TvqDefaultDatabase::SOAutoAllocationSemaphoreOn(int32_t actionIfFail) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSemaphoreRow(table, kSOAutoAllocationSemaphore)) return false;
  if (isRecordLocked(table, false, false)) {
    const String text = SOAutoAllocationSemaphoreFailMessage(
        kSemaphoreFailShow, table.RecordModifier()->GetAsString());
    if (actionIfFail == kSemaphoreFailShow) {
      ShowErrorText(text);
      return false;
    }
    if (actionIfFail == kSemaphoreFailRaise) throw Exception(text);
    // Any other value tries the lock, which then fails with the kernel's error.
  }
  fSOAutoAllocationBookmark = static_cast<int32_t>(table.Lock(lmM_NOWAIT_LOCK));
  return fSOAutoAllocationBookmark != 0;
}

void TvqDefaultDatabase::SOAutoAllocationSemaphoreOnOff() {
  const int32_t held = fSOAutoAllocationBookmark;
  fSOAutoAllocationBookmark = 0;  // also when the unlock fails
  if (held != 0) tables::GeControlNumbersTable(*this).UnLock(static_cast<TvqTableBookmark>(held));
}

bool TvqDefaultDatabase::SOAutoAllocationSemaphoreInProcess(int32_t actionIfFail) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindExistingRow(table, kSOAutoAllocationSemaphore)) return false;
  if (!isRecordLocked(table, false, false)) return false;
  const String text = SOAutoAllocationSemaphoreFailMessage(
      kSemaphoreFailShow, table.RecordModifier()->GetAsString());
  if (actionIfFail == kSemaphoreFailShow) ShowErrorText(text);
  if (actionIfFail == kSemaphoreFailRaise) throw Exception(text);
  return true;
}

String TvqDefaultDatabase::SOAutoAllocationSemaphoreFailMessage(int32_t actionIfFailMessageId,
                                                                const String& detailFailText) {
  if (actionIfFailMessageId != kSemaphoreFailShow) return String();
  return u"Autoallocation in process. Can not proceed. " + detailFailText;
}

bool TvqDefaultDatabase::DbSemaphoreOn(int32_t theSemaphoreConstantKey,
                                       int32_t& theSemaphoreBookmark) {
  return WithSemaphoreError(u"Error in DbSemaphoreOn: %s", kMsgDbSemaphoreOnOff, [&] {
    TvqTable& table = tables::GeControlNumbersTable(*this);
    if (!FindSemaphoreRow(table, theSemaphoreConstantKey)) return false;
    if (isRecordLocked(table, false, false)) return false;
    const TvqTableBookmark lock = table.Lock(lmM_NOWAIT_LOCK);
    theSemaphoreBookmark = static_cast<int32_t>(lock);
    return lock != 0;
  });
}

void TvqDefaultDatabase::DbSemaphoreOff(int32_t& theSemaphoreBookmark) {
  if (theSemaphoreBookmark == 0) return;
  WithSemaphoreError(u"Error in DbSemaphoreOff: %s", kMsgDbSemaphoreOnOff, [&] {
    const int32_t held = theSemaphoreBookmark;
    theSemaphoreBookmark = 0;  // also when the unlock fails
    tables::GeControlNumbersTable(*this).UnLock(static_cast<TvqTableBookmark>(held));
  });
}

bool TvqDefaultDatabase::DbSemaphoreInProcess(int32_t theSemaphoreConstantKey) {
  return WithSemaphoreError(u"Error in DbSemaphoreInProcess: %s", kMsgDbSemaphoreInProcess, [&] {
    TvqTable& table = tables::GeControlNumbersTable(*this);
    if (!FindExistingRow(table, theSemaphoreConstantKey)) return false;
    return isRecordLocked(table, false, false);
  });
}

}  // namespace brennic
