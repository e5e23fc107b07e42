// The periodic-premium life-annuity study of a couple, section by section,
// with the household's income tax computed by the program's own engine for
// the first year of payment and the partner's retirement year.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "exchange/outside/tax_library.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "platform/clock.h"
#include "platform/host/scripted_session.h"
#include "scale_2024.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_frame.h"

namespace velmora {
namespace {

constexpr const char* kCleEtudeRente = "PPRENTVI        010000011001";
constexpr const char* kJobEtudeRente = "20250101100000";

const std::string& DossierRente() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("benchrente");
    TransactionHF t;
    AjouteBareme2024();
    AjouteParametres2024({{1, 14171}, {62, 4149}, {63, 1759}, {66, 873},  {67, 61},
                         {69, 10700}, {70, 15300}, {75, 1444}, {76, 0.4525f},
                         {77, 495},  {78, 422},  {79, 4321}});
    std::string erreur;
    ChargeFixture("CLIENT",
                  "record\n  1 = 01\n  2 = 000001\n  3 = 1\n  4 = MARTIN\n  13 = M\n  14 = 1\n"
                  "  15 = 19750615\n  20 = 62\n"
                  "record\n  1 = 01\n  2 = 000001\n  3 = 2\n  4 = MARTIN\n  13 = M\n  14 = 2\n"
                  "  15 = 19780310\n  20 = 62\n",
                  &erreur);
    ChargeFixture("CLIPART", "record\n  1 = 010000011\n  53 = 20250101\n", &erreur);
    ChargeFixture("REVENUS",
                  "record\n  1 = 010000011\n  2 = 40001\n  3 = 001\n  4 = 52000\n"
                  "record\n  1 = 010000012\n  2 = 40001\n  3 = 002\n  4 = 31000\n",
                  &erreur);
    ChargeFixture("PRODUITS",
                  "record\n  1 = PPRENTVI\n  3 = 010000011\n  4 = 001\n"
                  "  @32 = text(30): Retraite\n  @63 = byte: 2\n  @64 = int16: 10\n"
                  "  @66 = single: 0.02\n  @74 = single: 12000\n  @78 = int16: 3\n"
                  "  @80 = single: 0.03\n  @84 = single: 0.02\n  @88 = single: 0.03\n"
                  "  @96 = single: 0.02\n  @112 = text(1): N\n  @114 = text(1): O\n"
                  "  @116 = text(1): O\n  @126 = byte: 1\n",
                  &erreur);
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(DossierRente()); });
    return d;
  }();
  return dossier;
}

// The dossier open, the engine behind the port, the study loaded for its job.
class EtudeRenteBench {
  ScriptedHostSession hote_;  // answers the wait window, records nothing
  std::ostream sansTranscript_{nullptr};

 public:
  EtudeRenteBench() {
    SetTestClock({2025, 1, 1, 10, 0, 0, 0});
    std::string erreur;
    hote_.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", "",
                        &sansTranscript_, &erreur);
    HSubstRep("D:\\KORVAN", DossierRente());
    AlloueZonesGlobales();
    SituationCouple = 1;
    InstalleImpotFoyer(&ImpotFoyerMoteurImpot());
    ImprimeEnteteRenteViagerePP(kCleEtudeRente, 1, kJobEtudeRente, "OOOOOOO");
  }
  ~EtudeRenteBench() {
    OublieEtudesProduits();
    InstalleImpotFoyer(nullptr);
    LibereBibliothequeCalcul();
    LibereZonesGlobales();
    UseRealClock();
  }
};

void BM_AnnuityStudyHeader(benchmark::State& state) {
  EtudeRenteBench etude;
  for (auto _ : state) ImprimeEnteteRenteViagerePP(kCleEtudeRente, 1, kJobEtudeRente, "OOOOOOO");
}
BENCHMARK(BM_AnnuityStudyHeader)->Unit(benchmark::kMillisecond);

void BM_AnnuityStudyParameters(benchmark::State& state) {
  EtudeRenteBench etude;
  for (auto _ : state) ImprimeParametresRenteViagerePP(kCleEtudeRente, kJobEtudeRente);
}
BENCHMARK(BM_AnnuityStudyParameters)->Unit(benchmark::kMillisecond);

void BM_AnnuityStudySavingPhase(benchmark::State& state) {
  EtudeRenteBench etude;
  for (auto _ : state) ImprimeEvolutionCapitalisationRenteViagerePP(kCleEtudeRente, kJobEtudeRente);
}
BENCHMARK(BM_AnnuityStudySavingPhase)->Unit(benchmark::kMillisecond);

// Two tax computations of the household with the annuity among its incomes.
void BM_AnnuityStudyAnnuitiesAndTax(benchmark::State& state) {
  EtudeRenteBench etude;
  ImprimeEvolutionCapitalisationRenteViagerePP(kCleEtudeRente, kJobEtudeRente);
  for (auto _ : state) ImprimeEvolutionRentesRenteViagerePP(kCleEtudeRente, kJobEtudeRente);
}
BENCHMARK(BM_AnnuityStudyAnnuitiesAndTax)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
