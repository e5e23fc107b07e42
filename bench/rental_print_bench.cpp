// A printed rental study: the wizard's three entries for one job (the whole
// computation chain, then every row of the header, parameter and taxation
// chapters), for the demo study and for a 30-year study with three loans;
// then the land-income report of each from its rows to its PDF file, in
// pages per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "document/base/rtf_writer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "platform/canvas/canvas_render.h"
#include "platform/clock.h"
#include "print_job_bench.h"
#include "reports/current/realestate/rental_study_report.h"
#include "scale_2024.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/realestate/rental_rows.h"

namespace velmora {
namespace {

constexpr const char* kJob = "20261214120000";
const std::string kEtude = "VELMOR00        010000013001";
const std::string kEtudeLongue = "VELMOR00        010000013002";

// The demo study as stored, and study 002: the same over 30 years with three
// 360-month loans.
std::string EtudeLongue() {
  std::string t;
  t += "record\n  TYPE = VELMOR00\n  DOSSIER = 010000013\n  SEQUENCE = 002\n  MARK = E\n"
       "  @9 = text(8): \"        \"\n  @32 = text(60): Trente ans\n  @95 = text(1): U\n"
       "  @97 = int16: 30\n  @99 = text(8): 20240401\n  @108 = text(8): 20240401\n"
       "  @117 = single: 600000\n  @121 = single: 45000\n  @2971 = text(1): 2\n"
       "  @3396 = text(1): 3\n";
  for (int y = 0; y < 30; ++y) {
    t += "  @" + std::to_string(245 + 4 * y) + " = single: 27000\n";
    t += "  @" + std::to_string(365 + 4 * y) + " = single: 3600\n";
    t += "  @" + std::to_string(605 + 4 * y) + " = single: 2700\n";
  }
  for (int k = 1; k <= 3; ++k)
    t += "record\n  TYPE = VELMOR0" + std::to_string(k) +
         "\n  DOSSIER = 010000013\n  SEQUENCE = 002\n  MARK = E\n  @9 = text(8): \"        \"\n"
         "  @32 = text(1): 2\n  @34 = single: 180000\n  @38 = text(8): 20240401\n"
         "  @47 = int16: 360\n  @49 = single: 3.5\n  @57 = text(8): 20240401\n  @102 = int16: 100\n";
  return t;
}

const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("benchlocatif");
    for (const char* f : {"CLIENT", "CLIPART", "BARIMPOT", "PARAMIR", "IMPOTS"})
      ChargeFixture(f, EchantillonBench(f), nullptr);
    ChargeFixture("PRODUITS", EchantillonBench("PRODUITS") + EtudeLongue(), nullptr);
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void ImprimeEtude(benchmark::State& state, const std::string& cle) {
  HSubstRep("D:\\KORVAN", Dossier());
  MesureTravailImpression(state, kJob, [&cle] {
    EcritEnteteImpSimAcquisImmoRF(cle, 1, kJob, "OOOOOOOO");
    EcritParametresSimAcquisImmoRF(cle, kJob);
    EcritFiscaliteSimAcquisImmoRF(cle, kJob);
  });
}

void BM_RentalPrintDemoStudy(benchmark::State& state) { ImprimeEtude(state, kEtude); }
BENCHMARK(BM_RentalPrintDemoStudy)->Unit(benchmark::kMillisecond);

void BM_RentalPrintThirtyYearsThreeLoans(benchmark::State& state) { ImprimeEtude(state, kEtudeLongue); }
BENCHMARK(BM_RentalPrintThirtyYearsThreeLoans)->Unit(benchmark::kMillisecond);

// The report of every chapter laid out and written to PDF from the rows the
// wizard's entries wrote once, outside the timing.
void RapportEtude(benchmark::State& state, const std::string& cle) {
  HSubstRep("D:\\KORVAN", Dossier());
  SetTestClock({2026, 12, 14, 12, 0, 0, 0});
  AlloueZonesGlobales();
  CodeDossierCourant = "010000011";
  SupprimeLignesInterfa(kJob);
  EcritEnteteImpSimAcquisImmoRF(cle, 1, kJob, "OOOOOOOO");
  EcritParametresSimAcquisImmoRF(cle, kJob);
  EcritFiscaliteSimAcquisImmoRF(cle, kJob);
  MesureRapportPdf(state, Dossier() + "/etude.pdf", 5, [](ReportCanvas& canevas) {
    Trtf_parseur rtf;
    std::vector<std::string> signets;
    Timp_SimAcquisImmoRF_V2 rapport("IMPVELMORRF", kJob, "010000013", &signets, nullptr, &rtf,
                                    &canevas);
    rapport.Imprime("");
  });
  SupprimeLignesInterfa(kJob);
  LibereZonesGlobales();
}

void BM_RentalReportDemoStudyToPdf(benchmark::State& state) { RapportEtude(state, kEtude); }
BENCHMARK(BM_RentalReportDemoStudyToPdf)->Unit(benchmark::kMillisecond);

void BM_RentalReportThirtyYearsToPdf(benchmark::State& state) { RapportEtude(state, kEtudeLongue); }
BENCHMARK(BM_RentalReportThirtyYearsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
