// The projection's yearly IFI and succession simulation: a 10-year work area
// of 50 assets, each year copied into a temporary dossier, revalued, taxed
// and handed to the succession engine, then removed again.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "shell/dossiers/asset_duplication.h"
#include "shell/dossiers/dossier_deletion.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/yearly_succession_ifi.h"

namespace velmora {
namespace {

// Times the yearly simulation over a store and a projection area that PrepareBaseAnnuelle fills
// once per process. Each asset is written twice, as a record and as an entry of ActifsProjection
// whose key repeats the record's client, rubric and number, so the two must be built from the same
// values. The duplication and deletion services are installed before the first simulation.
constexpr int kActifsBanc = 50;
constexpr const char* kClientBanc = "BE0000011";
constexpr const char* kFichiersBanc[] = {"IMMOBUSA", "IMMORAPP", "VALMOBIL", "LIQUIDIT"};
constexpr const char* kRubriquesBanc[] = {"01001", "02001", "04001", "05001"};

void PrepareBaseAnnuelle() {
  // The static initialiser runs once, however often the benchmark library calls the function that
  // needs it.
  static const bool fait = [] {
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    HSubstRep("D:\\KORVAN", mkdtemp(tmpl));
    DateSimulation = "20250615";
    NumeroUtilisateur = "BE";
    TransactionHF t;
    HRaz("CLIENT");
    EcritTexteItemHF("CLIENT", 1, "BE");
    EcritTexteItemHF("CLIENT", 2, "000001");
    EcritTexteItemHF("CLIENT", 3, "1");
    EcritTexteItemHF("CLIENT", 13, "C");
    EcritTexteItemHF("CLIENT", 15, "19600101");
    HAjoute("CLIENT");
    AlloueZoneProjection();
    ParametresProjection->CodeClient = kClientBanc;
    ParametresProjection->DureeProjection = 10;
    ParametresProjection->Inflation = 1.5f;
    for (int n = 0; n < kActifsBanc; ++n) {
      // The same n % 4 picks the file and its rubric, so both tables must keep the same order: n =
      // 5 gives IMMORAPP with 02001 and a value of 125000.
      const char* fichier = kFichiersBanc[n % 4];
      const std::string numero = FormateEntier(n + 1, 3);
      HRaz(fichier);
      EcritTexteItemHF(fichier, 1, kClientBanc);
      EcritTexteItemHF(fichier, 2, kRubriquesBanc[n % 4]);
      EcritTexteItemHF(fichier, 3, numero);
      EcritReelItemHF(fichier, 4, 100000.0f + 5000.0f * n);
      HAjoute(fichier);
      // Entries are filled from 1 to 50; this loop leaves index 0 untouched.
      EntreeActifProjection& a = ActifsProjection->Entrees[n + 1];
      a.CleBien = std::string(kClientBanc) + kRubriquesBanc[n % 4] + numero;
      a.Libelle = "Bien " + numero;
      a.DateDebut = "20200101";
      a.ValeurActuelle = 100000.0f + 5000.0f * n;
      // One rate for each of the ten years set in DureeProjection; change both together.
      a.TauxAnnuels.assign(10, 3.0f);
    }
    t.Valide();
    ServicesProjectionCourants().DupliquePatrimoine = DupliquePatrimoine;
    ServicesProjectionCourants().SupprimeSimulationPatrimoine = SupprimeSimulationPatrimoine;
    return true;
  }();
  (void)fait;
}

void BM_SimulationAnnuelleProjection(benchmark::State& state) {
  PrepareBaseAnnuelle();
  for (auto _ : state) {
    // The count passed equals the number of entries the preparation filled.
    SimuleSuccessionsProjection(kClientBanc, kActifsBanc);
    benchmark::DoNotOptimize(ParametresProjection->IFIAnnees[11]);
  }
}
BENCHMARK(BM_SimulationAnnuelleProjection)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmora
