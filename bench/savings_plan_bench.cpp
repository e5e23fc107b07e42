// A scheduled life-insurance savings plan: 30 deposit years, then the
// constant net withdrawal that empties the account over 20 years, solved by
// trials with every year's gross solved from its net. Reports the trials of
// a solve beside its time.
#include <benchmark/benchmark.h>

#include "platform/clock.h"
#include "simulations/products/savings_account.h"

namespace velmora {
namespace {

void RetraitsProgrammesSur20Ans(benchmark::State& state) {
  SetTestClock({2024, 3, 1});
  int essais = 0;
  for (auto _ : state) {
    TXDAss_CompteMixte c;
    c.SetDateSouscription("20240101");
    c.SetNombreAnnees(30);
    c.RetraitNetImpose = 1;
    c.SetPartUC(1, 40);
    c.SetRendementEuro(1, 0.025);
    c.SetRendementUC(1, 0.05);
    c.SetTauxFrais(1, 0.02);
    c.SetVersementAnnuel(1, 6000);
    c.SetNombreAnnees(50);
    c.SetVersementAnnuel(31, 0);
    c.CalculeRetraitsProgrammes(0, 20);
    essais = c.NombreEssais();
    benchmark::DoNotOptimize(c.GetEpargne(50));
  }
  state.counters["essais"] = essais;
  UseRealClock();
}
BENCHMARK(RetraitsProgrammesSur20Ans)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
