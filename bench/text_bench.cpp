// Amount reading and wording run several times per print row: keep them cheap.
#include <benchmark/benchmark.h>

#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"

namespace velmora {
namespace {

// Times three text conversions, one call per iteration. A counter cycles the inputs so that
// successive calls differ: five texts including the non-numeric "abc", five amounts, or a hundred
// reals. DoNotOptimize keeps the unused results from being optimised away.
void BM_ConvertitEnReel(benchmark::State& state) {
  const char* const textes[] = {"1 234 567,89", "-12.5", "0,125", "  42  ", "abc"};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ConvertitEnReel(textes[i++ % 5]));
  }
}
BENCHMARK(BM_ConvertitEnReel);

void BM_FormateMontant(benchmark::State& state) {
  FixeDevise("Euros");
  const double montants[] = {12345678.9, -150000, 999.7, 0.49, 45};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormateMontant(montants[i++ % 5], true));
  }
}
BENCHMARK(BM_FormateMontant);

void BM_FormateReel(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    // The values run from -3.5 to 95.5 in steps of 1, then start again.
    benchmark::DoNotOptimize(FormateReel(8, 2, -3.5 + static_cast<double>(i++ % 100)));
  }
}
BENCHMARK(BM_FormateReel);

}  // namespace
}  // namespace velmora
