// Insert, Update and Delete. Each runs as one write unit of its file connection (all of its
// record and key changes, or none), after every check that can refuse it without writing:
// read-only handle (46), currency (8), data length (22), key numbers (6), changed
// non-modifiable keys (10). Changes by another handle since this one read the record give 80.
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"
#include "engine/redo_log.h"
#include "engine/stored_record.h"
#include "engine/write_unit.h"

namespace brennic::engine {
namespace {

// A duplicate on a unique key is noted in the handle (with the record that holds the value) for
// Stat Extended 3.
void InsertKeys(Handle& h, const std::string& record, uint32_t position, int k) {
  FileConnection& f = *h.file;
  thread_local std::string enc;  // no allocation a key
  EncodeRecordKey(f.meta().schema, k, reinterpret_cast<const uint8_t*>(record.data()), enc);
  try {
    Statement s(f, Sql::kKeyInsert, k);
    s.Bind(1, enc.data(), enc.size());
    s.Bind(2, static_cast<int64_t>(position));
    s.Run();
  } catch (const EngineError& e) {
    if (e.status == kStatusDuplicateKey) {
      Statement q(f, Sql::kKeyEqual, k);
      q.Bind(1, enc.data(), enc.size());
      h.duplicatePosition = q.Step() ? static_cast<uint32_t>(q.Int(1)) : 0;
      h.duplicateKey = k;
    }
    throw;
  }
  if (std::string* redo = f.Redo()) AppendKey(*redo, true, k, enc, position);
  if (!f.meta().schema.keys[k].duplicates) f.RaiseHighest(k, enc);
}

void DeleteKey(FileConnection& f, const std::string& enc, uint32_t position, int k) {
  Statement s(f, Sql::kKeyDelete, k);
  s.Bind(1, enc.data(), enc.size());
  s.Bind(2, static_cast<int64_t>(position));
  s.Run();
  if (std::string* redo = f.Redo()) AppendKey(*redo, false, k, enc, position);
}

// Inserting 0 into an autoincrement key assigns the highest value in the index + 1.
void AssignAutoIncrement(FileConnection& f, std::string& record) {
  const auto& keys = f.meta().schema.keys;
  auto* bytes = reinterpret_cast<uint8_t*>(record.data());
  for (size_t k = 0; k < keys.size(); ++k) {
    if (!keys[k].autoIncrement) continue;
    const Segment& seg = keys[k].segments[0];
    if (ReadAutoIncrement(seg, bytes) != 0) continue;
    // The highest value has the highest encoding, or the lowest one on a descending key.
    Statement s(f, (seg.flags & kKeyDescending) ? Sql::kKeyLowest : Sql::kKeyHighest,
                static_cast<int>(k));
    int64_t highest = 0;
    if (s.Step()) {
      highest = DecodeAutoIncrement(
          seg, std::string(reinterpret_cast<const char*>(s.Blob(0)), s.Size(0)));
    }
    const int64_t limit = seg.length >= 8 ? INT64_MAX : (int64_t{1} << (seg.length * 8 - 1)) - 1;
    if (highest < 0) highest = 0;
    if (highest >= limit) Fail(kStatusDuplicateKey);
    WriteAutoIncrement(seg, bytes, highest + 1);
  }
}

// The stored record at the handle's position, as this handle last saw it.
std::string ReadCurrent(FileConnection& f, const Handle& h) {
  Statement s(f, Sql::kReadRecord);
  s.Bind(1, static_cast<int64_t>(h.position));
  if (!s.Step() || s.Int(0) != h.version) Fail(kStatusConflict);
  const StoredRecord r = CheckedRecord(s, 1, f.meta());
  return std::string(reinterpret_cast<const char*>(r.bytes), r.size);
}

int CurrencyKey(const Handle& h, const Call& c, size_t keyCount) {
  if (c.keyNumber >= 0 && c.keyNumber < static_cast<int>(keyCount)) return c.keyNumber;
  return h.keyNumber;
}

}  // namespace

int16_t CheckRecordLength(const FileMeta& m, const uint8_t* data, uint32_t length) {
  if (!data) return kStatusDataBufferLength;
  if (m.variableLength() ? (length < m.recordLength || length > m.maxRecordLength())
                         : length != m.recordLength) {
    return kStatusDataBufferLength;
  }
  return kStatusSuccess;
}

namespace {

uint32_t NewPosition(FileConnection& f) {
  const int64_t pos = f.AllocatePosition();
  if (pos <= 0 || pos > 0x7FFFFFFF) Fail(kStatusDiskFull);
  f.NotePosition(pos);
  return static_cast<uint32_t>(pos);
}

}  // namespace

uint32_t InsertRecord(Handle& h, std::string& record) {
  FileConnection& f = *h.file;
  AssignAutoIncrement(f, record);
  const uint32_t position = NewPosition(f);
  const int64_t pos = position;
  // Unique keys first: a duplicate on the first one finds nothing written yet (unguarded
  // operations, file_connection.h).
  const auto& keys = f.meta().schema.keys;
  const int keyCount = static_cast<int>(keys.size());
  for (int k = 0; k < keyCount; ++k) {
    if (!keys[k].duplicates) InsertKeys(h, record, position, k);
  }
  Statement ins(f, Sql::kInsertRecord);
  ins.Bind(1, pos);
  ins.Bind(2, record.data(), record.size());
  ins.Run();
  if (std::string* redo = f.Redo()) AppendRecord(*redo, position, 1, record);
  for (int k = 0; k < keyCount; ++k) {
    if (keys[k].duplicates) InsertKeys(h, record, position, k);
  }
  return position;
}

namespace {

bool InsertCanGoUnguarded(const FileMeta& m) {
  int unique = 0;
  for (const KeyDef& k : m.schema.keys) unique += k.duplicates ? 0 : 1;
  return unique <= 1;
}

}  // namespace

int16_t OpInsert(Handle& h, Call& c) {
  if (h.readOnly) return kStatusAccessDenied;
  FileConnection& f = *h.file;
  const FileMeta& m = f.meta();
  if (int16_t st = CheckRecordLength(m, c.data, *c.dataLength)) return st;
  const int keyCount = static_cast<int>(m.schema.keys.size());
  if (c.keyNumber < -1 || (keyCount > 0 && c.keyNumber >= keyCount)) {
    return kStatusInvalidKeyNumber;
  }
  std::string record(reinterpret_cast<const char*>(c.data), *c.dataLength);
  uint32_t position = 0;
  // A held insert writes nothing to SQLite yet, one held in part only its unique key's entry:
  // neither needs a savepoint.
  using Hold = FileConnection::Hold;
  const Hold hold = f.CanHoldInsert(reinterpret_cast<const uint8_t*>(record.data()));
  const bool held = hold != Hold::kNone;
  WriteUnit(
      f,
      [&] {
        if (!held) {
          position = InsertRecord(h, record);
          return;
        }
        position = NewPosition(f);
        if (hold == Hold::kWhole) {
          f.HoldInsert(position, record);
          return;
        }
        try {
          f.HoldRest(position, record, h.duplicatePosition);
        } catch (const EngineError& e) {
          if (e.status == kStatusDuplicateKey) h.duplicateKey = f.restKey();
          throw;
        }
      },
      held || InsertCanGoUnguarded(m), held, true);
  h.lastWritten = position;
  std::memcpy(c.data, record.data(), record.size());  // the assigned autoincrement values
  if (c.keyNumber >= 0 && keyCount > 0) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(record.data());
    SetCurrency(h, c.keyNumber, position, 1, bytes);
    ReturnKey(h, c, c.keyNumber, bytes);
  }
  return kStatusSuccess;
}

namespace {

// Whether every segment of key holds the same bytes in both records (then so do their entries).
bool SameKeyBytes(const KeyDef& key, const uint8_t* a, const uint8_t* b) {
  for (const Segment& s : key.segments) {
    if (std::memcmp(a + s.position - 1, b + s.position - 1, s.length) != 0) return false;
  }
  return true;
}

}  // namespace

int16_t OpUpdate(Handle& h, Call& c) {
  if (h.readOnly) return kStatusAccessDenied;
  if (!h.hasRecord) return kStatusInvalidPositioning;
  FileConnection& f = *h.file;
  const FileMeta& m = f.meta();
  if (int16_t st = CheckRecordLength(m, c.data, *c.dataLength)) return st;
  const auto& keys = m.schema.keys;
  const std::string record(reinterpret_cast<const char*>(c.data), *c.dataLength);
  const auto* bytes = reinterpret_cast<const uint8_t*>(record.data());
  WriteUnit(f, [&] {
    const std::string old = ReadCurrent(f, h);
    const auto* oldBytes = reinterpret_cast<const uint8_t*>(old.data());
    // The keys whose entry changes, with the entry they had. A key whose bytes are the same in
    // both records keeps its entry unencoded: most updates change none of a record's keys.
    std::vector<std::string> was(keys.size());
    std::vector<bool> changed(keys.size(), false);
    std::string now;
    for (size_t k = 0; k < keys.size(); ++k) {
      if (SameKeyBytes(keys[k], oldBytes, bytes)) continue;
      EncodeRecordKey(m.schema, static_cast<int>(k), oldBytes, was[k]);
      EncodeRecordKey(m.schema, static_cast<int>(k), bytes, now);
      if (was[k] == now) continue;
      if (!keys[k].modifiable) Fail(kStatusModifiableKeyValue);
      changed[k] = true;
    }
    for (size_t k = 0; k < keys.size(); ++k) {
      if (changed[k] && !keys[k].duplicates) f.GuardOperation();  // may meet a duplicate
    }
    for (size_t k = 0; k < keys.size(); ++k) {
      if (!changed[k]) continue;
      DeleteKey(f, was[k], h.position, static_cast<int>(k));
      InsertKeys(h, record, h.position, static_cast<int>(k));
    }
    Statement u(f, Sql::kUpdateRecord);
    u.Bind(1, static_cast<int64_t>(h.position));
    u.Bind(2, record.data(), record.size());
    u.Bind(3, h.version);
    u.Run();
    if (std::string* redo = f.Redo()) AppendRecord(*redo, h.position, h.version + 1, record);
    f.Counted(0);
  }, true);
  h.lastWritten = h.position;
  const int k = CurrencyKey(h, c, keys.size());
  SetCurrency(h, k, h.position, h.version + 1, bytes);
  ReturnKey(h, c, k, bytes);
  return kStatusSuccess;
}

int16_t OpDelete(Handle& h, Call& c) {
  (void)c;
  if (h.readOnly) return kStatusAccessDenied;
  if (!h.hasRecord) return kStatusInvalidPositioning;
  FileConnection& f = *h.file;
  const FileMeta& m = f.meta();
  WriteUnit(f, [&] {
    const std::string old = ReadCurrent(f, h);
    std::string enc;
    for (size_t k = 0; k < m.schema.keys.size(); ++k) {
      EncodeRecordKey(m.schema, static_cast<int>(k), reinterpret_cast<const uint8_t*>(old.data()),
                      enc);
      DeleteKey(f, enc, h.position, static_cast<int>(k));
    }
    Statement d(f, Sql::kDeleteRecord);
    d.Bind(1, static_cast<int64_t>(h.position));
    d.Bind(2, h.version);
    d.Run();
    if (std::string* redo = f.Redo()) AppendRecordDelete(*redo, h.position);
    f.Counted(-1);
  }, true);
  h.lastWritten = h.position;
  h.hasRecord = false;  // the place stays: next and previous continue from it
  return kStatusSuccess;
}

}  // namespace brennic::engine
