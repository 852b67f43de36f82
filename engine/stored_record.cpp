#include "engine/stored_record.h"

#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"

namespace brennic::engine {

namespace {

bool Fits(const StoredRecord& r, const FileMeta& meta) {
  if (!r.bytes) return false;
  return meta.variableLength() ? r.size >= meta.recordLength && r.size <= meta.maxRecordLength()
                               : r.size == meta.recordLength;
}

}  // namespace

StoredRecord CheckedRecord(const Statement& s, int column, const FileMeta& meta) {
  const StoredRecord r{s.Blob(column), s.Size(column)};
  if (!Fits(r, meta)) Fail(kStatusIoError);
  return r;
}

bool ReadIndexed(sqlite3_stmt* row, const FileMeta& meta, int k, StoredRecord& out) {
  out = {static_cast<const uint8_t*>(sqlite3_column_blob(row, 3)),
         static_cast<size_t>(sqlite3_column_bytes(row, 3))};
  if (!Fits(out, meta)) return false;
  thread_local std::string enc;  // no allocation a record
  EncodeRecordKey(meta.schema, k, out.bytes, enc);
  const auto size = static_cast<size_t>(sqlite3_column_bytes(row, 0));
  return enc.size() == size && (enc.empty() || std::memcmp(enc.data(),
                                                           sqlite3_column_blob(row, 0), size) == 0);
}

StoredRecord IndexedRecord(const Statement& s, const FileMeta& meta, int k) {
  StoredRecord r;
  if (!ReadIndexed(s, meta, k, r)) Fail(kStatusIoError);
  return r;
}

}  // namespace brennic::engine
