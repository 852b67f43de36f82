/*
 * Reads and writes one dictionary file in the SYSTEM folder through record-manager calls. Open
 * must come first, since no read or write opens the file by itself. All calls share one position
 * block and one key buffer, so the engine has a single current record per object: ForEach moves
 * it, and Update and Delete act on it. Failed calls, apart from a failed close, become database
 * errors that carry the engine status.
 */
#include "db/dictionary_table.h"

#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/record_bytes.h"
#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

using namespace engine;

// How the engine folds a case-insensitive key byte (cp1252 letters).
uint8_t FoldByte(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  // In cp1252 this range holds small letters except 0xF7, the division sign; 0xE6 becomes 0xC6.
  // 0xFF is left alone because its capital does not lie 32 below it.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<uint8_t>(c - 32);
  return c;
}

// Bytes after the terminating zero are ignored, so leftovers behind a short name do not matter;
// text that fills the whole width needs no zero.
bool SameText(const uint8_t* a, const uint8_t* b, size_t width) {
  for (size_t i = 0; i < width; ++i) {
    if (FoldByte(a[i]) != FoldByte(b[i])) return false;
    if (a[i] == 0) return true;
  }
  return true;
}

// The two ordinary ways for a walk to end: no key at or after the start, or no further record.
bool IsNotFound(int16_t status) {
  return status == kStatusKeyNotFound || status == kStatusEndOfFile;
}

}  // namespace

// The read buffer is never smaller than the record, whatever size the caller asks for. Reads offer
// the buffer size, writes send only the record length.
DictionaryTable::DictionaryTable(TvqDatabase& database, String tableName, uint32_t recordLength,
                                 uint32_t recordBufferSize, std::vector<DictionaryKey> keys)
    : fDatabase(database),
      fTableName(std::move(tableName)),
      fRecordLength(recordLength),
      fRecordBufferSize(std::max(recordLength, recordBufferSize)),
      fKeys(std::move(keys)) {}

DictionaryTable::~DictionaryTable() { Close(); }

String DictionaryTable::FilePath() const {
  // No delimiter is put after the directory, so Directory() must end with one.
  return fDatabase.Directory() + u"SYSTEM" + PathDelim + fTableName;
}

bool DictionaryTable::Exists() const { return FileExists(FilePath()); }

int16_t DictionaryTable::Call(uint16_t operation, void* data, uint32_t& length, int keyNumber) {
  TTableClientID clientId = fDatabase.ClientID();
  return CallBtrieve(operation, fBlock.bytes, data, length, fKey.bytes,
                     static_cast<int8_t>(keyNumber), clientId);
}

void DictionaryTable::Check(int16_t status, const char16_t* what) {
  if (status == 0) return;
  // The status also becomes the error number, which lets IsDeviceFailure recognise an I/O error or
  // a full disk.
  RaiseDatabaseError(u"%s error %d in table \"%s\"", {String(what), status, FilePath()}, status);
}

void DictionaryTable::Open(bool writable) {
  // A change between reading and writing mode closes and reopens the file, which loses the current
  // record.
  if (fOpen && fWritable == writable) return;
  Close();
  fBlock = TPositionBlock{};
  fKey = KeyBufferType{};
  const String path = FilePath();
  // Reported as it stands when PutFileName does not accept the path; the engine is then not
  // called.
  int16_t status = kStatusInvalidFileName;
  if (PutFileName(fKey, path)) {
    uint8_t none[1] = {};
    uint32_t length = 0;
    // For an open, the key number argument carries the open mode.
    status = Call(kOpOpen, none, length, writable ? kOpenNormal : kOpenReadOnly);
  }
  if (status != 0) {
    if (const String refusal = RefusedRedoLogMessage(status); !refusal.empty()) {
      RaiseDatabaseError(u"[%s] %s", {fDatabase.Company(), refusal}, status);
    }
    RaiseDatabaseError(u"[%s] Open error %d in table \"%s\", \"%s\"",
                       {fDatabase.Company(), status, path, fTableName}, status);
  }
  fOpen = true;
  fWritable = writable;
}

void DictionaryTable::EndHold() {
  // The last hold to end closes the file; a call with no hold left does nothing.
  if (fHolds > 0 && --fHolds == 0) Close();
}

void DictionaryTable::Close() {
  if (!fOpen) return;
  uint8_t none[1] = {};
  uint32_t length = 0;
  // The status is dropped, and the table counts as closed whatever the engine answers.
  Call(kOpClose, none, length, 0);
  fOpen = false;
}

// Packs the key segments one after another, taking the first given ones from the record. For
// FIELDDEF key 2 with given 1 and table id 7, bytes 0 to 3 hold 7 and bytes 4 to 7 the lowest
// integer, so the search lands on that table's lowest field offset.
KeyBufferType DictionaryTable::KeyOf(const DictionaryKey& key, const DictionaryRecord& record,
                                     int given) const {
  KeyBufferType buffer;
  size_t at = 0;
  for (size_t i = 0; i < key.segments.size(); ++i) {
    const DictionarySegment& s = key.segments[i];
    if (static_cast<int>(i) < given) {
      std::memcpy(buffer.bytes + at, record.data() + s.offset, s.length);
    } else if (s.type == kTypeInteger) {
      PutLE<int32_t>(buffer.bytes, at, INT32_MIN);  // the lowest value: the walk starts before it
    }
    at += s.length;
  }
  return buffer;
}

// Text is compared with case folded, as the key is ordered; an exact comparison would end a walk
// at the first name in other casing. With given 0 every record matches, so the walk covers the
// whole file.
bool DictionaryTable::SamePrefix(const DictionaryKey& key, const DictionaryRecord& a,
                                 const DictionaryRecord& b, int given) const {
  for (int i = 0; i < given && i < static_cast<int>(key.segments.size()); ++i) {
    const DictionarySegment& s = key.segments[i];
    const bool same = s.type == kTypeZString
                          ? SameText(a.data() + s.offset, b.data() + s.offset, s.length)
                          : std::memcmp(a.data() + s.offset, b.data() + s.offset, s.length) == 0;
    if (!same) return false;
  }
  return true;
}

// Visits, in key order, the records whose first given segments equal the probe's, until visit
// returns false. The visitor must not start another search on this object, because that would move
// the position from which the next record is read. An undeclared key number beyond the list throws
// from at().
void DictionaryTable::ForEach(int keyNumber, const DictionaryRecord& probe, int given,
                              const std::function<bool(DictionaryRecord&)>& visit) {
  const DictionaryKey& key = fKeys.at(keyNumber);
  fKey = KeyOf(key, probe, given);
  DictionaryRecord record = NewRecord();
  uint32_t length = fRecordBufferSize;
  int16_t status = Call(kOpGetGreaterOrEqual, record.data(), length, keyNumber);
  while (status == 0 && SamePrefix(key, probe, record, given)) {
    if (!visit(record)) return;
    // A shorter record would otherwise keep the tail of the one before it, and length may have
    // come back as the size just read.
    std::fill(record.begin(), record.end(), uint8_t{0});
    length = fRecordBufferSize;
    status = Call(kOpGetNext, record.data(), length, keyNumber);
  }
  if (status != 0 && !IsNotFound(status)) Check(status, u"Read");
}

bool DictionaryTable::FindKey(int keyNumber, const DictionaryRecord& probe, int given,
                              DictionaryRecord& found) {
  bool any = false;
  ForEach(keyNumber, probe, given, [&](DictionaryRecord& record) {
    found = record;
    any = true;
    // Stopping at once leaves the engine on the found record, which DeleteRecordId relies on.
    // Without a match, found is unchanged.
    return false;
  });
  return any;
}

void DictionaryTable::Insert(DictionaryRecord& record) {
  uint32_t length = fRecordLength;
  Check(Call(kOpInsert, record.data(), length, 0), u"Insert");
}

// Overwrites the engine's current record, so the record to change must have been read just before.
void DictionaryTable::Update(DictionaryRecord& record) {
  uint32_t length = fRecordLength;
  Check(Call(kOpUpdate, record.data(), length, 0), u"Update");
}

void DictionaryTable::DeleteRecordId(int32_t recordId) {
  DictionaryRecord probe = NewRecord();
  PutLE<int32_t>(probe.data(), 0, recordId);
  DictionaryRecord found = NewRecord();
  // An id that does not exist is no error.
  if (!FindKey(0, probe, 1, found)) return;
  uint32_t length = fRecordLength;
  Check(Call(kOpDelete, found.data(), length, 0), u"Delete");
}

int DictionaryTable::KeyCount() {
  std::vector<uint8_t> stat(kStatBufferSize, 0);
  uint32_t length = static_cast<uint32_t>(stat.size());
  Check(Call(kOpStat, stat.data(), length, 0), u"Stat");
  // The key count stands at the same byte as in the block CreateBufferBytes builds.
  return stat[4];
}

void DictionaryTable::CreateKey(const DictionaryKey& key, int keyNumber) {
  std::vector<uint8_t> segments = KeySegmentBytes(key);
  uint32_t length = static_cast<uint32_t>(segments.size());
  Check(Call(kOpCreateIndex, segments.data(), length, keyNumber), u"Create index");
  // Declared only after the engine has built the index; a failure above throws and leaves the key
  // list as it was.
  DeclareKey(key, keyNumber);
}

void DictionaryTable::DeclareKey(const DictionaryKey& key, int keyNumber) {
  // With keys 0 to 4 declared, number 5 extends the list to six. A number further on leaves keys
  // without segments in between, and an existing number is replaced.
  if (static_cast<int>(fKeys.size()) <= keyNumber) fKeys.resize(keyNumber + 1);
  fKeys[keyNumber] = key;
}

}  // namespace brennic
