// A printed SCI acquisition study: the wizard's four entries for one job
// (the whole computation chain each time, then every row), for a 34-year
// study of the usufruct of the shares financed by five loans.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "print_job_bench.h"
#include "scale_2024.h"
#include "simulations/furnished/property_company_rows.h"

namespace velmora {
namespace {

// Composes a long company study as fixture text, loads it into a scratch database and times the
// four print entries on it. EtudeLongue writes the two records of the study, and Dossier loads
// them once beside the sample tables. MesureTravailImpression deletes the job's rows before each
// pass, so they do not pile up under the repeated job key.
constexpr const char* kJob = "20261214120000";
// The key joins 8 characters of type, the 8 blanks of @9, item 3 and item 4. The second record's
// key differs only in its type, and @3404 of the first record holds it.
const std::string kEtude = "SIMSCI00        010000021009";

std::string EtudeLongue() {
  std::string t =
      "record\n  1 = SIMSCI00\n  3 = 010000021\n  4 = 009\n  13 = E\n"
      "  @9 = text(8): \"        \"\n  @32 = text(60): Trente-quatre ans\n  @93 = text(1): 2\n"
      "  @95 = text(1): 3\n  @97 = int16: 34\n  @99 = int16: 15\n  @101 = text(8): 20250701\n"
      "  @110 = text(8): 20250701\n  @119 = single: 200000\n  @123 = single: 800000\n"
      "  @127 = single: 70000\n  @131 = int16: 40\n  @133 = single: 60000\n  @137 = single: 6000\n"
      "  @145 = single: 0.02\n  @149 = single: 0.015\n  @2417 = text(1): 2\n  @2451 = single: 1\n"
      "  @2455 = single: 150000\n  @2459 = single: 0.035\n  @2463 = int16: 180\n"
      "  @2477 = text(1): 3\n  @2479 = text(1): 3\n  @2483 = text(1): 2\n  @2563 = byte: 1\n"
      "  @2648 = text(1): 1\n  @3404 = text(28): \"SIMSCI01        010000021009\"\n";
  // Singles take 4 bytes, hence the step; 35 entries cover the 34 years of @97 and one more.
  for (int v = 0; v < 35; ++v) {
    t += "  @" + std::to_string(1297 + 4 * v) + " = single: 2\n";
    t += "  @" + std::to_string(1577 + 4 * v) + " = single: 90000\n";
  }
  t += "record\n  1 = SIMSCI01\n  3 = 010000021\n  4 = 009\n  13 = E\n"
       "  @9 = text(8): \"        \"\n  @446 = byte: 2\n";
  // A loan takes 10 bytes (4 + 4 + 2), but the dates lie in a table of their own with a step of 9.
  // The fifth loan, b = 4, goes to @487, @491, @495 and @557. Five times 160000 makes the 800000
  // of @123.
  for (int b = 0; b < 5; ++b) {
    t += "  @" + std::to_string(447 + 10 * b) + " = single: 160000\n";
    t += "  @" + std::to_string(451 + 10 * b) + " = single: 0.03\n";
    t += "  @" + std::to_string(455 + 10 * b) + " = int16: 300\n";
    t += "  @" + std::to_string(521 + 9 * b) + " = text(8): 20250701\n";
  }
  return t;
}

const std::string& Dossier() {
  static const std::string dossier = [] {
    std::string d = OuvreDossierBench("benchsci");
    for (const char* f : {"CLIENT", "CLIPART", "BARIMPOT", "PARAMIR"})
      ChargeFixture(f, EchantillonBench(f), nullptr);
    ChargeFixture("PRODUITS", EtudeLongue(), nullptr);
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void BM_SCIPrintThirtyFourYearsFiveLoans(benchmark::State& state) {
  // Dossier() maps this path only when first called, so it is mapped again here in case another
  // folder has replaced it.
  HSubstRep("D:\\KORVAN", Dossier());
  MesureTravailImpression(state, kJob, [] {
    EcritEnteteImpSimSCI(kEtude, 1, kJob, "OOOOOOOOOOOOOOO");
    EcritParametresSimSCI(kEtude, kJob);
    EcritFiscaliteSimSCI(kEtude, kJob);
    EcritSocieteExploitationSimSCI(kEtude, kJob);
  });
}
BENCHMARK(BM_SCIPrintThirtyFourYearsFiveLoans)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
