// Peak memory of one long transaction over two files: half of its writes update the records the
// files already hold (walked in key order), half insert new ones, going round the files. Each
// run is a process of its own, so that its max RSS (getrusage) is that run's alone:
//   spill     the engine as it is: redo entries past the connection's bound go to its spill file
//   no spill  the same binary with that bound set beyond the transaction, so every entry stays
//             in memory until End
// Usage: engine_transaction_memory_bench [--writes N] [--spill-only] (N defaults to 1 000 000).
// Other arguments (those scripts/bench.sh passes to every benchmark) are ignored.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "bench/engine_bench_records.h"
#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"

namespace {

using namespace brennic::engine;
using namespace brennic::bench;

// Every handle of a run is one session.
struct Handle : BenchHandle {
  Handle() : BenchHandle('T', 'M') {}
};

int64_t MaxRssKiB() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A file holding ids 1..n, written outside any transaction.
void Prepare(const std::string& path, int32_t n) {
  Handle h;
  h.length = WriteFileSpec(h.data.data());
  std::memcpy(h.key.data(), path.c_str(), path.size());
  Check(h.Call(kOpCreate) == 0, "create");
  h.Open(path);
  for (int32_t id = 1; id <= n; ++id) {
    FillRecord(h.data.data(), id);
    h.length = kRecordSize;
    Check(h.Call(kOpInsert) == 0, "prepare insert");
  }
  Check(h.Call(kOpClose) == 0, "prepare close");
}

// One run, in the calling process; prints its figures.
void Run(const std::string& dir, int64_t writes, bool spill) {
  if (!spill) {
    BundleLimits l;
    l.maxTransactionRedoBytes = std::numeric_limits<int64_t>::max();
    SetBundleLimits(l);
  }
  constexpr int kFiles = 2;
  const auto perFile = static_cast<int32_t>(writes / kFiles / 2);  // updates, and as many inserts
  std::array<std::string, kFiles> paths;
  for (int f = 0; f < kFiles; ++f) {
    paths[f] = dir + "/T" + std::to_string(f) + ".DAT";
    Prepare(paths[f], perFile);
  }
  const int64_t beforeKiB = MaxRssKiB();
  std::array<Handle, kFiles> walkers, inserters;
  for (int f = 0; f < kFiles; ++f) {
    walkers[f].Open(paths[f]);
    inserters[f].Open(paths[f]);
  }
  const auto start = std::chrono::steady_clock::now();
  Check(walkers[0].Call(kOpBeginConcurrentTransaction) == 0, "begin");
  for (int32_t n = 0; n < perFile; ++n) {
    for (int f = 0; f < kFiles; ++f) {
      Handle& w = walkers[f];
      w.length = static_cast<uint32_t>(w.data.size());
      if (n == 0) {
        w.key.fill(0);
        const int32_t lowest = std::numeric_limits<int32_t>::min();
        std::memcpy(w.key.data(), &lowest, 4);
        Check(w.Call(kOpGetGreaterOrEqual) == 0, "first");
      } else {
        Check(w.Call(kOpGetNext) == 0, "next");
      }
      for (int i = 24; i < kRecordSize; ++i) w.data[i] ^= 0x5A;
      w.length = kRecordSize;
      Check(w.Call(kOpUpdate) == 0, "update");
      Handle& in = inserters[f];
      FillRecord(in.data.data(), perFile + 1 + n);
      in.length = kRecordSize;
      Check(in.Call(kOpInsert) == 0, "insert");
    }
  }
  const int64_t writtenKiB = MaxRssKiB();
  Check(walkers[0].Call(kOpEndTransaction) == 0, "end");
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%-9s %8lld writes over %d files: max RSS %6lld MiB before the transaction, %6lld MiB "
      "after its writes, %6lld MiB after End (%.1f s)\n",
      spill ? "spill" : "no spill", static_cast<long long>(perFile) * 2 * kFiles, kFiles,
      static_cast<long long>(beforeKiB / 1024), static_cast<long long>(writtenKiB / 1024),
      static_cast<long long>(MaxRssKiB() / 1024), seconds);
  std::fflush(stdout);
  Handle stop;
  stop.Call(kOpStop);
}

void RunInChild(int64_t writes, bool spill) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "engine-txmem-bench-XXXXXX").string();
  const std::string dir = ::mkdtemp(pattern.data());
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid == 0) {
    Run(dir, writes, spill);
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::printf("run failed (%d)\n", status);
  std::filesystem::remove_all(dir);
}

}  // namespace

int main(int argc, char** argv) {
  int64_t writes = 1000000;
  bool spillOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--writes") == 0 && i + 1 < argc) {
      writes = std::atoll(argv[++i]);
    } else if (std::strcmp(argv[i], "--spill-only") == 0) {
      spillOnly = true;
    }
  }
  RunInChild(writes, true);
  if (!spillOnly) RunInChild(writes, false);
  return 0;
}
