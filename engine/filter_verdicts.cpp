#include "engine/filter_verdicts.h"

#include <algorithm>
#include <cstring>

#include "engine/file_connection.h"
#include "engine/filter_terms.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

// Below this many records the pages of the file stay in the connection's cache, and a walk in
// key order reads each of them once anyway.
constexpr int64_t kFewestRecords = 16384;
// Above this many the verdicts (16 bytes a record) would cost more memory than they save time.
constexpr int64_t kMostRecords = 2'000'000;
// The share of the file's records a walk has passed, one record at a time, before the verdicts
// pay for their read: then at worst the walk reads each record once more than it would have.
constexpr int64_t kShareBeforeBuild = 8;

void Append(std::string& out, const void* bytes, size_t size) {
  out.append(static_cast<const char*>(bytes), size);
}

// Every part of the terms that a verdict depends on, and the key the digests are of.
std::string WalkOf(const ExtendedRequest& request, int k) {
  std::string out;
  Append(out, &k, sizeof k);
  for (const FilterTerm& t : request.terms) {
    const Segment& s = t.field;
    Append(out, &s.position, sizeof s.position);
    Append(out, &s.length, sizeof s.length);
    Append(out, &s.flags, sizeof s.flags);
    out.push_back(static_cast<char>(s.type));
    out.push_back(static_cast<char>(s.nullValue));
    out.push_back(static_cast<char>(s.specType));
    out.push_back(static_cast<char>(t.comparison));
    out.push_back(static_cast<char>(t.connector));
    const uint32_t size = static_cast<uint32_t>(t.value.size());
    Append(out, &size, sizeof size);
    out += t.value;
  }
  return out;
}

}  // namespace

uint64_t FilterVerdicts::DigestOf(const void* key, size_t size) {
  // FNV-1a over the bytes, then a final mix so that near keys spread over the whole word.
  uint64_t h = 0xcbf29ce484222325ull ^ size;
  const auto* p = static_cast<const uint8_t*>(key);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

FilterVerdicts::State FilterVerdicts::StateOf(FileConnection& f, int64_t& records) {
  State s;
  int64_t next = 0;
  // Read first: it writes this connection's counters into meta when a bundle holds some, and it
  // begins the held read (or reads inside the bundle's transaction) that the walk goes on in.
  f.ReadCounters(records, next, s.changeCount);
  s.ownChanges = sqlite3_total_changes64(f.db());
  s.known =
      sqlite3_file_control(f.db(), "main", SQLITE_FCNTL_DATA_VERSION, &s.dataVersion) == SQLITE_OK;
  return s;
}

bool FilterVerdicts::Prepare(FileConnection& f, const ExtendedRequest& request, int k,
                             RecordFilter& filter) {
  int64_t records = 0;
  const State state = StateOf(f, records);
  std::string walk = WalkOf(request, k);
  if (!state.known) {
    Clear();
    return false;
  }
  if (walk != walk_ || state != state_) {
    Clear();
    walk_ = std::move(walk);
    state_ = state;
    return false;
  }
  if (built_) return true;
  if (records < kFewestRecords || records > kMostRecords ||
      examined_ < static_cast<uint64_t>(records / kShareBeforeBuild)) {
    return false;
  }
  Build(f, k, filter, records);
  // The read itself wrote nothing, so the state it was built for is the one read above.
  return true;
}

void FilterVerdicts::Build(FileConnection& f, int k, RecordFilter& filter, int64_t records) {
  const FileMeta& meta = f.meta();
  entries_.clear();
  entries_.reserve(static_cast<size_t>(records));
  std::string key;
  Statement all(f, Sql::kAllRecords);
  while (all.Step()) {
    const uint8_t* bytes = all.Blob(1);  // before its size, as SQLite asks
    const size_t size = all.Size(1);
    Entry e{static_cast<uint32_t>(all.Int(0)), Verdict::kDamaged, 0};
    if (RecordFits(bytes, size, meta)) {
      EncodeRecordKey(meta.schema, k, bytes, key);
      e.keyDigest = DigestOf(key.data(), key.size());
      e.verdict = filter.Matches(bytes, size) ? Verdict::kMatches : Verdict::kRejected;
    }
    entries_.push_back(e);
  }
  built_ = true;
}

const FilterVerdicts::Entry* FilterVerdicts::Find(uint32_t position) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), position,
                                   [](const Entry& e, uint32_t p) { return e.position < p; });
  return it != entries_.end() && it->position == position ? &*it : nullptr;
}

void FilterVerdicts::Clear() {
  walk_.clear();
  state_ = {};
  examined_ = 0;
  built_ = false;
  entries_.clear();
  entries_.shrink_to_fit();
}

}  // namespace brennic::engine
