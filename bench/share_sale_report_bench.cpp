// The share-sale study of a couple, each spouse selling the shares of 12
// lots, the proceeds spread over 64 reinvestment lines: the report of every
// chapter laid out and written to PDF from the rows the producer wrote once,
// outside the timing, in pages per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/base/rtf_writer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "print_job_bench.h"
#include "reports/current/business/sale_report.h"
#include "scale_2024.h"
#include "simulations/disposal/share_sale_record.h"
#include "simulations/disposal/share_sale_rows.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {
namespace {

// The run deletes this job's rows before the producer writes them and again at the end, so the
// library can call the benchmark function several times without rows piling up under one key.
constexpr const char* kJob = "20261214140000";
constexpr const char* kDossier = "010000011";
// The key packs its parts without gaps: 8 characters of type, 8 blanks, 9 of dossier and 3 of
// study number, 28 in all. The part from position 8 on is shared by the study's three records, so
// substr(8) behind another type gives a linked record's key.
const std::string kEtude = std::string("SIMCES00        ") + kDossier + "007";

// The three records of a study all go to the file PRODUITS through the one global buffer
// RProduits. The buffer is reset first, so that a record shorter than the previous one does not
// keep its tail. taille must not exceed the size of RProduits.
void Stocke(const uint8_t* octets, size_t taille) {
  HRaz("PRODUITS");
  std::memcpy(&RProduits, octets, taille);
  HAjoute("PRODUITS");
}

// Takes any of the three record types, as they begin with the same header. The parts are those of
// kEtude, but here one byte separates them: 0 to 7, 9 to 16, 18 to 26 and 28 to 30. Bytes 8, 17
// and 27 are left as they were.
void Entete(auto& image, const char* type) {
  image.FixeTexte(0, 8, type);
  image.FixeTexte(9, 8, std::string(8, ' '));
  image.FixeTexte(18, 9, kDossier);
  image.FixeTexte(28, 3, "007");
}

// Each spouse holds half of the company, bought in 12 lots from 2002 on,
// and sells it all to third parties under the scale.
void AjouteEtude() {
  namespace f = sim_cession;
  namespace d = detail_valeurs;
  namespace t = table_reinvestissement;
  ShareSaleStudy e;
  RSimCession& s = e.simulation;
  Entete(s, "SIMCES00");
  s.FixeTexte(f::Libelle, 50, "Cession SAS Martin Industrie");
  s.FixeTexte(f::Personne, 20, "Couple");
  // Dossier, then item code 60002 and order number 001: the same values as CODERUB and NUMORDRE in
  // the holdings that Dossier() adds.
  s.FixeTexte(f::CleParticipation, 17, std::string(kDossier) + "60002001");
  s.FixeTexte(f::CleTableReinvestissement, 28, "TABREINV" + kEtude.substr(8));
  s.FixeTexte(f::CleDetailValeurs, 28, "DETVALAC" + kEtude.substr(8));
  s.FixeNombre<double>(f::ValeurEntreprise, 2400000);
  s.octets[f::CasCessionTiers] = 1;
  s.FixeTexte(f::OptionPFU, 1, "N");
  RDetailValeursCession& dv = e.detail;
  Entete(dv, "DETVALAC");
  for (int p = 1; p <= 2; ++p) {
    s.FixeTexte(f::NomCedant(p), 20, p == 1 ? "MARTIN Pierre" : "MARTIN Sophie");
    s.FixeNombre<float>(f::PctDroitsDetenus(p), 50);
    s.FixeNombre<double>(f::PctDroitsParticipation(p), 50);
    s.FixeNombre<double>(f::PctCedeDirect(p), 50);
    s.FixeNombre<double>(f::FraisCession(p), 6000);
    s.FixeNombre<float>(f::ValeurEntreprisePersonne(p), 2400000);
    dv.octets[d::TitresFongibles(p)] = 1;
    // Must agree with the lots below: 12 lots of 100 shares make the 1200 sold, so each spouse's
    // lots are used up exactly.
    dv.FixeNombre<int32_t>(d::NbTitresACeder(p), 1200);
    for (int c = 1; c <= kLotsCession; ++c) {
      const std::string annee = std::to_string(2001 + c);
      dv.FixeTexte(d::AnneeLot(p, c), 7, annee);
      dv.FixeNombre<int32_t>(d::QuantiteLot(p, c), 100);
      // From 125 for lot 1 to 400 for lot 12, all below the 1000 a share that 2400000 for 2400
      // shares gives, so every lot is bought below the sale value.
      dv.FixeNombre<float>(d::PrixUnitaireLot(p, c), 100.0f + 25.0f * static_cast<float>(c));
      dv.FixeNombre<float>(d::FraisLot(p, c), 50);
      dv.FixeTexte(d::DateLot(p, c), 8, annee + "0301");
    }
  }
  RTableReinvestissement& r = e.reinvestissement;
  Entete(r, "TABREINV");
  for (int k = 1; k <= kLignesReinvestissement; ++k) {
    r.FixeTexte(t::FamilleRubrique(k), 5, "07000");
    r.FixeTexte(t::CodeRubrique(k), 5, "07001");
    r.FixeTexte(t::Detenteur(k), 12, k % 2 ? "Client" : "Couple");
    // From 10100 to 16400, 848000 over the 64 lines, which stays below the 2400000 of the
    // company's value.
    r.FixeNombre<float>(t::MontantReinvestissement(k), 10000.0f + 100.0f * static_cast<float>(k));
  }
  Stocke(s.octets, kTailleSimCession);
  Stocke(dv.octets, kTailleDetailValeurs);
  Stocke(r.octets, kTailleTableReinvestissement);
}

// Built on the first call and then reused: the library may run the benchmark function more than
// once, and a second build would add the same records again.
const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("benchcession");
    for (const char* f : {"CLIENT", "CLIPART", "BARIMPOT", "PARAMIR", "RUBRIQUE"})
      ChargeFixture(f, EchantillonBench(f), nullptr);
    AjouteBareme2024();
    for (char p : {'1', '2'}) {
      RParticip part{};
      // The last character of the code tells the spouses apart: 010000011 and 010000012. Both hold
      // 1200 of the 2400 shares, hence the coefficient 0.5 and the amount 1200000.
      part.CODEPERS.Set(std::string(kDossier).substr(0, 8) + p);
      part.CODERUB.Set("60002");
      part.NUMORDRE.Set("001");
      part.LIBELLE.Set("SAS Martin Industrie");
      part.MONTANT3.Set(2400000);
      part.COEFF.Set(0.5f);
      part.MONTANT.Set(1200000);
      part.NUMFAM.Set(std::string(1, p));
      part.NBTITRE.Set(1200);
      part.NBTITRETOTAL.Set(2400);
      part.MARQUE.Set("E");
      HRaz("PARTICIP");
      std::memcpy(TamponHF("PARTICIP"), &part, sizeof part);
      HAjoute("PARTICIP");
    }
    AjouteEtude();
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void BM_ShareSaleReportCoupleTwelveLotsToPdf(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  // The same instant as the one spelled by kJob, held fixed so that the clock does not make runs
  // differ.
  SetTestClock({2026, 12, 14, 14, 0, 0, 0});
  AlloueZonesGlobales();
  CodeDossierCourant = kDossier;
  SituationCouple = 1;
  DateSimulation = "20250601";
  SupprimeLignesInterfa(kJob);
  PrepareImpSimCes(kEtude, kJob);
  // Both persons' gain chapters alone take four pages.
  MesureRapportPdf(state, Dossier() + "/cession.pdf", 8, [](ReportCanvas& canevas) {
    // Parser, bookmarks and report are new for each rendering, so none inherits the state of the
    // one before. The report is given pointers to the first two, which are declared before it and
    // so outlive it.
    Trtf_parseur rtf;
    std::vector<std::string> signets;
    Timp_SimCess_V2 rapport("IMPSIMCES", kJob, kDossier, &signets, nullptr, &rtf, &canevas);
    rapport.Imprime("IMPSIMCES,1,O,O,O,O,O,O,O,O,O,O,O");
  });
  SupprimeLignesInterfa(kJob);
  LibereZonesGlobales();
}
BENCHMARK(BM_ShareSaleReportCoupleTwelveLotsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
