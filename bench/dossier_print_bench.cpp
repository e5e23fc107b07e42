// The whole wealth review of the sample's demo household, every chapter
// ticked: the chapters' print rows, then the reports laid out and their PDF.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "platform/canvas/canvas_render.h"
#include "platform/clock.h"
#include "platform/host/scripted_session.h"
#include "reports/current/products/register.h"
#include "reports/current/wealth_review/register.h"
#include "shell/dossiers/dossier_state.h"
#include "simulations/products/register.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// The stem of each .txt name says which data file its text is loaded into. Directory order is
// unspecified, so no fixture may rely on another being loaded before it. The first failure ends
// the load with its message in erreur.
bool ChargeEchantillon(std::string& erreur) {
  const std::filesystem::path fixtures = std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures";
  for (const auto& e : std::filesystem::directory_iterator(fixtures)) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream in(e.path());
    std::ostringstream texte;
    texte << in.rdbuf();
    if (!ChargeFixture(e.path().stem().string(), texte.str(), &erreur)) return false;
  }
  return true;
}

void BM_DossierPrintDemoHousehold(benchmark::State& state) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / "velmora_bench_dossier_print";
  // The early returns below skip the cleanup at the end, so the folder is emptied first and the
  // run starts without an earlier one's data.
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  // The chapters' pauses run on the test clock; the wait windows on a
  // scripted host that records nothing.
  SetTestClock({2025, 1, 1, 10, 0, 0, 0});
  ScriptedHostSession hote;
  // A stream built on a null buffer starts in the bad state, so whatever the host writes to it is
  // dropped.
  std::ostream sansTranscript(nullptr);
  std::string erreur;
  if (!hote.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", "",
                          &sansTranscript, &erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  ReinitialiseHF();
  // The redirection must come before the fixtures are loaded, so that data addressed to D:\KORVAN
  // goes to the temporary folder.
  HSubstRep("D:\\KORVAN", dossier.string());
  if (!ChargeEchantillon(erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  RegisterWealthReviewProducers();
  RegisterProductProducers();
  RegisterWealthReviewReports();
  RegisterProductReports();
  // The demo dossier belongs to adviser 01, who is the one logged in.
  NumeroUtilisateurConnecte = "01";
  std::string code = "010000011";
  // The call reports failure by leaving code empty, which is why it is tested before becoming the
  // current dossier.
  InitialiseEtatDossier(code);
  if (code.empty()) {
    state.SkipWithError("the demo dossier did not open");
    return;
  }
  CodeDossierCourant = code;
  TForm1 forme;
  // Calling the click handler directly makes the selection without a shown window. Selection and
  // flags are set once, as the loop changes neither.
  forme.outslectionner2Click();
  forme.EcritDrapeauxChapitres();
  const std::string pdf = (dossier / "etude.pdf").string();
  double lignes = 0, fichierPdf = 0;
  int pages = 0;
  using Horloge = std::chrono::steady_clock;
  auto ms = [](Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  };
  for (auto _ : state) {
    // This runs before t is read, so its cost counts in the benchmark's own time but in neither
    // rows_ms nor pdf_ms.
    forme.NettoieInterfa();
    auto t = Horloge::now();
    PrepareImpDossier(code);
    lignes += ms(t);
    t = Horloge::now();
    // The pdf_ms figure covers the report's layout as well as the writing of the file.
    forme.GenereSortie();
    if (!RenderPdf(forme.CanevasSortie, pdf)) {
      state.SkipWithError("the PDF was not written");
      return;
    }
    fichierPdf += ms(t);
    pages = forme.CanevasSortie.PageCount();
  }
  // The sums become means per run: three runs of 400 ms add up to 1200 and show as 400.
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = lignes / n;
  state.counters["pdf_ms"] = fichierPdf / n;
  state.counters["pages"] = pages;
  // The test clock would otherwise stay in force for benchmarks run later in the same process.
  UseRealClock();
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_DossierPrintDemoHousehold)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velmora
