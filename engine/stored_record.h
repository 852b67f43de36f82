// Reads of stored bytes, checked against the file's definition before anything uses them: a
// damaged file (a record cut short, an index entry that does not match its record) answers 2 and
// the call goes no further.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/file_connection.h"

namespace brennic::engine {

struct StoredRecord {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
};

// The record in column of s; throws 2 when its size is not a record length of the file.
StoredRecord CheckedRecord(const Statement& s, int column, const FileMeta& meta);
// The same of a record's bytes and size as SQLite gave them.
StoredRecord CheckedRecord(const void* bytes, size_t size, const FileMeta& meta);
// Whether bytes (size of them) are a record of the file's definition, as CheckedRecord asks.
bool RecordFits(const uint8_t* bytes, size_t size, const FileMeta& meta);

// The columns of a key query's row (k, pos, ver, data), each read once.
struct KeyRow {
  const uint8_t* key = nullptr;
  size_t keySize = 0;
  uint32_t position = 0;
  int64_t version = 0;
  StoredRecord record;
};
KeyRow ReadKeyRow(sqlite3_stmt* row);

// Whether row's record fits the file's definition and is the record its index entry names (its
// key k is the entry's key).
bool IndexedHolds(const KeyRow& row, const FileMeta& meta, int k);

// The record of a key query's row, checked as IndexedHolds checks it: false when it does not hold.
bool ReadIndexed(sqlite3_stmt* row, const FileMeta& meta, int k, StoredRecord& out);
inline bool ReadIndexed(const Statement& s, const FileMeta& meta, int k, StoredRecord& out) {
  return ReadIndexed(s.raw(), meta, k, out);
}
// The same, throwing 2.
StoredRecord IndexedRecord(const Statement& s, const FileMeta& meta, int k);

}  // namespace brennic::engine
