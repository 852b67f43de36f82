// Registry lookups as table-class constructors and the table synchronisation make them: by id for
// the file name, by a full file path for the id. Conditions: the 1010 rows, indexes built before
// timing.
#include <benchmark/benchmark.h>

#include "db/table_registry.h"

namespace brennic {
namespace {

void BM_IdTableConsToFileName(benchmark::State& state) {
  const auto rows = TableRegistry();
  size_t i = 0;
  IdTableConsToFileName(rows[0].id, u".DAT");
  for (auto _ : state) {
    benchmark::DoNotOptimize(IdTableConsToFileName(rows[i].id, u".DAT"));
    i = (i + 1) % rows.size();
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_IdTableConsToFileName);

void BM_FileNameToTableId(benchmark::State& state) {
  const String path = u"/data/vq/Company/ACME/glaccnts.dat";
  FileNameToTableId(path);
  for (auto _ : state) benchmark::DoNotOptimize(FileNameToTableId(path));
}
BENCHMARK(BM_FileNameToTableId);

}  // namespace
}  // namespace brennic

BENCHMARK_MAIN();
