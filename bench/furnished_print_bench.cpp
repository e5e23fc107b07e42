// The printed furnished-letting study: its report laid out and written to
// PDF from the rows of one job, in pages per second, for the demo study (the
// producer's rows of the sample's LMNP study) and for a 50-year study (the
// same rows with every yearly series and the loan run to 51 years).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/wording.h"
#include "platform/clock.h"
#include "print_job_bench.h"
#include "reports/current/realestate/furnished_bic_report.h"
#include "scale_2024.h"

namespace velmora {
namespace {

constexpr const char* kJob = "20261214130000";

struct LigneDump {
  std::string code;
  int n1 = 0, n2 = 0;
  std::string texte;
};

// The producer's rows of the demo study, as its golden dump holds them.
std::vector<LigneDump> LignesDemo() {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/nbic_martin.txt");
  std::vector<LigneDump> r;
  for (std::string l; std::getline(f, l);) {
    std::istringstream c(l);
    LigneDump d;
    std::string n1, n2;
    std::getline(c, d.code, '|');
    std::getline(c, n1, '|');
    std::getline(c, n2, '|');
    std::getline(c, d.texte);
    d.n1 = n1.empty() ? 0 : std::stoi(n1);
    d.n2 = n2.empty() ? 0 : std::stoi(n2);
    r.push_back(d);
  }
  return r;
}

// Each yearly series, and the loan's years, carried on to 51 rows by its
// last row.
std::vector<LigneDump> LignesCinquanteAns(std::vector<LigneDump> lignes) {
  std::map<std::string, LigneDump> dernieres;
  for (const LigneDump& l : lignes) {
    const bool annuelle = l.code == "IWSIMNLMPFLU" || l.code == "IWSIMBICFISC" || l.code == "IWSIMLMPBIC2" ||
                          l.code == "IWSIMNBICIMP" || l.code == "IWSIMNBICRES" || l.code == "IWSIMNBICTRE" ||
                          (l.code == "IWSIMNBICEMP" && l.n2 > 0);
    if (annuelle) dernieres[l.code] = l;
  }
  for (const auto& [code, derniere] : dernieres) {
    const bool emprunt = code == "IWSIMNBICEMP";
    for (int n = (emprunt ? derniere.n2 : derniere.n1) + 1; n <= 51; ++n) {
      LigneDump l = derniere;
      (emprunt ? l.n2 : l.n1) = n;
      lignes.push_back(l);
    }
  }
  return lignes;
}

const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("benchmeuble");
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void RapportEtude(benchmark::State& state, const std::vector<LigneDump>& lignes) {
  HSubstRep("D:\\KORVAN", Dossier());
  SetTestClock({2026, 12, 14, 13, 0, 0, 0});
  AlloueZonesGlobales();
  FixeDevise("euros");
  CodeDossierCourant = "010000011";
  SupprimeLignesInterfa(kJob);
  for (const LigneDump& l : lignes) EcritLigneInterfa(kJob, l.code, l.n1, l.n2, l.texte);
  MesureRapportPdf<Timp_SimnBIC_V2>(state, "IMPSIMNBIC", kJob, "010000011", Dossier() + "/etude.pdf", 8);
  SupprimeLignesInterfa(kJob);
  LibereZonesGlobales();
}

void BM_FurnishedReportDemoStudyToPdf(benchmark::State& state) { RapportEtude(state, LignesDemo()); }
BENCHMARK(BM_FurnishedReportDemoStudyToPdf)->Unit(benchmark::kMillisecond);

void BM_FurnishedReportFiftyYearsToPdf(benchmark::State& state) {
  RapportEtude(state, LignesCinquanteAns(LignesDemo()));
}
BENCHMARK(BM_FurnishedReportFiftyYearsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
