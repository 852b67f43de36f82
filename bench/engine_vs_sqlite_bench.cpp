// The record manager against plain SQLite on the same records, in one run: 200-byte records with
// two keys (int32 id, unique; 20-byte zstring name in Icelandic order, duplicates). The plain side
// uses the engine's own layout (records by position, one table per key holding the key's encoding)
// with prepared statements, the engine's page cache and its durability: both sides write the same
// rows into the same tables. They differ in how: the engine holds a bundle's (or a transaction's)
// writes and writes them at its commit, the records in position order and each key's entries
// sorted, while the plain rows marked "plain keys sorted" do the same by prepared statements and
// the other plain rows write each record's key entries as the record comes, in the shuffled order
// of the ids. The ratio of the sorted rows is the engine's per-call cost over the same storage
// work; that of the others adds what the sorting gains. Each measure runs both sides in turn for
// several rounds, the first side changing from round to round, and prints the median rates, their
// ratio and each side's peak memory, so that a shared machine's drift falls on both sides alike.
// Usage: engine_vs_sqlite_bench [records...] (default 200000 1000000). ENGINE_BENCH_ROUNDS=n
// (default 5; 3 from 1M records) sets the rounds; ENGINE_BENCH_ONLY=text runs only the measures
// whose name holds the text (and the inserts, which build the files the others read, unless the
// text names one of them).
// ENGINE_BENCH_LAYOUT_PROBE=1 adds rows for a layout with the record image in each key's table.
#include <malloc.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/engine_bench_records.h"
#include "engine/engine_codes.h"
#include "engine/file_connection.h"
#include "engine/key_codec.h"
#include "engine/record_manager.h"

namespace {

using namespace brennic::engine;
using namespace brennic::bench;

constexpr int kFilterOffset = 24;  // Get Next Extended keeps records whose byte 24 is 7
constexpr uint8_t kFilterValue = 7;

struct Client : BenchHandle {
  Client() : BenchHandle('V', 'S') {}
};

void CreateEngineFile(const std::string& path) {
  std::filesystem::remove(path);
  Client c;
  c.length = WriteFileSpec(c.data.data());
  std::memcpy(c.key.data(), path.c_str(), path.size());
  Check(c.Call(kOpCreate, 0) == 0, "create");
}

std::vector<int32_t> ShuffledIds(int n) {
  std::vector<int32_t> ids(n);
  std::iota(ids.begin(), ids.end(), 1);
  std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
  return ids;
}

// --- engine side ---

void EngineInsert(const std::string& path, const std::vector<int32_t>& ids, bool transaction) {
  CreateEngineFile(path);
  Client c;
  c.Open(path);
  if (transaction) Check(c.Call(kOpBeginConcurrentTransaction) == 0, "begin");
  for (int32_t id : ids) {
    FillRecord(c.data.data(), id);
    c.length = kRecordSize;
    Check(c.Call(kOpInsert, 0) == 0, "insert");
  }
  if (transaction) Check(c.Call(kOpEndTransaction) == 0, "end");
  Check(c.Call(kOpClose) == 0, "close");
}

// Get Next along key k from the start; with target, each record is inserted there as well.
int EngineScan(const std::string& path, int k, const std::string& target = {}) {
  Client c, t;
  c.Open(path);
  if (!target.empty()) t.Open(target);
  int count = 0;
  c.key.fill(0);
  c.length = kRecordSize;
  for (int16_t st = c.Call(kOpGetGreaterOrEqual, static_cast<int8_t>(k)); st == 0;
       st = c.Call(kOpGetNext, static_cast<int8_t>(k))) {
    ++count;
    if (!target.empty()) {
      std::memcpy(t.data.data(), c.data.data(), kRecordSize);
      t.length = kRecordSize;
      Check(t.Call(kOpInsert, -1) == 0, "copy insert");
    }
    c.length = kRecordSize;
  }
  c.Call(kOpClose);
  if (!target.empty()) Check(t.Call(kOpClose) == 0, "copy close");
  return count;
}

int EngineGetEqual(const std::string& path, int n, int lookups) {
  Client c;
  c.Open(path);
  std::mt19937 rng(7);
  for (int i = 0; i < lookups; ++i) {
    const int32_t id = static_cast<int32_t>(rng() % n) + 1;
    std::memcpy(c.key.data(), &id, 4);
    c.length = kRecordSize;
    Check(c.Call(kOpGetEqual, 0) == 0, "get equal");
  }
  c.Call(kOpClose);
  return lookups;
}

// Whole records, as many per call as 8 KB hold, filtered on one byte.
int EngineExtended(const std::string& path) {
  Client c;
  c.Open(path);
  c.key.fill(0);
  c.length = kRecordSize;
  Check(c.Call(kOpGetGreaterOrEqual, 0) == 0, "first");
  const auto perCall = static_cast<uint8_t>((c.data.size() - 2) / (kRecordSize + 6));
  const std::vector<uint8_t> descriptor = {
      24, 0, 'E', 'G', 0, 0, 1, 0, kTypeInteger, 1, 0, kFilterOffset, 0, 1, 0, kFilterValue,
      perCall, 0, 1, 0, kRecordSize, 0, 0, 0};
  int matches = 0;
  int16_t st = 0;
  for (bool first = true; st == 0; first = false) {
    std::copy(descriptor.begin(), descriptor.end(), c.data.begin());
    c.data[2] = first ? 'U' : 'E';
    c.data[3] = first ? 'C' : 'G';
    c.length = static_cast<uint32_t>(c.data.size());
    st = c.Call(kOpGetNextExtended, 0);
    matches += c.data[0] | (c.data[1] << 8);
  }
  Check(st == kStatusEndOfFile, "extended end");
  c.Call(kOpClose);
  return matches;
}

// --- plain SQLite side ---

struct Db {
  sqlite3* db = nullptr;
  explicit Db(const std::string& path) {
    Check(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "sqlite open");
    Exec("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; PRAGMA mmap_size = 0;"
         " PRAGMA cache_size = -" + std::to_string(kPageCacheKiB));
  }
  ~Db() { sqlite3_close(db); }
  void Exec(const std::string& sql) {
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sql.c_str());
  }
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK, sql.c_str());
    return s;
  }
};

const char* kPlainSchema =
    "CREATE TABLE records(pos INTEGER PRIMARY KEY, ver INTEGER NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE key_0(k BLOB NOT NULL, pos INTEGER NOT NULL, PRIMARY KEY (k)) WITHOUT ROWID;"
    "CREATE TABLE key_1(k BLOB NOT NULL, pos INTEGER NOT NULL, PRIMARY KEY (k, pos))"
    " WITHOUT ROWID;";

// The layout probe: each key's table also holds the record image, so that a key-order scan reads
// its key's table alone, in order, with no look-up into the records for every entry. Not the
// engine's layout; it shows what such a file format would gain on reads and pay on inserts.
const char* kImageInKeySchema =
    "CREATE TABLE records(pos INTEGER PRIMARY KEY, ver INTEGER NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE key_0(k BLOB NOT NULL, pos INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY (k)) WITHOUT ROWID;"
    "CREATE TABLE key_1(k BLOB NOT NULL, pos INTEGER NOT NULL, data BLOB NOT NULL,"
    " PRIMARY KEY (k, pos)) WITHOUT ROWID;";

// Commits every `perTransaction` records, as the engine commits its bundles. imageInKey: the
// layout probe's schema, each key entry carrying the record image as well.
void PlainInsert(const std::string& path, const std::vector<int32_t>& ids, const KeySchema& schema,
                 size_t perTransaction, bool imageInKey = false) {
  std::filesystem::remove(path);
  Db d(path);
  d.Exec(imageInKey ? kImageInKeySchema : kPlainSchema);
  d.Exec("BEGIN IMMEDIATE");
  sqlite3_stmt* rec = d.Prepare("INSERT INTO records(pos, ver, data) VALUES (?1, 1, ?2)");
  const std::string keyColumns =
      imageInKey ? "(k, pos, data) VALUES (?1, ?2, ?3)" : "(k, pos) VALUES (?1, ?2)";
  sqlite3_stmt* key[2] = {d.Prepare("INSERT INTO key_0" + keyColumns),
                          d.Prepare("INSERT INTO key_1" + keyColumns)};
  uint8_t r[kRecordSize];
  std::string enc;
  int64_t pos = 0;
  for (int32_t id : ids) {
    if (pos > 0 && static_cast<size_t>(pos) % perTransaction == 0) d.Exec("COMMIT; BEGIN IMMEDIATE");
    FillRecord(r, id);
    ++pos;
    sqlite3_bind_int64(rec, 1, pos);
    sqlite3_bind_blob(rec, 2, r, kRecordSize, SQLITE_STATIC);
    Check(sqlite3_step(rec) == SQLITE_DONE, "plain insert");
    sqlite3_reset(rec);
    for (int k = 0; k < 2; ++k) {
      EncodeRecordKey(schema, k, r, enc);
      sqlite3_bind_blob(key[k], 1, enc.data(), static_cast<int>(enc.size()), SQLITE_STATIC);
      sqlite3_bind_int64(key[k], 2, pos);
      if (imageInKey) sqlite3_bind_blob(key[k], 3, r, kRecordSize, SQLITE_STATIC);
      Check(sqlite3_step(key[k]) == SQLITE_DONE, "plain key insert");
      sqlite3_reset(key[k]);
    }
  }
  for (sqlite3_stmt* s : {rec, key[0], key[1]}) sqlite3_finalize(s);
  d.Exec("COMMIT");
}

// As PlainInsert, but each transaction's writes are held and written at its commit the way the
// engine writes a bundle: the records in position order, then each key's entries sorted by their
// encoding and position, so that every key's B-tree is filled in order.
void PlainInsertSortedKeys(const std::string& path, const std::vector<int32_t>& ids,
                           const KeySchema& schema, size_t perTransaction) {
  std::filesystem::remove(path);
  Db d(path);
  d.Exec(kPlainSchema);
  sqlite3_stmt* rec = d.Prepare("INSERT INTO records(pos, ver, data) VALUES (?1, 1, ?2)");
  sqlite3_stmt* key[2] = {d.Prepare("INSERT INTO key_0(k, pos) VALUES (?1, ?2)"),
                          d.Prepare("INSERT INTO key_1(k, pos) VALUES (?1, ?2)")};
  std::vector<std::array<uint8_t, kRecordSize>> records;
  std::vector<std::pair<std::string, int64_t>> entries[2];
  int64_t pos = 0;
  const auto flush = [&] {
    d.Exec("BEGIN IMMEDIATE");
    int64_t at = pos - static_cast<int64_t>(records.size());
    for (const auto& r : records) {
      sqlite3_bind_int64(rec, 1, ++at);
      sqlite3_bind_blob(rec, 2, r.data(), kRecordSize, SQLITE_STATIC);
      Check(sqlite3_step(rec) == SQLITE_DONE, "plain insert");
      sqlite3_reset(rec);
    }
    for (int k = 0; k < 2; ++k) {
      std::sort(entries[k].begin(), entries[k].end());
      for (const auto& [enc, at] : entries[k]) {
        sqlite3_bind_blob(key[k], 1, enc.data(), static_cast<int>(enc.size()), SQLITE_STATIC);
        sqlite3_bind_int64(key[k], 2, at);
        Check(sqlite3_step(key[k]) == SQLITE_DONE, "plain key insert");
        sqlite3_reset(key[k]);
      }
      entries[k].clear();
    }
    records.clear();
    d.Exec("COMMIT");
  };
  std::string enc;
  for (int32_t id : ids) {
    records.emplace_back();
    FillRecord(records.back().data(), id);
    ++pos;
    for (int k = 0; k < 2; ++k) {
      EncodeRecordKey(schema, k, records.back().data(), enc);
      entries[k].emplace_back(enc, pos);
    }
    if (records.size() == perTransaction) flush();
  }
  if (!records.empty()) flush();
  for (sqlite3_stmt* s : {rec, key[0], key[1]}) sqlite3_finalize(s);
}

std::string ScanSql(int k, const std::string& where) {
  const std::string t = "key_" + std::to_string(k);
  return "SELECT x.k, x.pos, r.ver, r.data FROM " + t + " x JOIN records r ON r.pos = x.pos" +
         where + (k == 0 ? " ORDER BY x.k" : " ORDER BY x.k, x.pos");
}

// The key-order join scan; each record is copied out as a get would. filter: count only the
// records that pass Get Next Extended's filter.
// imageInKey: the layout probe's scan of the key's table alone.
int PlainScan(const std::string& path, int k, bool filter, bool imageInKey = false) {
  Db d(path);
  const std::string t = "key_" + std::to_string(k);
  sqlite3_stmt* s = d.Prepare(imageInKey ? "SELECT k, pos, 0, data FROM " + t +
                                               (k == 0 ? " ORDER BY k" : " ORDER BY k, pos")
                                         : ScanSql(k, ""));
  uint8_t out[kRecordSize];
  int count = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    const auto* rec = static_cast<const uint8_t*>(sqlite3_column_blob(s, 3));
    if (filter && rec[kFilterOffset] != kFilterValue) continue;
    std::memcpy(out, rec, static_cast<size_t>(sqlite3_column_bytes(s, 3)));
    ++count;
  }
  sqlite3_finalize(s);
  return count;
}

int PlainGetEqual(const std::string& path, int n, int lookups, const KeySchema& schema) {
  Db d(path);
  sqlite3_stmt* s = d.Prepare(ScanSql(0, " WHERE x.k = ?1") + " LIMIT 1");
  d.Exec("BEGIN");
  std::mt19937 rng(7);
  uint8_t value[4], out[kRecordSize];
  std::string enc;
  for (int i = 0; i < lookups; ++i) {
    const int32_t id = static_cast<int32_t>(rng() % n) + 1;
    std::memcpy(value, &id, 4);
    EncodeKeyValue(schema, 0, value, enc);
    sqlite3_bind_blob(s, 1, enc.data(), static_cast<int>(enc.size()), SQLITE_STATIC);
    Check(sqlite3_step(s) == SQLITE_ROW, "plain get equal");
    std::memcpy(out, sqlite3_column_blob(s, 3), kRecordSize);
    sqlite3_reset(s);
  }
  d.Exec("COMMIT");
  sqlite3_finalize(s);
  return lookups;
}

void PlainCopy(const std::string& from, const std::string& to) {
  std::filesystem::remove(to);
  Db d(to);
  d.Exec(kPlainSchema);
  d.Exec("ATTACH DATABASE '" + from + "' AS src");
  d.Exec(
      "BEGIN IMMEDIATE;"
      "INSERT INTO main.records SELECT * FROM src.records;"
      "INSERT INTO main.key_0 SELECT * FROM src.key_0;"
      "INSERT INTO main.key_1 SELECT * FROM src.key_1;"
      "COMMIT");
}

// --- report ---

const char* FileSystemOf(const std::string& dir) {
  struct statfs fs{};
  if (::statfs(dir.c_str(), &fs) != 0) return "unknown";
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53:
      return "ext4";
    case 0x01021994:
      return "tmpfs";
    case 0x58465342:
      return "xfs";
    case 0x9123683E:
      return "btrfs";
    case 0x794C7630:
      return "overlayfs";
    default:
      return "other";
  }
}

// The process's peak resident memory since the last reset, in MB (the kernel's high-water mark).
// The reset starts from what the process holds now, so the heap first gives back what it freed.
void ResetPeakMemory() {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

struct SideRun {
  double seconds = 0;
  double peakMb = 0;
};

SideRun Timed(const std::function<void()>& body) {
  ResetPeakMemory();
  const auto start = std::chrono::steady_clock::now();
  body();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {seconds, PeakMemoryMb()};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Both sides `rounds` times, in turn; rates in operations a second from the median times.
void Row(const char* what, int n, int ops, int rounds, const std::function<void()>& engine,
         const std::function<void()>& plain) {
  const char* only = std::getenv("ENGINE_BENCH_ONLY");
  // The inserts build the files the others read: they run unless the text names an insert.
  const bool insertRow = std::strncmp(what, "insert", 6) == 0;
  if (only && !std::strstr(what, only) && (!insertRow || std::strncmp(only, "insert", 6) == 0)) {
    return;
  }
  std::vector<double> e, p;
  double ePeak = 0, pPeak = 0;
  for (int i = 0; i < rounds; ++i) {
    const bool engineFirst = i % 2 == 0;
    const SideRun first = Timed(engineFirst ? engine : plain);
    const SideRun second = Timed(engineFirst ? plain : engine);
    const SideRun& er = engineFirst ? first : second;
    const SideRun& pr = engineFirst ? second : first;
    e.push_back(er.seconds);
    p.push_back(pr.seconds);
    ePeak = std::max(ePeak, er.peakMb);
    pPeak = std::max(pPeak, pr.peakMb);
  }
  const double em = Median(e), pm = Median(p);
  std::printf("%-36s %9d %11.0f %11.0f %6.2f %8.0f %8.0f\n", what, n, ops / em, ops / pm, pm / em,
              ePeak, pPeak);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {200000, 1000000};
  const char* roundsText = std::getenv("ENGINE_BENCH_ROUNDS");
  std::string pattern = (std::filesystem::temp_directory_path() / "engine-vs-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  std::printf("record size %d, keys int32 unique + zstring(20) duplicates (Icelandic order)\n",
              kRecordSize);
  std::printf("both sides: journal DELETE, synchronous FULL, page cache %d KiB a connection,"
              " no memory-mapped reads; SQLite %s; folder %s (%s)\n",
              kPageCacheKiB, sqlite3_libversion(), dir.c_str(), FileSystemOf(dir));
  std::printf("engine bundles outside transactions: %d operations or %lld ms, a sole writer's"
              " %d or %lld ms, each at most %lld MiB pending; plain SQLite: prepared statements,"
              " a transaction of %d records where the engine bundles, else one of all records\n",
              kBundleMaxOps, static_cast<long long>(kBundleMaxAge.count()), kStreamingBundleMaxOps,
              static_cast<long long>(kStreamingBundleMaxAge.count()),
              static_cast<long long>(BundleLimits{}.maxPendingBytes >> 20), kBundleMaxOps);
  std::printf("rates are medians of alternating rounds; peak is the process's resident high-water"
              " mark during a side's runs\n");
  if (std::getenv("ENGINE_BENCH_LAYOUT_PROBE") != nullptr) {
    std::printf(
        "probe rows: the first column is plain SQLite with the record image in each key's"
        " table as well (not the engine's layout), the second plain SQLite as above\n");
  }
  std::printf("%-36s %9s %11s %11s %6s %8s %8s\n", "measure", "records", "engine/s", "plain/s",
              "ratio", "peak MB", "plain MB");
  for (int n : sizes) {
    const std::vector<int32_t> ids = ShuffledIds(n);
    const std::string eng = dir + "/E.DAT", plain = dir + "/P.db";
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : n >= 1000000 ? 3 : 5;
    CreateEngineFile(eng);
    const KeySchema schema = FileConnection(eng, {}).meta().schema;
    const auto all = static_cast<size_t>(n);
    Row("insert outside a transaction", n, n, rounds, [&] { EngineInsert(eng, ids, false); },
        [&] { PlainInsert(plain, ids, schema, kBundleMaxOps); });
    Row("insert outside, plain keys sorted", n, n, rounds, [&] { EngineInsert(eng, ids, false); },
        [&] { PlainInsertSortedKeys(plain, ids, schema, kBundleMaxOps); });
    Row("insert in one transaction", n, n, rounds, [&] { EngineInsert(eng, ids, true); },
        [&] { PlainInsert(plain, ids, schema, all); });
    Row("insert in one, plain keys sorted", n, n, rounds, [&] { EngineInsert(eng, ids, true); },
        [&] { PlainInsertSortedKeys(plain, ids, schema, all); });
    for (int k = 0; k < 2; ++k) {
      const std::string what = "get next, key " + std::to_string(k);
      Row(what.c_str(), n, n, rounds, [&] { Check(EngineScan(eng, k) == n, "scan count"); },
          [&] { Check(PlainScan(plain, k, false) == n, "plain scan count"); });
    }
    const int lookups = std::min(n, 200000);
    Row("get equal, random key 0", n, lookups, rounds,
        [&] { EngineGetEqual(eng, n, lookups); },
        [&] { PlainGetEqual(plain, n, lookups, schema); });
    int matches = 0;
    Row("get next extended vs plain scan", n, n, rounds, [&] { matches = EngineExtended(eng); },
        [&] { Check(PlainScan(plain, 0, true) == matches, "filter count"); });
    Row("copy: get next + insert vs INSERT..SELECT", n, n, rounds,
        [&] {
          const std::string target = dir + "/COPY.DAT";
          CreateEngineFile(target);
          Check(EngineScan(eng, 0, target) == n, "copy count");
        },
        [&] { PlainCopy(plain, dir + "/COPY.db"); });
    if (std::getenv("ENGINE_BENCH_LAYOUT_PROBE") != nullptr) {
      const std::string probe = dir + "/PROBE.db";
      Row(
          "probe: insert, image in keys vs join", n, n, rounds,
          [&] { PlainInsert(probe, ids, schema, all, true); },
          [&] { PlainInsert(plain, ids, schema, all); });
      for (int k = 0; k < 2; ++k) {
        const std::string what = "probe: get next, key " + std::to_string(k) + ", image in keys";
        Row(
            what.c_str(), n, n, rounds,
            [&] { Check(PlainScan(probe, k, false, true) == n, "probe count"); },
            [&] { Check(PlainScan(plain, k, false) == n, "plain scan count"); });
      }
    }
  }
  std::filesystem::remove_all(dir);
  return 0;
}
