// How a table writes: Post and its error routing, the insert or update of one record with its
// stamps, the unchanged-record shortcut and the retries on locked records, and the delete path.
//
// State: fInPostProcess from the start of Post to its end; fInternalPostExecuted once the write
// itself has run inside the current Post (a failure after it is never retried); fInDeleteProcess
// and fDeleting from DoBeforeDelete / InternalDelete until DoAfterDelete, so that the core's
// resync reads on from the deleted record's place. fOldValueState is the state the current edit
// or insert began in, fPostState the state the last write ran in.
//   Edit:   InternalEdit (fresh copy of the stored record) -> Post -> InternalPost -> InternalAddRecord
//   Insert: InternalInsert -> Post -> InternalPost -> InternalAddRecord -> DoAfterPost (after-scroll)
//   Delete: DoBeforeDelete (re-read, change log) -> InternalDelete -> resync -> DoAfterDelete
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"
#include "foundation/network_time.h"
#include "foundation/time_stamp.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace brennic {
namespace {

// Retries of a write answered with a record or file lock, and the waits before each retry.
constexpr int kWriteLockRetries = 5;
constexpr int32_t kWaitAfterRecordLockMs = 300;
constexpr int32_t kWaitAfterFileLockMs = 750;
// Retries of a Post whose OnBeforePostError answers daRetry: bounded as the lock retries are.
constexpr int kBeforePostErrorRetries = kWriteLockRetries;

// The change log's kinds.
constexpr int32_t kLogEdit = 0;
constexpr int32_t kLogDelete = 1;

bool AllZero(const uint8_t* bytes, int32_t size) {
  for (int32_t i = 0; i < size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

void StoreStampUserName(const TvqField& field, uint8_t* buffer, const String& user) {
  const int32_t size = field.GetDataSize();
  if (size <= 0) return;
  uint8_t* at = buffer + field.RecOffset();
  // The field holds cp1252 bytes, as every text field does: a name with "€" or "Š" keeps them.
  const AnsiStr bytes = ToAnsi(user);
  const size_t count = std::min<size_t>(bytes.size(), static_cast<size_t>(size - 1));
  std::memcpy(at, bytes.data(), count);
  at[count] = 0;
}

void StoreStampTime(const TvqField& field, uint8_t* buffer, TDateTime time) {
  uint8_t* at = buffer + field.RecOffset();
  if (field.InternalDataType() == 1026) {
    const TTimeStamp stamp = DateTimeToTimeStamp(time);
    Put32(at, static_cast<uint32_t>(stamp.Time));
    Put32(at + 4, static_cast<uint32_t>(stamp.Date));
  } else if (field.InternalDataType() == 1040) {
    std::memcpy(at, &time, sizeof time);
  }
}

// The user stamp is empty when its text is; the time stamps when all their bytes are zero.
bool StampUserEmpty(const TvqField& field, const uint8_t* buffer) {
  return buffer[field.RecOffset()] == 0;
}

bool StampTimeEmpty(const TvqField& field, const uint8_t* buffer) {
  return AllZero(buffer + field.RecOffset(), field.GetDataSize());
}

// Puts "[" + table name + "] " before the message of whatever leaves Post.
class PrefixOnExit {
 public:
  explicit PrefixOnExit(const String& tableName) : fPrefix(u"[" + tableName + u"] ") {}
  void Apply(Exception& e) const { e.SetMessage(fPrefix + e.Message()); }

 private:
  String fPrefix;
};

}  // namespace

// --- Post ---

void TvqTable::Post() {
  const PrefixOnExit prefix(fTableName);
  try {
    if (BeforePostProcess) BeforePostProcess(*this);
    if (OnBeforePostError) {
      PostAskingBeforePostError();
      return;
    }
    fInPostProcess = true;
    try {
      if (State() == dsEdit) LogTableChange(kLogEdit);
      DataSetCore::Post();
    } catch (...) {
      fInPostProcess = false;
      if (CancelOnPostExceptions) {
        try {
          Cancel();
        } catch (const Exception&) {
          // The failure of the post is the one the caller must see.
        }
      }
      throw;
    }
    fInPostProcess = false;
  } catch (Exception& e) {
    prefix.Apply(e);
    throw;
  }
}

// A dataset error raised before the write reaches OnBeforePostError. daRetry posts again while
// the edit is still in progress (the handler may have mended it), at most kBeforePostErrorRetries
// times, and then fails: a Post that wrote nothing never ends as if it had succeeded.
void TvqTable::PostAskingBeforePostError() {
  ++fOnBeforePostErrorCounter;
  struct CounterGuard {
    int32_t& counter;
    ~CounterGuard() { --counter; }
  } guard{fOnBeforePostErrorCounter};
  const bool wasEdit = State() == dsEdit;
  if (wasEdit) LogTableChange(kLogEdit);
  for (int attempt = 0;; ++attempt) {
    fInternalPostExecuted = false;
    fInPostProcess = true;
    try {
      DataSetCore::Post();
      fInPostProcess = false;
      return;
    } catch (const Exception& e) {
      fInPostProcess = false;
      const auto* datasetError = dynamic_cast<const EDatabaseError*>(&e);
      TDataAction action = daFail;
      if (datasetError && !fInternalPostExecuted) OnBeforePostError(*this, *datasetError, action);
      const bool retry = action == daRetry && attempt < kBeforePostErrorRetries &&
                         (State() == dsEdit || State() == dsInsert);
      if (retry) continue;
      if (CancelOnPostExceptions) {
        try {
          Cancel();
        } catch (const Exception&) {
          // The failure of the post is the one the caller must see.
        }
      }
      if (action == daAbort) Abort();
      throw;
    }
  }
}

void TvqTable::ValidatePost() {
  Validate(nullptr);
  Post();
}

void TvqTable::LogTableChange(int32_t kind) {
  TvqDatabase* db = Database();
  if (db && db->DoLogDatabaseChanges && BoolProp(tbpDoLogChanges)) db->OnLogTableChanges(this, kind);
}

// --- the write ---

void TvqTable::InternalPost() {
  fInternalPostExecuted = true;
  InternalAddRecord(ActiveBuffer(), false);
  fPostState = State();
  AfterPostOrDelete(false);
  if (State() == dsInsert) {
    if (fGetRecordCount >= 0) {
      ++fGetRecordCount;
      fInsertCounted = true;
    }
    RecordSetChanged(1);
  }
  if (AfterPostDelete) AfterPostDelete(*this);
  StateChanged();
}

uint32_t TvqTable::WriteLength(const uint8_t* buffer) const {
  if (!VarRec()) return fRecRecordSize;
  return fRecFixedSize + Get16(buffer + fRecInfoOfs + 1);
}

// Fixed-length records always; a variable-length one only in edit state when its BlobSize field
// says the tail still has the stored length.
bool TvqTable::UnchangedTestApplies(const uint8_t* buffer, uint32_t length) const {
  if (State() != dsEdit) return false;
  if (!VarRec()) return true;
  if (!fBlobSize) return false;
  uint32_t stored = 0;  // a 2- or 4-byte integer, little-endian
  std::memcpy(&stored, buffer + fBlobSize->RecOffset(),
              std::min<size_t>(static_cast<size_t>(std::max(fBlobSize->GetDataSize(), 0)), 4));
  return stored == length - fRecFixedSize;
}

// The record as last read is the single record of the read buffer; after a batched read the
// comparison is not made and the record is written.
bool TvqTable::RecordUnchanged(const uint8_t* buffer, uint32_t length) const {
  if (!fRecordInReadBuffer && UseExtendedReads()) return false;
  return std::memcmp(buffer, fReadRecordBuffer.data(), length) == 0;
}

void TvqTable::StampBlobFields(TRecordBuffer buffer) const {
  if (!VarRec() || KeepBlobFieldsAsTheyAre) return;
  const uint16_t memo = Get16(buffer + fRecInfoOfs + 1);
  if (fBlobSize) fBlobSize->SetVariantToBuffer(Variant::Integer(memo), buffer + fBlobSize->RecOffset());
  if (fBlobOffset) {
    fBlobOffset->SetVariantToBuffer(Variant::Integer(static_cast<int32_t>(fRecFixedSize)),
                                    buffer + fBlobOffset->RecOffset());
  }
}

void TvqTable::InternalAddRecord(TRecordBuffer buffer, bool append) {
  LockDatachangeEvent();
  struct Unlock {
    TvqTable& table;
    ~Unlock() { table.UnLockDatachangeEvent(); }
  } unlock{*this};
  // Checked before the unchanged test: the read buffer does not hold a record that is gone.
  if (State() == dsEdit && fActiveRecordGone) RaiseActiveRecordGone(u"Update error %d in table \"%s\"");
  const uint32_t length = WriteLength(buffer);
  const bool testApplies = UnchangedTestApplies(buffer, length);
  if (testApplies && SameBufferCheckOnEditPost && RecordUnchanged(buffer, length)) return;
  SameBufferCheckOnEditPost = true;
  StampRecord(buffer, append);
  StampBlobFields(buffer);
  if (testApplies && RecordUnchanged(buffer, length)) return;
  // The stamps and blob fields are made once more on the buffer that is written.
  StampRecord(buffer, append);
  StampBlobFields(buffer);
  WriteWithRetries(buffer, length);
  fInDoOnNewRecord = 0;
  ResetReadAhead();
  // The read-ahead is empty now: only the engine knows where the written record stands.
  InternalGotoBookmark(EnginePosition());
}

void TvqTable::WriteWithRetries(TRecordBuffer buffer, uint32_t length) {
  const bool update = State() == dsEdit;
  for (int retries = 0;; ++retries) {
    uint32_t dataLength = length;
    const int16_t status = BtrieveTableCall(update ? engine::kOpUpdate : engine::kOpInsert, buffer,
                                            dataLength, fKeyBuffer.bytes,
                                            static_cast<int8_t>(fIndexNumber));
    if (status == 0) return;
    if (IsLockStatus(status) && retries < kWriteLockRetries) {
      const int32_t wait =
          status == engine::kStatusFileInUse ? kWaitAfterFileLockMs : kWaitAfterRecordLockMs;
      if (WriteRetryWait) {
        WriteRetryWait(wait);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
      }
      if (update) RepositionCurrentRecord();
      continue;
    }
    const String head = WithRefusal(
        Format(update ? u"Update error %d in table \"%s\"" : u"Insert error %d in table \"%s\"",
               {int32_t{status}, DirectoryAndName()}),
        status);
    const String lockText = IsLockStatus(status) ? LockTextForWrite(status) : String();
    RaiseDatabaseError(u"%s", {head + WriteConflictKeyText(status) + u" " + lockText}, status);
  }
}

String TvqTable::WriteConflictKeyText(int16_t status) {
  int32_t keyNumber = -1;
  if (!ConflictingKeyNumber(keyNumber)) {
    if (status != engine::kStatusKeyNotFound) return String();
    keyNumber = fIndexNumber;
  }
  if (keyNumber < 0 || keyNumber >= fIndexList->Count()) return String();
  String text = u"\n\nKeynumber: " + IntToStr(keyNumber) + u"\n";
  const TvqFieldList& key = IndexFieldsList(keyNumber);
  for (int i = 0; i < key.Count(); ++i) {
    text += key.Fields(i)->DisplayLabel() + u":" + key.Fields(i)->GetAsString() + u"\n";
  }
  return text;
}

// The record shown was deleted by another object: the engine would answer 43 for it.
void TvqTable::RaiseActiveRecordGone(const char16_t* format) {
  RaiseDatabaseError(format, {int32_t{engine::kStatusInvalidRecordAddress}, DirectoryAndName()},
                     engine::kStatusInvalidRecordAddress);
}

void TvqTable::RepositionCurrentRecord() {
  const std::vector<uint8_t> kept(ActiveBuffer(), ActiveBuffer() + fDatasetRecordBufferSize);
  InternalGotoBookmark(GetBookmarkData(ActiveBuffer()));
  std::memcpy(ActiveBuffer(), kept.data(), kept.size());
}

// --- stamps ---

TDateTime TvqTable::CurrentTime() const { return ServerNow(); }

void TvqTable::StampRecord(TRecordBuffer buffer, bool append) {
  const TDateTime now = CurrentTime();
  const String user = Database() ? Database()->UserId : String();
  if (State() == dsInsert) {
    if (fSeqNumberIndexNumer >= 0) AssignSequenceNumber(buffer, append || GetBookmarkFlag(buffer) == bfEOF);
  }
  if (KeepStampsAsTheyAre) return;
  if (State() == dsInsert) {
    if (fRecordCreator && (!NoStampRecordCreator || StampUserEmpty(*fRecordCreator, buffer))) {
      StoreStampUserName(*fRecordCreator, buffer, user);
    }
    if (fRecordCreated && (!NoStampRecordCreated || StampTimeEmpty(*fRecordCreated, buffer))) {
      StoreStampTime(*fRecordCreated, buffer, now);
    }
  }
  if (fRecordModifier && (!NoStampRecordModifier || StampUserEmpty(*fRecordModifier, buffer))) {
    StoreStampUserName(*fRecordModifier, buffer, user);
  }
  if (fRecordModified && (!NoStampRecordModified || StampTimeEmpty(*fRecordModified, buffer))) {
    StoreStampTime(*fRecordModified, buffer, now);
  }
}

void TvqTable::SetStampRecordsOn() {
  NoStampRecordCreated = NoStampRecordModified = NoStampRecordCreator = NoStampRecordModifier = false;
}

void TvqTable::TakeStampRecordsOff() {
  NoStampRecordCreated = NoStampRecordModified = NoStampRecordCreator = NoStampRecordModifier = true;
}

// --- delete ---

bool TvqTable::StoredRecordInRangeAndConditions(const std::vector<ExtendedTerm>& terms) {
  if (terms.empty()) return true;
  uint8_t* active = ActiveBuffer();
  const std::vector<uint8_t> shown(active, active + fDatasetRecordBufferSize);
  std::memcpy(active, fReadRecordBuffer.data(), fRecRecordSize);
  bool inView = false;
  try {
    inView = FilterConditionsPass(terms);
  } catch (...) {
    std::memcpy(active, shown.data(), shown.size());
    throw;
  }
  std::memcpy(active, shown.data(), shown.size());
  return inView;
}

// A record read ahead that another object has since moved out of the range (or past the
// conditions) is not deleted: a walk over a range must never delete outside it. The engine's
// conflict status names it, as for a record changed since it was read.
void TvqTable::DoBeforeDelete() {
  DataSetCore::DoBeforeDelete();
  const std::vector<ExtendedTerm> terms = ExtendedTerms();
  const bool shownInView = FilterConditionsPass(terms);
  InternalSetToRecord(ActiveBuffer());
  if (!fActiveRecordGone && shownInView && !StoredRecordInRangeAndConditions(terms)) {
    RaiseDatabaseError(u"Delete error %d in table \"%s\" ",
                       {int32_t{engine::kStatusConflict}, DirectoryAndName()},
                       engine::kStatusConflict);
  }
  LogTableChange(kLogDelete);
  fInDeleteProcess = true;
}

void TvqTable::InternalDelete() {
  fDeleting = true;
  try {
    if (fActiveRecordGone) RaiseActiveRecordGone(u"Delete error %d in table \"%s\" ");
    uint32_t length = fRecRecordSize;
    const int16_t status = BtrieveTableCall(engine::kOpDelete, fReadRecordBuffer.data(), length,
                                            fKeyBuffer.bytes, static_cast<int8_t>(fIndexNumber));
    if (status != 0) {
      const String lockText = IsLockStatus(status) ? LockTextForWrite(status) : String();
      RaiseDatabaseError(u"%s",
                         {WithRefusal(Format(u"Delete error %d in table \"%s\" ",
                                             {int32_t{status}, DirectoryAndName()}),
                                      status) +
                          lockText},
                         status);
    }
    ResetReadAhead();
    if (fGetRecordCount > 0) --fGetRecordCount;
    RecordSetChanged(-1);
    if (AfterPostDelete) AfterPostDelete(*this);
    AfterPostOrDelete(true);
  } catch (...) {
    fDeleting = fInDeleteProcess = false;
    throw;
  }
}

void TvqTable::DoAfterDelete() {
  fDeleting = fInDeleteProcess = false;
  DataSetCore::DoAfterDelete();
}

// --- state changes and their events ---

void TvqTable::InternalEdit() {
  fOldValueState = dsEdit;
  InternalSetToRecord(ActiveBuffer());
  // A record that could not be read again keeps the buffer it had; the write then fails on it.
  if (fBufCount == 0) return;
  fEditReadPosition = GetBookmarkData(ActiveBuffer());
  CopyCurrentRecord(ActiveBuffer());
  Put16(ActiveBuffer() + fRecInfoOfs + 1, fMemoSize);
}

void TvqTable::InternalInsert() {
  ResetReadAhead();
  fInsertCounted = false;
  fOldValueState = dsInsert;
}

void TvqTable::InternalCancel() {
  StateChanged();
  fInDoOnNewRecord = 0;
}

void TvqTable::StateChanged() {
  fValidating = false;
  fInsertCounted = false;
  for (auto& f : fOwnedFields) f->SetModified(false);
  SetModified(false);
}

// Only an insert that was counted is taken out: one whose write failed, or that was never posted,
// left the count as it was.
void TvqTable::InsertRolledBack() {
  if (State() == dsInsert && fInsertCounted && fGetRecordCount > 0) --fGetRecordCount;
  fInsertCounted = false;
}

void TvqTable::DoBeforePost() {
  if (InternalBeforePost) InternalBeforePost(*this);
  DataSetCore::DoBeforePost();
}

void TvqTable::DoAfterPost() {
  if (InternalAfterPost) InternalAfterPost(*this);
  DataSetCore::DoAfterPost();
  if (fPostState == dsInsert) DoAfterScroll();
}

void TvqTable::DoAfterEdit() {
  DataSetCore::DoAfterEdit();
  StateChanged();
}

bool TvqTable::GetCurrentRecord(uint8_t* buffer) const {
  if (!ActiveBuffer()) return false;
  std::memcpy(buffer, ActiveBuffer(), fRecFixedSize);
  return true;
}

bool TvqTable::CanDelete(String& errorText) {
  errorText.clear();
  return true;
}

bool TvqTable::CanDelete(String& errorText, bool& isWarning) {
  isWarning = false;
  return CanDelete(errorText);
}

}  // namespace brennic
