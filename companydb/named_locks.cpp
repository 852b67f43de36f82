// The posting and general locks, the series locks and the record-lock checks (named_locks.h).
#include "companydb/named_locks.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/field/field.h"
#include "db/lock_information.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

// Marked as never returning, so a caller can rely on having a row whenever control comes back to
// it.
[[noreturn]] void RaiseNoRowToLock(const String& key) {
  throw Exception(FormatCatalogMessage(u"Finn ekki %s til færslulæsingar.", {key}, 3028823));
}

// Finds the row of key, making it with what fill sets when it is missing.
void FindOrMakeLockRow(TvqTable& table, const String& key,
                       const std::function<void(TvqTable&)>& fill) {
  // A row still missing after the insert attempt must stop the caller here. The lock calls that
  // follow take no key and would act on whatever row the table stands on.
  if (FindOrInsertKeyRow(table, KeyOf(key), fill) == TKeyRow::kMissing) RaiseNoRowToLock(key);
}

}  // namespace

// Waits for the lock, so the caller blocks while another client posts. The bookmark returned is
// what UnLockPosting needs.
TvqTableBookmark TvqDefaultDatabase::LockPosting() {
  return LockPostingGeneral(GetGeCtrlNumberKey(kPostingSemaphore), true);
}

// Serves LockPosting and LockPostingGeneral alike: both lock rows of the control-number table, and
// the bookmark alone says which one to release.
void TvqDefaultDatabase::UnLockPosting(TvqTableBookmark loockBookmark) {
  tables::GeControlNumbersTable(*this).UnLock(loockBookmark);
}

// No fill is given, so a new row gets nothing beyond its key. The row has to be found first, since
// Lock works on the table's current row.
TvqTableBookmark TvqDefaultDatabase::LockPostingGeneral(const String& id, bool wait) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  FindOrMakeLockRow(table, id, nullptr);
  return table.Lock(wait ? lmM_WAIT_LOCK : lmM_NOWAIT_LOCK);
}

// Only asks and never makes the row: a posting lock that has no row yet cannot be held, so the
// answer is false. The caller's lock information may be null, and it is left unchanged unless the
// row is locked.
bool TvqDefaultDatabase::LockPostingOn(TvqLockInformation* lockInformation) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(GetGeCtrlNumberKey(kPostingSemaphore)))) return false;
  TvqLockInformation holder;
  const bool locked = RecordLocked(table, holder, true);
  if (locked && lockInformation != nullptr) *lockInformation = holder;
  return locked;
}

// Does not raise, and answers false for a key without a row. Locks held through this same object
// count as locked.
bool TvqDefaultDatabase::IsRecordLockedGeneral(const String& id) {
  TvqTable& table = tables::GeControlNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(id))) return false;
  return isRecordLocked(table, false, false);
}

// The bookmark is cleared before anything can throw, so after a failure the caller holds 0, which
// UnLockGeNumbersRecord ignores.
void TvqDefaultDatabase::LockGeNumbersRecord(bool wait, int32_t geNumber,
                                             TvqTableBookmark& lockBookmark) {
  lockBookmark = 0;
  TvqTable& table = tables::GeNumbersTable(*this);
  FindOrMakeLockRow(table, GetGeNumbersKey(geNumber), [geNumber](TvqTable& t) {
    SettingField(t, u"Comment").SetAsString(GetGeNumbersDescription(geNumber));
  });
  if (wait) {
    lockBookmark = table.Lock(lmM_WAIT_LOCK);
    return;
  }
  // The probe reserves nothing. Another client can still take the row before the next statement,
  // so the no-wait Lock decides who gets it.
  isRecordLocked(table, true, false);  // raises with the holder's details
  lockBookmark = table.Lock(lmM_NOWAIT_LOCK);
}

void TvqDefaultDatabase::UnLockGeNumbersRecord(TvqTableBookmark lockBookmark) {
  if (lockBookmark != 0) tables::GeNumbersTable(*this).UnLock(lockBookmark);
}

// A series without a row is reported as unlocked even when raiseException is true; only a held
// lock raises.
bool TvqDefaultDatabase::isRecordLocked(int32_t geNumber, bool raiseException) {
  TvqTable& table = tables::GeNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(GetGeNumbersKey(geNumber)))) return false;
  return isRecordLocked(table, raiseException, false);
}

// The other overloads end here once their table stands on the row to test. The holder's details
// are used only for the error text; a caller that does not raise gets just the yes or no.
bool TvqDefaultDatabase::isRecordLocked(TvqTable& table, bool raiseException, bool excludeSelf) {
  TvqLockInformation holder;
  const bool locked = RecordLocked(table, holder, excludeSelf);
  if (locked && raiseException) {
    throw Exception(
        FormatCatalogMessage(u"Ekki er hægt að vinna í þessari færslu þar sem hún er læst.%s%s",
                             {String(u"\n"), LockInformationText(holder)}, 3026402));
  }
  return locked;
}

// With raiseException true there are two different errors, one for a record that does not exist
// and one for a record that is locked. With it false, both a missing and an unlocked record give
// false.
bool TvqDefaultDatabase::isRecordLocked(TableClassFactory tableClass, int32_t recordId,
                                        bool raiseException) {
  // A table instance of its own, owned here and freed on return or throw, so the search does not
  // move a table that other code is using.
  std::unique_ptr<TvqTable> table = Factory(tableClass);
  if (!table->Findkey({Variant::Integer(recordId)})) {
    // No record: nothing to probe (the failed search leaves the table on no record of the id).
    if (!raiseException) return false;
    throw Exception(FormatCatalogMessage(u"Færsla með auðkenni %s finnst ekki í %s",
                                         {IntToStr(recordId), table->DisplayName()}, 3026525));
  }
  return isRecordLocked(*table, raiseException, false);
}

}  // namespace brennic
