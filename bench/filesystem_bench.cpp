// Case-insensitive path lookup: the exact spelling (the common case, one lstat) against a
// spelling that needs a folder scan, in a folder of N files as a company folder has them.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/filesystem.h"

namespace {

struct Folder {
  explicit Folder(int files) {
    std::string pattern = "/tmp/brennic-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern + "/";
    for (int i = 0; i < files; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "FILE%04d.DAT", i);
      std::ofstream(path + name) << "x";
    }
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::string path;
};

void Resolve(benchmark::State& state, const char* name) {
  const Folder folder(static_cast<int>(state.range(0)));
  const brennic::String path = brennic::FromUtf8(folder.path + name);
  for (auto _ : state) benchmark::DoNotOptimize(brennic::ResolvePath(path));
  state.SetLabel(std::to_string(state.range(0)) + " files in the folder, looking up " + name);
}

void BM_ResolveExact(benchmark::State& state) { Resolve(state, "FILE0001.DAT"); }
void BM_ResolveFolded(benchmark::State& state) { Resolve(state, "file0001.dat"); }
void BM_ResolveMissing(benchmark::State& state) { Resolve(state, "new.dat"); }

BENCHMARK(BM_ResolveExact)->Arg(10)->Arg(1000);
BENCHMARK(BM_ResolveFolded)->Arg(10)->Arg(1000);
BENCHMARK(BM_ResolveMissing)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
