// The income-tax engine as the projections use it: 100 000 households of
// varied incomes and families on the 2024 scale; and the IFI base of a
// household holding 200 rental properties.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "exchange/ifi/ifi_base.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "scale_2024.h"

namespace velmora {
namespace {

// Two benchmarks share one dossier that Dossier() builds on first use, so neither pays for it
// inside its timed loop. Each points the D:\KORVAN path at that dossier, allocates the work areas
// its calculation uses, runs, then frees them. The tax loop fills the shared CalculImpot for each
// household and computes the gross tax before the net one; the IFI loop repeats one client's base.
constexpr const char* kClient = "01000012";

// Built once for all benchmarks of the run.
const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("bench");
    TransactionHF t;
    AjouteBareme2024();
    AjouteParametres2024({{62, 4149}, {63, 1759}, {64, 2450}, {65, 4050},   {66, 873},
                         {67, 61},   {74, 1050}, {75, 1444}, {76, 0.4525f}});
    AjouteClientMarie();
    for (int i = 0; i < 200; ++i) {
      HRaz("IMMORAPP");
      uint8_t* b = TamponHF("IMMORAPP");
      // The last digit alternates with i, so 100 records carry the key 010000121 and 100 carry
      // 010000122; the IFI benchmark passes the first.
      WriteRecordText(b + 0, 9, std::string(kClient) + (i % 2 ? "2" : "1"));
      WriteRecordText(b + 10, 5, "10002");
      // 100 + i runs from 100 to 299, so substr cuts nothing and no number repeats.
      WriteRecordText(b + 16, 3, std::to_string(100 + i).substr(0, 3));
      const float montant = 150000.0f + 1000.0f * i;
      std::memcpy(b + 20, &montant, 4);
      HAjoute("IMMORAPP");
    }
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void BM_IncomeTax100000Households(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  AlloueZonesGlobales();
  SituationCouple = 1;
  for (auto _ : state) {
    for (int i = 0; i < 100000; ++i) {
      // A fresh structure keeps the previous household's results out of this one.
      CalculImpot = RCalculImpot{};
      // Incomes stay between 10000 and 309999: i = 10000 gives 370000 % 300000 = 70000, hence
      // 80000.
      CalculImpot.RevenuImposable = 10000.0 + (i * 37 % 300000);
      CalculImpot.NombreParts = 2.0f + 0.5f * (i % 4);
      NbEnfantsF = static_cast<int16_t>(i % 4);
      CalculeImpotBrutIR(kClient, "2024");
      CalculeImpotNetIR(kClient, "2024");
      benchmark::DoNotOptimize(CalculImpot.ImpotNet);
    }
  }
  LibereZonesGlobales();
}
BENCHMARK(BM_IncomeTax100000Households)->Unit(benchmark::kMillisecond);

void BM_IfiBaseOf200Assets(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  AlloueZonesAssietteIFI();
  for (auto _ : state) {
    CalculeAssietteIFI(std::string(kClient) + "1", 0);
    benchmark::DoNotOptimize(CelluleAssietteIFI(13, 4));
  }
  LibereZonesAssietteIFI();
}
BENCHMARK(BM_IfiBaseOf200Assets)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
