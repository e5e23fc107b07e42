// Form 2042 filled from a household of 200 income records, then taxed by
// the program's own computation, as the real-estate and projection studies
// do for each year they show.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "exchange/form2042/declaration_filling.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/outside/tax_library.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "scale_2024.h"

namespace velmora {
namespace {

// This is items 1 and 2 of the CLIENT record joined, "01" and "000012". Both must change together
// with the values in AjoutePersonne. A ninth character, added by the income rows, gives the
// person.
constexpr const char* kClient = "01000012";

void AjoutePersonne(const char* personne, const char* civilite) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, "01");
  EcritTexteItemHF("CLIENT", 2, "000012");
  EcritTexteItemHF("CLIENT", 3, personne);
  EcritTexteItemHF("CLIENT", 13, "M");
  EcritTexteItemHF("CLIENT", 14, civilite);
  EcritTexteItemHF("CLIENT", 15, "19700101");
  HAjoute("CLIENT");
}

// The static initialiser builds the data once per process, so later calls cost nothing and add no
// second set of rows. The rows are added inside one transaction, validated after the last of them.
const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("bench2042");
    TransactionHF t;
    AjouteBareme2024();
    AjouteParametres2024({{1, 14171}, {62, 4149}, {63, 1759}, {66, 873},  {67, 61},
                         {69, 10700}, {70, 15300}, {75, 1444}, {76, 0.4525f},
                         {77, 495},  {78, 422},  {79, 4321}});
    AjoutePersonne("1", "1");
    AjoutePersonne("2", "2");
    // Salaries, pensions, annuities, alimony and profits of both persons.
    const char* rubriques[] = {"40001", "40002", "40007", "40013", "40014", "40015", "40017"};
    for (int i = 0; i < 200; ++i) {
      HRaz("REVENUS");
      // For i = 8 the row gets person '3', heading "40002", number "108" and amount 1296.
      EcritTexteItemHF("REVENUS", 1, std::string(kClient) + static_cast<char>('1' + i % 3));
      EcritTexteItemHF("REVENUS", 2, rubriques[i % 7]);
      // Starting at 100 keeps the number three characters wide and distinct for each row, from 100
      // to 299.
      EcritTexteItemHF("REVENUS", 3, std::to_string(100 + i));
      EcritReelItemHF("REVENUS", 4, 1000.0f + 37.0f * i);
      EcritTexteItemHF("REVENUS", 9, "20150101");
      EcritTexteItemHF("REVENUS", 16, i % 2 ? "O" : "");
      EcritTexteItemHF("REVENUS", 33, i % 5 ? "1" : "2");
      HAjoute("REVENUS");
    }
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void BM_Fill2042AndTaxOf200Incomes(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  AlloueZonesGlobales();
  SituationCouple = 1;
  // The library is released before the loop too, so nothing held from an earlier benchmark carries
  // into this one.
  LibereBibliothequeCalcul();
  for (auto _ : state) {
    // Income of 2023 is declared first, then taxed under 2024. The result is read from the global
    // CalculImpot, not from a return value.
    RemplitDeclaration2042(kClient, "2023", nullptr, false, 0);
    CalculeImpotOvd(kClient, "2024", 0);
    benchmark::DoNotOptimize(CalculImpot.ImpotNet);
  }
  // The release mirrors the set-up: the library goes before the global areas allocated ahead of
  // it.
  LibereBibliothequeCalcul();
  LibereZonesGlobales();
}
BENCHMARK(BM_Fill2042AndTaxOf200Incomes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
