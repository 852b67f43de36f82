// Get Next / Previous Extended (36, 37): walks the records in the order of the given key from the
// handle's place, filters each one in C++ on its bytes, and returns the extracted fields of the
// matching ones at a fixed stride. One SQLite cursor serves the whole walk.
//
// The answer: 0 when the requested number of records is full, 9 at the end of the key, 60 when
// the reject count is reached, 64 when a rejected record proves that no later one can match. The
// currency is left on the last record examined, matching or not, so that the caller can go on
// from there.
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/filter_terms.h"
#include "engine/operations.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

void Append16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v));
  out.push_back(static_cast<char>(v >> 8));
}

Sql ScanOf(bool forward, bool includeCurrent) {
  if (forward) return includeCurrent ? Sql::kKeyScanFrom : Sql::kKeyScanAfter;
  return includeCurrent ? Sql::kKeyScanTo : Sql::kKeyScanBefore;
}

// One entry: u16 length, u32 position, the fields. The stride is fixed (short records are padded
// with zeros) except in a batch of one whole record of a variable-length file, where the length
// is the record's own (the caller derives the variable part's size from it).
void AppendEntry(const ExtendedRequest& req, bool variable, uint32_t position,
                 const uint8_t* record, size_t size, std::string& out) {
  uint32_t length = req.extractLength;
  const bool wholeRecord = req.fields.size() == 1 && req.fields[0].second == 0;
  if (variable && req.maxRecords == 1 && wholeRecord && size < length) {
    length = static_cast<uint32_t>(size);
  }
  Append16(out, static_cast<uint16_t>(length));
  out.append(reinterpret_cast<const char*>(&position), 4);
  const size_t start = out.size();
  for (const auto& [fieldLength, offset] : req.fields) {
    const size_t have = offset < size ? std::min<size_t>(fieldLength, size - offset) : 0;
    if (have) out.append(reinterpret_cast<const char*>(record + offset), have);
    out.append(fieldLength - have, '\0');
  }
  out.resize(start + length);
}

}  // namespace

int16_t OpGetExtended(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const FileMeta& meta = f.meta();
  const KeySchema& schema = meta.schema;
  const int k = c.keyNumber;
  if (k < 0 || k >= static_cast<int>(schema.keys.size())) return kStatusInvalidKeyNumber;
  if (!h.positioned) return kStatusInvalidPositioning;
  if (k != h.keyNumber) return kStatusDifferentKeyNumber;
  ExtendedRequest req;
  if (int16_t st =
          ParseExtendedRequest(c.data, *c.dataLength, meta.maxRecordLength(), schema, req)) {
    return st;
  }
  const bool forward = c.op == kOpGetNextExtended;
  RecordFilter filter(req, schema);
  filter.PlanScan(k, forward);

  std::string reply(2, '\0');
  uint16_t count = 0;
  uint32_t rejects = 0;
  int16_t status = kStatusEndOfFile;
  std::string last;
  uint32_t lastPosition = 0;
  int64_t lastVersion = 0;
  bool examined = false;
  {
    Statement s(f, ScanOf(forward, req.includeCurrent), k);
    s.Bind(1, h.key.data(), h.key.size());
    s.Bind(2, static_cast<int64_t>(h.position));
    while (s.Step()) {
      const StoredRecord stored = IndexedRecord(s, meta, k);
      const uint8_t* record = stored.bytes;
      const size_t size = stored.size;
      examined = true;
      lastPosition = static_cast<uint32_t>(s.Int(1));
      lastVersion = s.Int(2);
      last.assign(reinterpret_cast<const char*>(record), size);
      if (filter.Matches(record, size)) {
        AppendEntry(req, meta.variableLength(), lastPosition, record, size, reply);
        if (++count == req.maxRecords) {
          status = kStatusSuccess;
          break;
        }
        continue;
      }
      if (filter.EndsScan(record, size)) {
        status = kStatusFilterLimit;
        break;
      }
      if (req.maxRejects != 0 && ++rejects >= req.maxRejects) {
        status = kStatusRejectCount;
        break;
      }
    }
  }
  if (examined) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(last.data());
    SetCurrency(h, k, lastPosition, lastVersion, bytes);
    ReturnKey(h, c, k, bytes);
  }
  reply[0] = static_cast<char>(count);
  reply[1] = static_cast<char>(count >> 8);
  std::memcpy(c.data, reply.data(), reply.size());
  *c.dataLength = static_cast<uint32_t>(reply.size());
  return status;
}

}  // namespace brennic::engine
