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

bool ReadIndexed(const Statement& s, const FileMeta& meta, int k, StoredRecord& out) {
  out = {s.Blob(3), s.Size(3)};
  if (!Fits(out, meta)) return false;
  std::string enc;
  EncodeRecordKey(meta.schema, k, out.bytes, enc);
  return enc.size() == s.Size(0) &&
         (enc.empty() || std::memcmp(enc.data(), s.Blob(0), enc.size()) == 0);
}

StoredRecord IndexedRecord(const Statement& s, const FileMeta& meta, int k) {
  StoredRecord r;
  if (!ReadIndexed(s, meta, k, r)) Fail(kStatusIoError);
  return r;
}

}  // namespace brennic::engine
