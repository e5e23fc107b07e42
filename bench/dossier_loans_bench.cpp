// A household of 100 loans of 600 periods each (500 monthly instalments after
// a deferral of 100 months), all financing one flat: the recapitulation of
// the asset's loans, the household's position rows and one loan's schedule
// rows.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/items/emprunts.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "scale_2024.h"
#include "simulations/realestate/dossier_loan_rows.h"
#include "simulations/realestate/dossier_loans_list.h"

namespace velmora {
namespace {

namespace e = items::emprunts;

// Times three readings of the same loans: the asset's recapitulation, the household's rows and one
// loan's schedule. The dossier is built once, on first use, by loading the sample fixtures and
// adding the loans in one transaction. Each benchmark calls Prepare first, which selects that
// dossier and sets the globals, so each can run alone under a filter.
constexpr const char* kBien = "01000001302009001";
constexpr const char* kJob = "BENCHEMPRUNT01";

const std::string& Dossier() {
  static const std::string dossier = [] {
    // The sample installation's dossiers, MARTIN's household given 100 loans
    // more on an asset of its own.
    std::string d = OuvreDossierBench("loans");
    std::string erreur;
    if (!ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures", d, &erreur))
      std::abort();
    // The database must point at the new folder before the inserts below, which name only the file
    // EMPRUNTS and no folder.
    HSubstRep("D:\\KORVAN", d);
    TransactionHF t;
    for (int i = 1; i <= 100; ++i) {
      HRaz("EMPRUNTS");
      // Holders rotate over the household's three suffixes: i = 1 gives 2, i = 2 gives 3, i = 3
      // gives 1.
      EcritTexteItemHF("EMPRUNTS", e::Detenteur, std::string("01000001") + "123"[i % 3]);
      EcritTexteItemHF("EMPRUNTS", e::Rubrique, i % 2 ? "54001" : "54002");
      // Adding 1100 and dropping the first digit gives three-digit numbers from 101 (i = 1) to 200
      // (i = 100), so no two of these loans share a number.
      EcritTexteItemHF("EMPRUNTS", e::Numero, std::to_string(1100 + i).substr(1));
      EcritTexteItemHF("EMPRUNTS", e::Libelle, "Prêt " + std::to_string(i));
      EcritTexteItemHF("EMPRUNTS", e::DateDebut, "20100101");
      EcritReelItemHF("EMPRUNTS", e::Montant4, 100000.0f + i);
      EcritReelItemHF("EMPRUNTS", e::Montant3, 1000.0f);
      EcritReelItemHF("EMPRUNTS", e::Coeff, 3.5f);
      // With the 100 deferred months this makes 600 from January 2010, so the loans run to the end
      // of 2059. At the simulation date 180 months have passed, 80 of them after the deferral.
      SetItemInt16("EMPRUNTS", e::Duree, 500);
      SetItemInt16("EMPRUNTS", e::DureeConvertie, 1);
      SetItemInt16("EMPRUNTS", e::Differe, 100);
      EcritTexteItemHF("EMPRUNTS", e::TypeRemb, "32001");
      EcritReelItemHF("EMPRUNTS", e::CoeffAs, 0.3f);
      EcritTexteItemHF("EMPRUNTS", e::FichierLie, "IMMORAPP");
      EcritTexteItemHF("EMPRUNTS", e::CleLiee, kBien);
      HAjoute("EMPRUNTS");
    }
    t.Valide();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void Prepare() {
  // Fetched before the folder is compared, because the first call builds the dossier and switches
  // the database to it.
  const std::string& d = Dossier();
  if (RepertoireHF() != d) HSubstRep("D:\\KORVAN", d);
  SituationCouple = 1;
  DateSimulation = "20250101";
}

void BM_RecapitulatifEmprunts(benchmark::State& state) {
  Prepare();
  double total = 0;
  for (auto _ : state) {
    const RecapEmprunts r = CalculeRecapEmprunts(kBien, true);
    total = r.totaux[3];
    // 100 loans of 1 000 owed each: every loan counted.
    if (total != 100000) {
      // Google Benchmark does not leave the loop on SkipWithError, hence the explicit break.
      state.SkipWithError(("iteration found " + std::to_string(total)).c_str());
      break;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RecapitulatifEmprunts)->Unit(benchmark::kMillisecond);

void BM_LignesSituationEmprunts(benchmark::State& state) {
  Prepare();
  for (auto _ : state) ProduitImpEmpr("010000011", "1", kJob);
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_LignesSituationEmprunts)->Unit(benchmark::kMillisecond);

void BM_LignesEcheancierEmprunt(benchmark::State& state) {
  Prepare();
  // Holder 010000013, category 54002 and number 102 joined: the loan added for i = 2. Changing how
  // the loop above numbers or assigns loans would break this key.
  for (auto _ : state) ProduitImpEmpr("01000001354002102", "", kJob);
  state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_LignesEcheancierEmprunt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
