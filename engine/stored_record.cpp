/*
 * Turns the columns of a SQLite row into a view of a record and refuses one that does not match
 * the file's definition. Rows of a key query get a second check: the key is encoded again from the
 * record and compared with the entry's. CheckedRecord and IndexedRecord end in Fail on a mismatch,
 * while RecordFits and ReadIndexed leave the answer to the caller. No bytes are copied, so a view
 * read from a statement is stale once that statement steps, resets or is finalized.
 */
#include "engine/stored_record.h"

#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"

namespace brennic::engine {

namespace {

bool Fits(const StoredRecord& r, const FileMeta& meta) {
  // SQLite gives a null pointer for a NULL column and for a zero-length blob alike.
  if (!r.bytes) return false;
  return meta.variableLength() ? r.size >= meta.recordLength && r.size <= meta.maxRecordLength()
                               : r.size == meta.recordLength;
}

}  // namespace

bool RecordFits(const uint8_t* bytes, size_t size, const FileMeta& meta) {
  return Fits(StoredRecord{bytes, size}, meta);
}

StoredRecord CheckedRecord(const Statement& s, int column, const FileMeta& meta) {
  const uint8_t* bytes = s.Blob(column);  // before its size, as SQLite asks
  return CheckedRecord(bytes, s.Size(column), meta);
}

StoredRecord CheckedRecord(const void* bytes, size_t size, const FileMeta& meta) {
  const StoredRecord r{static_cast<const uint8_t*>(bytes), size};
  if (!Fits(r, meta)) Fail(kStatusIoError);
  return r;
}

// Checks nothing itself; the record is unproven until IndexedHolds has passed it.
KeyRow ReadKeyRow(sqlite3_stmt* row) {
  KeyRow r;
  // Each blob before its size, as SQLite asks.
  r.key = static_cast<const uint8_t*>(sqlite3_column_blob(row, 0));
  r.keySize = static_cast<size_t>(sqlite3_column_bytes(row, 0));
  r.position = static_cast<uint32_t>(sqlite3_column_int64(row, 1));
  r.version = sqlite3_column_int64(row, 2);
  r.record.bytes = static_cast<const uint8_t*>(sqlite3_column_blob(row, 3));
  r.record.size = static_cast<size_t>(sqlite3_column_bytes(row, 3));
  return r;
}

bool IndexedHolds(const KeyRow& row, const FileMeta& meta, int k) {
  // Must come first: EncodeRecordKey gets a pointer without a size, so it cannot notice a short
  // record.
  if (!Fits(row.record, meta)) return false;
  thread_local std::string enc;  // no allocation a record
  EncodeRecordKey(meta.schema, k, row.record.bytes, enc);
  // An empty key has a null row.key, which memcmp must not be given.
  return enc.size() == row.keySize &&
         (enc.empty() || std::memcmp(enc.data(), row.key, row.keySize) == 0);
}

bool ReadIndexed(sqlite3_stmt* row, const FileMeta& meta, int k, StoredRecord& out) {
  const KeyRow r = ReadKeyRow(row);
  // Set even when the answer is false, so the result must be tested before out is used.
  out = r.record;
  return IndexedHolds(r, meta, k);
}

StoredRecord IndexedRecord(const Statement& s, const FileMeta& meta, int k) {
  StoredRecord r;
  if (!ReadIndexed(s, meta, k, r)) Fail(kStatusIoError);
  return r;
}

}  // namespace brennic::engine
