// Get Next / Previous Extended (36, 37): walks the records in the order of the given key from the
// handle's place, filters each one in C++ on its bytes, and returns the extracted fields of the
// matching ones at a fixed stride. One SQLite cursor serves the whole walk.
//
// The answer: 0 when the requested number of records is full, 9 at the end of the key, 60 when
// the reject count is reached, 64 when a rejected record proves that no later one can match. The
// currency is left on the last record examined, matching or not, so that the caller can go on
// from there. A long filtered walk goes on by the filter's verdicts (filter_verdicts.h) once it
// has come far enough: the same answers, fewer record reads.
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/filter_terms.h"
#include "engine/filter_verdicts.h"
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

Sql KeyOnlyScanOf(bool forward, bool includeCurrent) {
  if (forward) return includeCurrent ? Sql::kKeyOnlyScanFrom : Sql::kKeyOnlyScanAfter;
  return includeCurrent ? Sql::kKeyOnlyScanTo : Sql::kKeyOnlyScanBefore;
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

// What a walk found: the reply's entries, its status and the last record it examined.
struct WalkResult {
  std::string reply = std::string(2, '\0');
  uint16_t count = 0;
  int16_t status = kStatusEndOfFile;
  bool examined = false;
  uint32_t examinedCount = 0;
  std::string last;
  uint32_t lastPosition = 0;
  int64_t lastVersion = 0;
};

// Record by record along the key: each record the scan passes is read with its entry.
void WalkRecords(Handle& h, const ExtendedRequest& req, RecordFilter& filter, bool forward, int k,
                 WalkResult& w) {
  FileConnection& f = *h.file;
  const FileMeta& meta = f.meta();
  uint32_t rejects = 0;
  Statement s(f, ScanOf(forward, req.includeCurrent), k);
  s.Bind(1, h.key.data(), h.key.size());
  s.Bind(2, static_cast<int64_t>(h.position));
  while (s.Step()) {
    const StoredRecord stored = IndexedRecord(s, meta, k);
    const uint8_t* record = stored.bytes;
    const size_t size = stored.size;
    w.examined = true;
    ++w.examinedCount;
    w.lastPosition = static_cast<uint32_t>(s.Int(1));
    w.lastVersion = s.Int(2);
    w.last.assign(reinterpret_cast<const char*>(record), size);
    if (filter.Matches(record, size)) {
      AppendEntry(req, meta.variableLength(), w.lastPosition, record, size, w.reply);
      if (++w.count == req.maxRecords) {
        w.status = kStatusSuccess;
        break;
      }
      continue;
    }
    if (filter.EndsScan(record, size)) {
      w.status = kStatusFilterLimit;
      break;
    }
    if (req.maxRejects != 0 && ++rejects >= req.maxRejects) {
      w.status = kStatusRejectCount;
      break;
    }
  }
}

// The record at position, which the verdicts say is there: its version and bytes into w.
StoredRecord FetchRecord(FileConnection& f, uint32_t position, WalkResult& w) {
  Statement one(f, Sql::kReadRecord);
  one.Bind(1, static_cast<int64_t>(position));
  if (!one.Step()) Fail(kStatusIoError);
  const StoredRecord stored = CheckedRecord(one, 1, f.meta());
  w.lastVersion = one.Int(0);
  w.last.assign(reinterpret_cast<const char*>(stored.bytes), stored.size);
  return {reinterpret_cast<const uint8_t*>(w.last.data()), w.last.size()};
}

// Along the key alone, by the verdicts: only the records that match are read, and the one the
// walk stops on. Entries, rejects and failures come where the record-by-record walk meets them.
// No rejected record can end this scan (the caller saw to it).
void WalkByVerdicts(Handle& h, const ExtendedRequest& req, RecordFilter& filter, bool forward,
                    int k, const FilterVerdicts& verdicts, WalkResult& w) {
  FileConnection& f = *h.file;
  uint32_t rejects = 0;
  bool lastRead = false;
  Statement keys(f, KeyOnlyScanOf(forward, req.includeCurrent), k);
  keys.Bind(1, h.key.data(), h.key.size());
  keys.Bind(2, static_cast<int64_t>(h.position));
  while (keys.Step()) {
    const uint32_t position = static_cast<uint32_t>(keys.Int(1));
    const FilterVerdicts::Entry* entry = verdicts.Find(position);
    if (entry == nullptr) continue;     // the record scan's join passes an entry without a record
    const uint8_t* key = keys.Blob(0);  // before its size, as SQLite asks
    const size_t keySize = keys.Size(0);
    if (entry->verdict == FilterVerdicts::Verdict::kDamaged ||
        entry->keyDigest != FilterVerdicts::DigestOf(key, keySize)) {
      Fail(kStatusIoError);
    }
    w.examined = true;
    w.lastPosition = position;
    lastRead = false;
    if (entry->verdict == FilterVerdicts::Verdict::kMatches) {
      const StoredRecord stored = FetchRecord(f, position, w);
      lastRead = true;
      if (filter.Matches(stored.bytes, stored.size)) {
        AppendEntry(req, f.meta().variableLength(), position, stored.bytes, stored.size, w.reply);
        if (++w.count == req.maxRecords) {
          w.status = kStatusSuccess;
          break;
        }
        continue;
      }
    }
    if (req.maxRejects != 0 && ++rejects >= req.maxRejects) {
      w.status = kStatusRejectCount;
      break;
    }
  }
  if (w.examined && !lastRead) FetchRecord(f, w.lastPosition, w);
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

  WalkResult w;
  // A walk that a rejected record can end stops near where it starts; one that cannot may pass
  // the whole file.
  const bool longWalk = !req.terms.empty() && !filter.CanEndScan();
  FilterVerdicts& verdicts = f.filterVerdicts();
  if (longWalk && verdicts.Prepare(f, req, k, filter)) {
    WalkByVerdicts(h, req, filter, forward, k, verdicts, w);
  } else {
    WalkRecords(h, req, filter, forward, k, w);
    if (longWalk) verdicts.NoteExamined(w.examinedCount);
  }
  if (w.examined) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(w.last.data());
    SetCurrency(h, k, w.lastPosition, w.lastVersion, bytes);
    ReturnKey(h, c, k, bytes);
  }
  w.reply[0] = static_cast<char>(w.count);
  w.reply[1] = static_cast<char>(w.count >> 8);
  std::memcpy(c.data, w.reply.data(), w.reply.size());
  *c.dataLength = static_cast<uint32_t>(w.reply.size());
  return w.status;
}

}  // namespace brennic::engine
