// Cost of the Icelandic comparison and of message formatting: every code, name and folder match
// and every user text go through them. Texts are typical record codes and names (10-40 units).
#include <benchmark/benchmark.h>

#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

void BM_CompareTextIcelandicEqual(benchmark::State& state) {
  const String a = u"Þjónustumiðstöð Ísafjarðar ehf.";
  const String b = u"ÞJÓNUSTUMIÐSTÖÐ ÍSAFJARÐAR EHF.";
  for (auto _ : state) benchmark::DoNotOptimize(CompareTextIcelandic(a, b));
}
BENCHMARK(BM_CompareTextIcelandicEqual);

void BM_CompareTextIcelandicShortCode(benchmark::State& state) {
  const AnsiStr a = ToAnsi(u"VÖRU-00123"), b = ToAnsi(u"VÖRU-00124");
  for (auto _ : state) benchmark::DoNotOptimize(CompareTextIcelandicShort(a, b));
}
BENCHMARK(BM_CompareTextIcelandicShortCode);

void BM_FormatCatalogMessage(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        FormatCatalogMessage(u"Mistókst að opna skrána: %1%sVilla númer: %2", {u'\n'}, 3011736));
}
BENCHMARK(BM_FormatCatalogMessage);

}  // namespace
}  // namespace brennic

BENCHMARK_MAIN();
