// The tax chain of a rental study as every screen refresh runs it: a 30-year
// study with three 360-month loans, the household taxed by the engine each
// year without and with the investment.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "scale_2024.h"
#include "simulations/realestate/rental_income_tax.h"

namespace velmora {
namespace {

// Times one rental study computed again and again from inputs held in memory. Dossier creates the
// scratch database once and writes the scale and parameters in one transaction, after
// OuvreDossierBench has mapped the path they go to. ChaineEtude allocates the global work areas,
// builds the study and its loan schedules once, then runs a new CalculEtudeLocative on them in
// each pass. The two benchmarks differ only in TYPEFISCA.
const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("bench");
    TransactionHF t;
    AjouteBareme2024();
    AjouteParametres2024({{66, 873},   {67, 61},    {69, 10700},  {70, 15300},
                         {75, 1444},  {76, 0.4525f}, {103, 100000}, {104, 300000}});
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

std::unique_ptr<RSimAcquisImmoNv> Etude(const char* typeFisca) {
  auto e = std::make_unique<RSimAcquisImmoNv>();
  // Fields not set below hold zero bytes. The memset is valid only while the record stays a
  // trivially copyable type.
  std::memset(e.get(), 0, sizeof *e);
  e->Dossier.Set("010000013");
  e->TYPETUDE.Set("U");
  e->DUREE.Set(30);
  e->DATEACQ.Set("20240401");
  e->DATEACHEV.Set("20240401");
  e->VALACQ.Set(200000);
  e->FRAISACQ.Set(15000);
  e->DUREELOCATION.Set("3");
  e->TYPEFISCA.Set(typeFisca);
  // 0.30 agrees with the incomes below: 60000 over 2 parts is 30000, inside the 28797 to 82341
  // bracket of AjouteBareme2024.
  e->LSTTMI.Set(0.30f);
  for (int i = 1; i <= kAnneesEtude; ++i) {
    FixeAnnee(e->REVENUS, i, 9000);
    FixeAnnee(e->CHARGES, i, 1200);
    FixeAnnee(e->FONCIER, i, 900);
    FixeAnnee(e->RNI, i, 60000);
    FixeAnnee(e->PARTS, i, 2);
  }
  return e;
}

std::unique_ptr<BuffersEmpruntsEtude> Emprunts() {
  auto b = std::make_unique<BuffersEmpruntsEtude>();
  for (TabEcheancesEmprunt& pret : b->Echeances) {
    for (int m = 0; m < kMoisEmprunt; ++m) {
      // mois counts months from January 2024, starting at 0: m = 0 gives 3 and "202404", m = 8
      // gives "202412", m = 9 gives 12 and "202501".
      const int mois = 3 + m;  // from April 2024
      pret.Mois[m].Set(std::to_string(2024 + mois / 12) + (mois % 12 + 1 < 10 ? "0" : "") +
                       std::to_string(mois % 12 + 1));
      // The interest stays above zero up to m = 374 (150 - 149.6); a longer schedule would turn it
      // negative.
      pret.Interets[m] = 150.0f - 0.4f * m;
      pret.Assurance[m] = 12;
    }
  }
  return b;
}

void ChaineEtude(benchmark::State& state, const char* typeFisca) {
  HSubstRep("D:\\KORVAN", Dossier());
  AlloueZonesGlobales();
  const auto etude = Etude(typeFisca);
  const auto emprunts = Emprunts();
  for (auto _ : state) {
    // Built inside the loop, so each pass starts from new result tables and the construction is
    // part of the time.
    CalculEtudeLocative calcul(*etude, emprunts.get());
    CalculeFiscaliteEtude(calcul);
    benchmark::DoNotOptimize(calcul.Tables.TabAnnuelleImpot[31].EffetFiscalAnnee);
  }
  state.SetItemsProcessed(state.iterations());
  LibereZonesGlobales();
}

void BM_RentalStudyMarginalRate(benchmark::State& state) { ChaineEtude(state, "1"); }
BENCHMARK(BM_RentalStudyMarginalRate)->Unit(benchmark::kMicrosecond);

void BM_RentalStudyTaxEngine(benchmark::State& state) { ChaineEtude(state, "2"); }
BENCHMARK(BM_RentalStudyTaxEngine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
