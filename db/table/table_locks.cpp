// Record locks, the owner name of the file, the stat-extended information calls and supplemental
// indexes made at run time.
//
// State: fLockBookmark is the position of the record the last Lock locked (0 after UnLock); the
// engine may hold more locks than that. fFileInformation is what the open or the last NeedRefresh
// read. fTempIndexNumbers lists the temporary keys, oldest first, by their current numbers: the
// engine keeps key numbers dense, so dropping a key renumbers the ones above it, and the list
// follows. DropTempIndexes empties it newest first (highest first, so no drop renumbers a key
// still listed); CloseFile and ClearOwner run it.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "db/alt_collating_sequence.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/int_time_stamp.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "engine/engine_codes.h"

namespace brennic {

namespace {

using namespace engine;

// Attempts of a lock that meets a locked record, and the pause between two of them.
constexpr int kLockAttempts = 4;
// Four attempts have three pauses between them, so a record that stays locked holds the caller for
// about 1500 ms plus the calls themselves.
constexpr int kLockRetryMilliseconds = 500;
// The longest owner name the open accepts; names longer than 8 characters go with their own code.
constexpr size_t kOwnerNameMax = 24;
constexpr size_t kShortOwnerNameMax = 8;
// Owner required for every access, data encrypted.
constexpr int8_t kOwnerModeEncrypted = 2;

constexpr uint32_t kSubDuplicateConflict = 3;
constexpr uint32_t kSubFileInformation = 4;
constexpr uint32_t kSubGateway = 5;
// Only the leading 20 bytes of TvqFileInformation are asked of the engine. OpenSince is not among
// the reply's values: FileInformation works it out afterwards from OpenTimeStamp.
constexpr uint32_t kFileInformationLength = 20;

void RealLockRetryWait(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The wait function is one for the whole process, set to the real sleep on first use. It is handed
// out by reference so that SetLockRetryWait can replace it.
LockRetryWait& CurrentLockRetryWait() {
  static LockRetryWait wait = RealLockRetryWait;
  return wait;
}

// Writes 8 bytes, the signature and then the subfunction, so the buffer must hold at least that
// many even where the reply is shorter.
void PutStatExtendedRequest(uint8_t* buffer, uint32_t subfunction) {
  std::memcpy(buffer, "ExSt", 4);
  Put32(buffer + 4, subfunction);
}

struct SegmentType {
  uint8_t extendedType;
  bool alternateCollating;
};

// The extended key type of a field's type code; text keys sort by the alternate collating
// sequence.
SegmentType SegmentTypeOf(int32_t code) {
  switch (code) {
    case 1010: case 1011: case 1026: case 1040:
      return {kTypeFloat, false};
    case 1017: case 1020: case 1024:
      return {kTypeLString, true};
    case 1018: case 1025: case 1030: case 1031: case 1037: case 1038: case 1039: case 1041:
    case 1043: case 1044: case 1045: case 1047: case 1048: case 1049: case 1050: case 1051:
      return {kTypeZString, true};
    // A type code not listed above also ends here and is keyed as an integer, without the
    // collating sequence.
    default:
      return {kTypeInteger, false};
  }
}

}  // namespace

// Returns the wait that was in force, so a caller can put it back later. An empty argument
// restores the real sleep.
LockRetryWait SetLockRetryWait(LockRetryWait wait) {
  LockRetryWait previous = std::move(CurrentLockRetryWait());
  CurrentLockRetryWait() = wait ? std::move(wait) : LockRetryWait(RealLockRetryWait);
  return previous;
}

// Gives an empty text for a status that is not a lock status, so callers can append the result to
// a message without testing first.
String LockTextForStatus(int16_t status, const TPositionBlock& block, const TvqDatabase* database) {
  if (!IsLockStatus(status)) return String();
  TvqLockInformation information;
  ReadLockInformation(information, block, database ? database->ClientID() : GlobalClientId());
  return LockInformationText(information);
}

// --- record locks ---

TvqTableBookmark TvqTable::Lock(TvqLockModes value) {
  if (value == lmNONE) return 0;
  SafeCheckBrowseMode();
  // Get Position reports the record the engine stands on, so the engine is first put on the active
  // record.
  InternalSetToRecord(ActiveBuffer());
  const TvqTableBookmark previousLock = fLockBookmark;
  uint8_t position[4] = {};
  uint32_t length = sizeof position;
  KeyBufferType key;
  int16_t status = BtrieveTableCall(kOpGetPosition, position, length, key.bytes,
                                    static_cast<int8_t>(fIndexNumber));
  if (status != 0) {
    RaiseDatabaseError(u"Lock error. Bookmark error %d in table \"%s\"",
                       {int32_t{status}, DirectoryAndName()}, status);
  }
  // The lock mode is added to the read as a multiple of 100: a mode of value 1 makes the operation
  // kOpGetDirect + 100. Reading and locking are thus one call.
  const uint16_t operation = static_cast<uint16_t>(kOpGetDirect + 100 * value);
  for (int attempt = 1;; ++attempt) {
    // The data buffer carries the record address in and the record out, and the length is likewise
    // overwritten by the call, so both are set afresh for each attempt.
    Put32(fReadRecordBuffer.data(), Get32(position));
    length = fRecRecordSize;
    status = BtrieveTableCall(operation, fReadRecordBuffer.data(), length, fKeyBuffer.bytes,
                              static_cast<int8_t>(fIndexNumber));
    // Success and errors other than a lock end the loop at once. The last attempt leaves before
    // the pause, since nothing would follow it.
    if (!IsLockStatus(status) || attempt == kLockAttempts) break;
    CurrentLockRetryWait()(kLockRetryMilliseconds);
  }
  if (status != 0) {
    // The read buffer no longer holds the record it held.
    ResetReadAhead();
    fLockBookmark = previousLock;
    RaiseDatabaseError(u"Record locked [error %d] in table \"%s\".%s%s",
                       {int32_t{status}, fDisplayName, String(u"\n"),
                        LockTextForStatus(status, fHandle, Database())},
                       status);
  }
  fLockBookmark = Get32(position);
  // The buffer now holds one plain record, without the count and entry headers of an extended
  // read. The flag, the count and the memo size must say so together, as after
  // InternalGotoBookmark.
  fRecordInReadBuffer = true;
  fBufCount = 1;
  fMemoSize = PlainReadMemoSize(length);
  return fLockBookmark;
}

void TvqTable::UnLock(TvqTableBookmark bookmark) {
  uint8_t position[4];
  // Bookmark 0 stands for the record the last Lock took.
  Put32(position, bookmark != 0 ? bookmark : fLockBookmark);
  uint32_t length = sizeof position;
  KeyBufferType key;
  // Key number -1 asks the engine to release the single record whose position is in the data
  // buffer.
  const int16_t status = BtrieveTableCall(kOpUnlock, position, length, key.bytes, -1);
  if (status != 0) {
    RaiseDatabaseError(u"Unlock error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  fLockBookmark = 0;
}

// --- owner name ---

void TvqTable::SetOwner() {
  // all_of is true for an empty range, so an empty name counts as blank and is refused too.
  const bool blank = std::all_of(fTableOwner.begin(), fTableOwner.end(),
                                 [](char16_t c) { return c == u' '; });
  if (blank || fTableOwner.size() > kOwnerNameMax) {
    RaiseDatabaseError(u"[SetOwner] Owner invalid in table \"%s\"", {DirectoryAndName()},
                       kStatusInvalidOwner);
  }
  const AnsiStr name = ToAnsi(fTableOwner);
  uint8_t data[kOwnerNameMax + 1] = {};
  std::memcpy(data, name.data(), name.size());
  KeyBufferType key;
  std::memcpy(key.bytes, name.data(), name.size());
  // The length includes the terminating zero: a name of 8 characters is sent as 9 bytes. It still
  // goes with kOpSetOwner; from 9 characters on the long-name operation is used.
  uint32_t length = static_cast<uint32_t>(name.size() + 1);
  const uint16_t operation = name.size() > kShortOwnerNameMax ? kOpSetOwnerLongName : kOpSetOwner;
  const int16_t status = BtrieveTableCall(operation, data, length, key.bytes, kOwnerModeEncrypted);
  // Both copies of the name are cleared before the status is looked at, because raising the error
  // leaves the function.
  std::memset(data, 0, sizeof data);
  std::memset(key.bytes, 0, sizeof key.bytes);
  if (status != 0) {
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
}

void TvqTable::ClearOwner() {
  // A drop that fails raises here, before the owner call, so the file then keeps its owner.
  DropTempIndexes();
  KeyBufferType key;
  uint32_t length = 0;
  const int16_t status = BtrieveTableCall(kOpClearOwner, nullptr, length, key.bytes, 0);
  if (status != 0) {
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
}

// Without a database this is a default id, not the GlobalClientId() that LockTextForStatus falls
// back on.
TTableClientID TvqTable::GetClientID() const {
  return Database() ? Database()->ClientID() : TTableClientID{};
}

bool TvqTable::InTransactionState(bool checkExplicitLock) const {
  (void)checkExplicitLock;
  return false;
}

// --- stat-extended information ---

int16_t TvqTable::RequestStatExtended(uint32_t subfunction, void* value, uint32_t length) {
  // The request is written into the buffer that takes the reply. After a failed call that buffer
  // may still hold request bytes, which is why the callers reset their structure when the status
  // is not 0.
  PutStatExtendedRequest(static_cast<uint8_t*>(value), subfunction);
  KeyBufferType key;
  return BtrieveTableCall(kOpStatExtended, value, length, key.bytes, 0);
}

void TvqTable::FileInformation(TvqFileInformation& value) {
  value = TvqFileInformation{};
  if (!fFileOpen) return;
  if (RequestStatExtended(kSubFileInformation, &value, kFileInformationLength) != 0) {
    value = TvqFileInformation{};
    return;
  }
  try {
    value.OpenSince = IntTimeStampToDateTime(static_cast<int32_t>(value.OpenTimeStamp));
  } catch (const EvqDatabaseError&) {
    // A time stamp that cannot be converted costs only OpenSince; the other values of the reply
    // are kept.
    value.OpenSince = 0;
  }
}

void TvqTable::LockInformation(TvqLockInformation& value) {
  ReadLockInformation(value, fHandle, GetClientID());
}

void TvqTable::DuplicateconflictInformation(TvqDuplicateconflictInformation& value) {
  value = TvqDuplicateconflictInformation{};
  if (!fFileOpen) return;
  if (RequestStatExtended(kSubDuplicateConflict, &value, sizeof value) != 0) {
    value = TvqDuplicateconflictInformation{};
  }
}

String TvqTable::LockTextForWrite(int16_t status) {
  return LockTextForStatus(status, fHandle, Database());
}

bool TvqTable::ConflictingKeyNumber(int32_t& keyNumber) {
  TvqDuplicateconflictInformation conflict;
  DuplicateconflictInformation(conflict);
  // Address 0 means no conflict is known, also when the request failed or the file is closed.
  // keyNumber is then left as the caller had it.
  if (conflict.DuplicateRecordAddress == 0) return false;
  keyNumber = static_cast<int32_t>(conflict.KeyNumber);
  return true;
}

TvqGatewayInformation TvqTable::GatewayInformation() {
  TvqGatewayInformation value;
  if (RequestStatExtended(kSubGateway, &value, sizeof value) != 0) value = TvqGatewayInformation{};
  return value;
}

bool TvqTable::NeedRefresh() {
  TvqFileInformation now;
  FileInformation(now);
  const bool changed = now.FileUsageCount != fFileInformation.FileUsageCount;
  // The new reading replaces the old one, so each change is reported once: a second call without
  // further use of the file returns false.
  fFileInformation = now;
  return changed;
}

// --- supplemental indexes ---

int32_t TvqTable::CreateIndex(const std::vector<String>& fieldList, bool tempIndex,
                              int32_t keyNumber, bool modifiable, bool duplicate, bool autoInc,
                              bool setAsCurrentIdex) {
  CheckTableActive();
  SafeCheckBrowseMode();
  // An auto-increment key takes only the first field of the list. An empty list gives 0 segments
  // and is refused below.
  const size_t segments = autoInc ? std::min<size_t>(fieldList.size(), 1) : fieldList.size();
  if (segments == 0 || segments > static_cast<size_t>(kMaxSegments)) {
    RaiseDatabaseError(u"Error Creating index  %d - error %d in table \"%s\"",
                       {keyNumber, int32_t{kStatusNumberOfKeys}, DirectoryAndName()},
                       kStatusNumberOfKeys);
  }
  constexpr size_t kSegmentBytes = brennic::kStatSegmentSize;
  std::vector<uint8_t> data(kMaxSegments * kSegmentBytes + kAltCollatingSequenceSize, 0);
  for (size_t i = 0; i < segments; ++i) {
    const TvqField& field = *vqFieldByName(fieldList[i]);
    uint8_t* segment = &data[i * kSegmentBytes];
    uint16_t flags = kKeyExtendedType;
    uint8_t extendedType = kTypeAutoIncrement;
    if (!autoInc) {
      const SegmentType type = SegmentTypeOf(field.InternalDataType());
      extendedType = type.extendedType;
      if (modifiable) flags |= kKeyModifiable;
      if (duplicate) flags |= kKeyDuplicates;
      // Every segment but the last carries this flag: of three fields, the first two.
      // BuildIndexAndKeyFields finds the end of a key by its absence.
      if (i + 1 < segments) flags |= kKeySegmented;
      if (type.alternateCollating) flags |= kKeyAlternateCollating;
    }
    // Key positions count from 1, so a field at offset 0 is sent as 1; BuildIndexAndKeyFields
    // subtracts the 1 again.
    Put16(segment, static_cast<uint16_t>(field.RecOffset() + 1));
    Put16(segment + 2, static_cast<uint16_t>(field.GetDataSize()));
    Put16(segment + 4, flags);
    segment[10] = extendedType;
  }
  // The collating sequence must follow the last segment in use directly, not the end of the
  // reserved space: with two segments it starts at byte 32. The length below counts the same way.
  BuildAltCollatingSequence(&data[segments * kSegmentBytes]);
  uint32_t length = static_cast<uint32_t>(segments * kSegmentBytes + kAltCollatingSequenceSize);
  // Key numbers are dense from 0, so the count is the next free number: with keys 0 to 2 the new
  // one is 3.
  const int32_t number = keyNumber == -1 ? IndexCount() : keyNumber;
  if (tempIndex) fTempIndexNumbers.push_back(number);
  KeyBufferType key;
  const int16_t status =
      BtrieveTableCall(kOpCreateIndex, data.data(), length, key.bytes, static_cast<int8_t>(number));
  if (status != 0) {
    // A key that was not made must not be dropped at close: the number may name another by then.
    if (tempIndex) fTempIndexNumbers.pop_back();
    RaiseDatabaseError(u"Error Creating index  %d - error %d in table \"%s\"",
                       {number, int32_t{status}, DirectoryAndName()}, status);
  }
  // The stat data must be read again before SetIndexNumber, which checks the number against the
  // key count there and would refuse the new key by the old count.
  RefreshKeysAfterIndexChange();
  if (setAsCurrentIdex) SetIndexNumber(number);
  return number;
}

void TvqTable::DropIndex(int32_t number) { DropIndexNumber(number, true); }

void TvqTable::DropIndexNumber(int32_t number, bool refreshKeys) {
  KeyBufferType key;
  uint32_t length = 0;
  const int16_t status =
      BtrieveTableCall(kOpDropIndex, nullptr, length, key.bytes, static_cast<int8_t>(number));
  if (status != 0 && status != kStatusInvalidKeyNumber) {
    RaiseDatabaseError(u"Error dropping index %d - error %d in table \"%s\"",
                       {number, int32_t{status}, DirectoryAndName()}, status);
  }
  // The number leaves the list even when the engine does not know the key. DropTempIndexes loops
  // until the list is empty and would otherwise never end.
  fTempIndexNumbers.erase(std::remove(fTempIndexNumbers.begin(), fTempIndexNumbers.end(), number),
                          fTempIndexNumbers.end());
  // An unknown key was not removed, so no other key has moved and the renumbering below must not
  // run.
  if (status != 0) return;
  // With temporary keys 3 and 5, dropping 3 leaves the other one in the list as 4.
  for (int32_t& k : fTempIndexNumbers) {
    if (k > number) --k;
  }
  // Dropping the current index falls back to key 0. Dropping a lower one keeps the same key
  // current under its new number: 4 becomes 3 when key 2 goes.
  if (fIndexNumber == number) {
    fIndexNumber = 0;
  } else if (fIndexNumber > number) {
    --fIndexNumber;
  }
  if (refreshKeys) RefreshKeysAfterIndexChange();
}

void TvqTable::DropTempIndexes() {
  if (fTempIndexNumbers.empty()) return;
  while (!fTempIndexNumbers.empty()) DropIndexNumber(fTempIndexNumbers.back(), false);
  // Also before a close: a later open keeps the fields and their key lists.
  RefreshKeysAfterIndexChange();
}

void TvqTable::RefreshKeysAfterIndexChange() {
  // BuildIndexAndKeyFields reads the key count and segments from fStatData, so the stat call comes
  // first.
  ReadFileStat(false);
  BuildIndexAndKeyFields(true);
}

}  // namespace brennic
