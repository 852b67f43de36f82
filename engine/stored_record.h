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

// The record of a key query's row (k, pos, ver, data), checked, and checked to be the record its
// index entry names: false when it does not fit or its key k is not the entry's key.
bool ReadIndexed(sqlite3_stmt* row, const FileMeta& meta, int k, StoredRecord& out);
inline bool ReadIndexed(const Statement& s, const FileMeta& meta, int k, StoredRecord& out) {
  return ReadIndexed(s.raw(), meta, k, out);
}
// The same, throwing 2.
StoredRecord IndexedRecord(const Statement& s, const FileMeta& meta, int k);

}  // namespace brennic::engine
