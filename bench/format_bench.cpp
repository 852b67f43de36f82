// Cost of the run time's text formatting on the paths every report and log line takes.
#include <benchmark/benchmark.h>

#include "platform/datetime.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The four arguments take different conversions in one call: a 14-letter name with non-ASCII
// letters padded to 20, integers, and a float.
void BM_FormatMixed(benchmark::State& state) {
  const String name = u"Viðskiptamaður";
  for (auto _ : state)
    benchmark::DoNotOptimize(Format(u"%-20s %8d %14.2n %x", {name, 123456, 1234567.891, 48879}));
}
BENCHMARK(BM_FormatMixed);

void BM_FormatFloatFixed(benchmark::State& state) {
  double v = 0.005;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Format(u"%.2f", {v}));
    // The step keeps a 5 in the third decimal (0.005, 1.255, 2.505), so rounding to two places
    // stays near a tie.
    v += 1.25;
  }
}
BENCHMARK(BM_FormatFloatFixed);

void BM_FloatToStr(benchmark::State& state) {
  double v = 1.0 / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FloatToStr(v));
    v *= 1.0001;
  }
}
BENCHMARK(BM_FloatToStr);

void BM_FormatDateTime(benchmark::State& state) {
  TDateTime v = EncodeDate(2024, 5, 7) + EncodeTime(9, 5, 3, 45);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatDateTime(u"dd.mm.yyyy hh:nn:ss", v));
    // 0.37 of a day is 8 h 52 min 48 s, so date and time both change between calls.
    v += 0.37;
  }
}
BENCHMARK(BM_FormatDateTime);

}  // namespace
}  // namespace brennic

BENCHMARK_MAIN();
