// The whole wealth review of the sample's demo household, every chapter the
// married couple is offered ticked, as the sample's scenario prints it. Each
// step is timed on its own, in ms per run: the producers writing the print
// rows, the report classes laying the pages out (canvas and Word text at
// once), the PDF file, the Word (RTF) file.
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
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_state.h"
#include "simulations/products/register.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// The chapter boxes the sample's scenario ticks ("check <box>" lines).
bool CocheChapitresDuScenario(TForm1& forme, std::string& erreur) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/scenarios/demo.txt");
  std::string ligne;
  int cochees = 0;
  while (std::getline(in, ligne)) {
    std::istringstream mots(ligne);
    std::string verbe, boite;
    if (!(mots >> verbe >> boite) || verbe != "check") continue;
    if (!forme.Find(boite)) {
      erreur = "the scenario ticks an unknown box " + boite;
      return false;
    }
    forme[boite].checked = true;
    ++cochees;
  }
  if (cochees == 0) erreur = "the scenario ticks no chapter";
  return cochees > 0;
}

void BM_WealthReviewOfTheDemoHousehold(benchmark::State& state) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / "velmora_bench_wealth_review";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  // The chapters' pauses run on the test clock; the windows on a scripted
  // host that records nothing: the identity window is kept as it stands, as
  // the scenario does, which stores the partner's records.
  SetTestClock({2025, 1, 1, 10, 0, 0, 0});
  ScriptedHostSession hote;
  std::ostream sansTranscript(nullptr);
  std::string erreur;
  if (!hote.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows",
                          "window CLIENTIM\n  key RET\n",
                          &sansTranscript, &erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", dossier.string());
  if (!ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures", dossier.string(),
                             &erreur)) {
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
  InitialiseEtatDossier(code);
  if (code.empty()) {
    state.SkipWithError("the demo dossier did not open");
    return;
  }
  OuvreDossierClient(code, false);
  if (code.empty()) {
    state.SkipWithError("the identity of the demo dossier was not kept");
    return;
  }
  // Shown as the menu entry shows it: the partner's boxes follow the
  // household, the print settings are read.
  TForm1 forme;
  forme.FormShow();
  forme.outdslectionner1Click();
  if (!CocheChapitresDuScenario(forme, erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  forme.EcritDrapeauxChapitres();
  const std::string pdf = (dossier / "etude.pdf").string();
  const std::string rtf = (dossier / "etude.doc").string();
  double lignes = 0, miseEnPage = 0, fichierPdf = 0, fichierRtf = 0;
  int pages = 0;
  using Horloge = std::chrono::steady_clock;
  auto ms = [](Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  };
  for (auto _ : state) {
    // The rows of the previous run go first, as the wizard clears them.
    forme.NettoieInterfa();
    auto t = Horloge::now();
    PrepareImpDossier(code);
    lignes += ms(t);
    t = Horloge::now();
    forme.GenereSortie();
    miseEnPage += ms(t);
    t = Horloge::now();
    if (!RenderPdf(forme.CanevasSortie, pdf)) {
      state.SkipWithError("the PDF was not written");
      return;
    }
    fichierPdf += ms(t);
    t = Horloge::now();
    if (!forme.ParseurRtf || !forme.ParseurRtf->Enregistre(rtf)) {
      state.SkipWithError("the Word file was not written");
      return;
    }
    fichierRtf += ms(t);
    pages = forme.CanevasSortie.PageCount();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = lignes / n;
  state.counters["layout_ms"] = miseEnPage / n;
  state.counters["pdf_ms"] = fichierPdf / n;
  state.counters["rtf_ms"] = fichierRtf / n;
  state.counters["pages"] = pages;
  UseRealClock();
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_WealthReviewOfTheDemoHousehold)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora
