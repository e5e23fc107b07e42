// The synthesis of 63 share sales of one dossier: each sale loaded,
// recomputed at the scale (two runs of the tax engine) and its rows written.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "scale_2024.h"
#include "simulations/disposal/share_sale_record.h"
#include "simulations/disposal/share_sale_synthesis_rows.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {
namespace {

constexpr const char* kJobSynthese = "20261214130000";
constexpr const char* kDossierSynthese = "010000021";

// Joins the same dossier and the same FormateEntier(n, 3) that AjouteEtude puts in the record. The
// two must change together, or the list would name sales that were not stored.
std::string CleSynthese(int n) {
  return "SIMCES00        " + std::string(kDossierSynthese) + FormateEntier(n, 3);
}

// DURAND's sale under the scale, without the fixed allowance, sold in
// different years so that each study differs.
void AjouteEtude(int n) {
  namespace f = sim_cession;
  namespace d = detail_valeurs;
  // A new study for each n, so nothing carries over from the previous sale.
  ShareSaleStudy e;
  RSimCession& s = e.simulation;
  s.FixeTexte(f::TypeSimulation, 8, "SIMCES00");
  s.FixeTexte(f::SousCode, 8, std::string(8, ' '));
  s.FixeTexte(f::CodeDossier, 9, kDossierSynthese);
  s.FixeTexte(f::NumeroSimulation, 3, FormateEntier(n, 3));
  s.FixeTexte(f::Libelle, 50, "Cession SARL Durand Conseil");
  s.FixeTexte(f::Personne, 20, "Client");
  // Every study points to the one holding, item 60002 and number 001, that DossierSynthese adds.
  s.FixeTexte(f::CleParticipation, 17, std::string(kDossierSynthese) + "60002001");
  // Apart from the study number, this is the only value that depends on n: 401000 for the first
  // sale, 463000 for the 63rd.
  s.FixeNombre<double>(f::ValeurEntreprise, 400000 + 1000.0 * n);
  s.octets[f::CasCessionTiers] = 1;
  s.FixeTexte(f::OptionPFU, 1, "N");
  s.FixeNombre<float>(f::PctDroitsDetenus(1), 100);
  s.FixeNombre<double>(f::PctCedeDirect(1), 100);
  s.FixeNombre<double>(f::FraisCession(1), 5000);
  s.FixeNombre<float>(f::ValeurEntreprisePersonne(1), 400000);
  // The sale and its detail pass through the same buffer, so the sale has to be added before the
  // buffer is reset for the detail.
  HRaz("PRODUITS");
  std::memcpy(&RProduits, s.octets, kTailleSimCession);
  HAjoute("PRODUITS");
  RDetailValeursCession& dv = e.detail;
  dv.FixeTexte(0, 8, "DETVALAC");
  dv.FixeTexte(9, 8, std::string(8, ' '));
  dv.FixeTexte(18, 9, kDossierSynthese);
  // The detail carries the dossier and number of its sale, which pairs the two records; only the
  // type in front differs.
  dv.FixeTexte(28, 3, FormateEntier(n, 3));
  // Equal to the single lot's quantity, so one purchase covers the whole sale, at a cost of 1000 ×
  // 10 = 10000.
  dv.FixeNombre<int32_t>(d::NbTitresACeder(1), 1000);
  dv.octets[d::TitresFongibles(1)] = 1;
  dv.FixeTexte(d::AnneeLot(1, 1), 7, "2005");
  dv.FixeNombre<int32_t>(d::QuantiteLot(1, 1), 1000);
  dv.FixeNombre<float>(d::PrixUnitaireLot(1, 1), 10);
  dv.FixeTexte(d::DateLot(1, 1), 8, "20050101");
  HRaz("PRODUITS");
  std::memcpy(&RProduits, dv.octets, kTailleDetailValeurs);
  HAjoute("PRODUITS");
}

// Filled once, on the first call, however often the library runs the benchmark; another filling
// would store the 63 sales twice.
const std::string& DossierSynthese() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("synthesecessions");
    AjouteBareme2024();
    RParticip part{};
    part.CODEPERS.Set(kDossierSynthese);
    part.CODERUB.Set("60002");
    part.NUMORDRE.Set("001");
    part.MONTANT3.Set(400000);
    part.MONTANT.Set(400000);
    // Held and total shares are equal, in line with the 100 percent set in each study and the 1000
    // shares it sells.
    part.NBTITRE.Set(1000);
    part.NBTITRETOTAL.Set(1000);
    part.DIRIGEANT.Set("O");
    HRaz("PARTICIP");
    std::memcpy(TamponHF("PARTICIP"), &part, sizeof part);
    HAjoute("PARTICIP");
    HRaz("IMPOTS");
    // Items are addressed by their position in the record, so a change to the layout of IMPOTS has
    // to be followed here. The first three hold the dossier, the code and the order number.
    EcritTexteItemHF("IMPOTS", 1, kDossierSynthese);
    EcritTexteItemHF("IMPOTS", 2, "51001");
    EcritTexteItemHF("IMPOTS", 3, "001");
    EcritReelItemHF("IMPOTS", 20, 85500, 0);
    HAjoute("IMPOTS");
    for (int n = 1; n <= kSimulationsSyntheseCession; ++n) AjouteEtude(n);
    std::atexit([] { std::filesystem::remove_all(DossierSynthese()); });
    return d;
  }();
  return dossier;
}

void BM_SyntheseCessions63(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", DossierSynthese());
  AlloueZonesGlobales();
  CodeDossierCourant = kDossierSynthese;
  DateSimulation = "20250601";
  std::string liste;
  // The keys are joined by commas, with none before the first.
  for (int n = 1; n <= kSimulationsSyntheseCession; ++n)
    liste += (n > 1 ? "," : "") + CleSynthese(n);
  // One iteration treats the whole list, so the reported time is for 63 sales. The counter shows
  // that number as it stands, to divide by; it is not a rate.
  for (auto _ : state) PrepareImpSynCE(liste, kJobSynthese);
  state.counters["simulations"] = kSimulationsSyntheseCession;
}
BENCHMARK(BM_SyntheseCessions63)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
