// Record manager: insert, get-equal and a full scan of files of fixed 200-byte records with two
// keys (int32 id, unique; 20-byte zstring name in Icelandic order, duplicates). Inserts are
// outside any transaction, so they run in the engine's bundled write units.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/engine_bench_records.h"
#include "engine/engine_codes.h"
#include "engine/file_connection.h"
#include "engine/record_manager.h"

namespace {

using namespace brennic::engine;
using namespace brennic::bench;

struct Client {
  std::array<uint8_t, 16> id{};
  std::array<uint8_t, 129> block{};
  std::array<uint8_t, 255> key{};
  std::array<uint8_t, 512> data{};
  uint32_t length = 0;
  Client() {
    id[12] = 'B';
    id[13] = 'M';
  }
  int16_t Call(uint16_t op, int8_t k = 0) {
    return BTRCALLID(op, block.data(), data.data(), &length, key.data(), 255, k, id.data());
  }
  void Path(const std::string& p) {
    key.fill(0);
    std::memcpy(key.data(), p.c_str(), p.size());
  }
};

std::string Dir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()));
  }();
  return dir;
}

void CreateFile(Client& c, const std::string& path) {
  c.data.fill(0);
  c.length = WriteFileSpec(c.data.data());
  c.Path(path);
  if (c.Call(kOpCreate, 0) != 0) std::abort();
}

std::vector<int32_t> Ids(int n, bool shuffled) {
  std::vector<int32_t> ids(n);
  std::iota(ids.begin(), ids.end(), 1);
  if (shuffled) std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
  return ids;
}

// Inserts n records (ids 1..n, in random order when shuffled) into a new file at path; the
// handle stays open in c.
void Build(Client& c, const std::string& path, int n, bool shuffled = true) {
  std::filesystem::remove(path);
  CreateFile(c, path);
  c.block.fill(0);
  c.Path(path);
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  for (int32_t id : Ids(n, shuffled)) {
    FillRecord(c.data.data(), id);
    c.length = kRecordSize;
    if (c.Call(kOpInsert, 0) != 0) std::abort();
  }
}

// One file per size for the read benchmarks, built on first use.
const std::string& Prebuilt(int n) {
  static std::map<int, std::string> files;
  auto it = files.find(n);
  if (it != files.end()) return it->second;
  Client c;
  const std::string path = Dir() + "/READ" + std::to_string(n) + ".DAT";
  Build(c, path, n);
  c.Call(kOpClose);
  return files[n] = path;
}

void Conditions() {
  benchmark::AddCustomContext("record size", std::to_string(kRecordSize));
  benchmark::AddCustomContext("keys", "int32 unique + zstring(20) dup, Icelandic ACS");
  benchmark::AddCustomContext("sqlite", sqlite3_libversion());
  benchmark::AddCustomContext("journal/sync", "DELETE / FULL at each commit");
  benchmark::AddCustomContext("bundle", std::to_string(kBundleMaxOps) + " ops or " +
                                            std::to_string(kBundleMaxAge.count()) +
                                            " ms per commit outside transactions");
  benchmark::AddCustomContext("folder", Dir());
}

// Arg 1: 1 = ids in random order, 0 = ascending (as when copying a file in key order).
void BM_Insert(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Client c;
    Build(c, Dir() + "/INSERT.DAT", n, state.range(1) != 0);
    c.Call(kOpClose);  // the last bundle commits here
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["records"] = n;
}

// 100,000 records spread round-robin over 1 or 3 files, in one transaction (arg 1 = 1; with 3
// files its commit goes through the redo log) or outside any (arg 1 = 0).
void BM_InsertFiles(benchmark::State& state) {
  const int files = static_cast<int>(state.range(0));
  const bool transaction = state.range(1) != 0;
  constexpr int kRecords = 100000;
  for (auto _ : state) {
    std::vector<Client> clients(files);
    for (int f = 0; f < files; ++f) {
      const std::string path = Dir() + "/MULTI" + std::to_string(f) + ".DAT";
      std::filesystem::remove(path);
      CreateFile(clients[f], path);
      clients[f].Path(path);
      clients[f].length = 0;
      if (clients[f].Call(kOpOpen, 0) != 0) std::abort();
    }
    if (transaction && clients[0].Call(kOpBeginConcurrentTransaction) != 0) std::abort();
    int32_t id = 0;
    for (int32_t next : Ids(kRecords, true)) {
      Client& c = clients[id++ % files];
      FillRecord(c.data.data(), next);
      c.length = kRecordSize;
      if (c.Call(kOpInsert, 0) != 0) std::abort();
    }
    if (transaction && clients[0].Call(kOpEndTransaction) != 0) std::abort();
    for (Client& c : clients) c.Call(kOpClose);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.counters["files"] = files;
}

void BM_GetEqual(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Client c;
  c.Path(Prebuilt(n));
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  std::mt19937 rng(7);
  for (auto _ : state) {
    const int32_t id = static_cast<int32_t>(rng() % n) + 1;
    std::memcpy(c.key.data(), &id, 4);
    c.length = sizeof c.data;
    if (c.Call(kOpGetEqual, 0) != 0) std::abort();
  }
  c.Call(kOpClose);
  state.SetItemsProcessed(state.iterations());
  state.counters["records"] = n;
}

// The call boundary alone: Get Position answers from the handle's currency without SQLite, and
// the kernel asks it after most single reads.
void BM_GetPosition(benchmark::State& state) {
  Client c;
  c.Path(Prebuilt(100000));
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  const int32_t id = 1;
  std::memcpy(c.key.data(), &id, 4);
  c.length = sizeof c.data;
  if (c.Call(kOpGetEqual, 0) != 0) std::abort();
  for (auto _ : state) {
    c.length = 4;
    if (c.Call(kOpGetPosition, 0) != 0) std::abort();
  }
  c.Call(kOpClose);
  state.SetItemsProcessed(state.iterations());
}

void BM_Scan(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Client c;
  c.Path(Prebuilt(n));
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  for (auto _ : state) {
    c.key.fill(0);
    c.length = sizeof c.data;
    int count = 0;
    for (int16_t st = c.Call(kOpGetGreaterOrEqual, 1); st == 0; st = c.Call(kOpGetNext, 1)) {
      ++count;
      c.length = sizeof c.data;
    }
    if (count != n) std::abort();
  }
  c.Call(kOpClose);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["records"] = n;
}

// The filter of the two filtered scans: byte 24 of the record equals 7 (1 record in 256).
constexpr int kFilterOffset = 24;
constexpr uint8_t kFilterValue = 7;

// A plain get-next scan along key 0 that filters in the caller.
void BM_ScanFilterInCaller(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Client c;
  c.Path(Prebuilt(n));
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  int matches = 0;
  for (auto _ : state) {
    c.key.fill(0);
    c.length = sizeof c.data;
    matches = 0;
    for (int16_t st = c.Call(kOpGetGreaterOrEqual, 0); st == 0; st = c.Call(kOpGetNext, 0)) {
      if (c.data[kFilterOffset] == kFilterValue) ++matches;
      c.length = sizeof c.data;
    }
  }
  c.Call(kOpClose);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["records"] = n;
  state.counters["matches"] = matches;
}

// The same filter as Get Next Extended, as many whole records per call as 8 KB hold (as the
// kernel asks), no reject limit.
void BM_ScanExtended(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Client c;
  c.Path(Prebuilt(n));
  c.length = 0;
  if (c.Call(kOpOpen, 0) != 0) std::abort();
  std::vector<uint8_t> buffer(8192);
  const uint16_t perCall = static_cast<uint16_t>((buffer.size() - 2) / (kRecordSize + 6));
  // Descriptor: header, one term (integer, 1 byte at kFilterOffset, =, last), the extractor.
  const std::vector<uint8_t> descriptor = {24,
                                           0,
                                           'U',
                                           'C',
                                           0,
                                           0,
                                           1,
                                           0,
                                           kTypeInteger,
                                           1,
                                           0,
                                           kFilterOffset,
                                           0,
                                           1,
                                           0,
                                           kFilterValue,
                                           static_cast<uint8_t>(perCall),
                                           0,
                                           1,
                                           0,
                                           kRecordSize,
                                           0,
                                           0,
                                           0};
  int matches = 0;
  for (auto _ : state) {
    c.key.fill(0);
    c.length = sizeof c.data;
    if (c.Call(kOpGetGreaterOrEqual, 0) != 0) std::abort();
    matches = 0;
    int16_t st = 0;
    for (bool first = true; st == 0; first = false) {
      std::copy(descriptor.begin(), descriptor.end(), buffer.begin());
      buffer[2] = first ? 'U' : 'E';
      buffer[3] = first ? 'C' : 'G';
      uint32_t length = static_cast<uint32_t>(buffer.size());
      st = BTRCALLID(kOpGetNextExtended, c.block.data(), buffer.data(), &length, c.key.data(), 255,
                     0, c.id.data());
      matches += buffer[0] | (buffer[1] << 8);
    }
    if (st != kStatusEndOfFile) std::abort();
  }
  c.Call(kOpClose);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["records"] = n;
  state.counters["matches"] = matches;
}

// An open of a file followed by its first record on key 0 and a close, as a table is opened to be
// read: each iteration is the whole round.
void BM_OpenFirstClose(benchmark::State& state) {
  const std::string& path = Prebuilt(1000);
  Client c;
  for (auto _ : state) {
    c.block.fill(0);
    c.Path(path);
    c.length = 0;
    if (c.Call(kOpOpen, 0) != 0) std::abort();
    c.key.fill(0);
    c.length = kRecordSize;
    if (c.Call(kOpGetGreaterOrEqual, 0) != 0) std::abort();
    c.Call(kOpClose);
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_Insert)
    ->ArgNames({"records", "shuffled"})
    ->ArgsProduct({{100000, 1000000}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertFiles)
    ->ArgNames({"files", "transaction"})
    ->ArgsProduct({{1, 3}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFirstClose)->Iterations(10000)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetEqual)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetPosition)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_Scan)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanFilterInCaller)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanExtended)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Conditions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Dir());
  return 0;
}
