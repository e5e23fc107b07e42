// The wealth projection study of the MARTIN sample household: the dossier
// copied, built into elements, its 20 years computed with their income tax,
// IFI and successions, the rows written, the copy deleted.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"
#include "shell/dossiers/asset_duplication.h"
#include "shell/dossiers/dossier_deletion.h"
#include "simulations/projection/projection_producer.h"
#include "simulations/projection/projection_services.h"

namespace velmora {
namespace {

void PrepareDossierMartin() {
  static const bool fait = [] {
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    const std::string d = mkdtemp(tmpl);
    std::string erreur;
    if (!ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures", d, &erreur))
      abort();
    HSubstRep("D:\\KORVAN", d);
    AlloueZonesGlobales();
    ServicesProjectionCourants().DupliquePatrimoine = DupliquePatrimoine;
    ServicesProjectionCourants().SupprimeSimulationPatrimoine = SupprimeSimulationPatrimoine;
    NumeroUtilisateur = "01";
    // No window: the study runs as a print does.
    ImpressionEnCours = 1;
    return true;
  }();
  (void)fait;
  DateSimulation = "20250101";
  CodeDossierCourant = "010000011";
  SituationCouple = 1;
}

void BM_ProjectionStudyOfTheMartinHousehold(benchmark::State& state) {
  PrepareDossierMartin();
  for (auto _ : state) {
    const std::string cle = PrepareImpProject("010000011", nullptr, "20250101120000");
    benchmark::DoNotOptimize(cle);
  }
}
BENCHMARK(BM_ProjectionStudyOfTheMartinHousehold)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
