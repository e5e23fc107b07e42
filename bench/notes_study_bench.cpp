// The notes study of a dossier with 500 notes, end to end: the chapter's
// print rows, the report laid out, then its PDF and RTF files.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "document/base/rtf_writer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
#include "platform/canvas/canvas_render.h"
#include "platform/clock.h"
#include "platform/host/scripted_session.h"
#include "reports/current/wealth_review/notes_report.h"
#include "simulations/wealth_review/notes_chapter.h"

namespace velmora {
namespace {

const std::string kDossier = "DU000001";

void RemplitDossier() {
  for (int i = 1; i <= 500; ++i) {
    const std::string numero = FormateEntier(i, 3);
    const std::string note = FormateEntier(i, 5);
    HRaz("REVENUS");
    EcritTexteItemHF("REVENUS", 1, kDossier + "1");
    EcritTexteItemHF("REVENUS", 2, "10001");
    EcritTexteItemHF("REVENUS", 3, numero);
    EcritTexteItemHF("REVENUS", 5, "Revenu " + numero);
    EcritTexteItemHF("REVENUS", ItemCleNote("REVENUS"), "REVENUS " + kDossier + "1" + note + "000");
    HAjoute("REVENUS");
    for (int l = 0; l < 3; ++l) {
      HRaz("COMMENTE");
      EcritTexteItemHF("COMMENTE", 1, "REVENUS ");
      EcritTexteItemHF("COMMENTE", 2, kDossier + "1");
      EcritTexteItemHF("COMMENTE", 3, note);
      EcritTexteItemHF("COMMENTE", 4, FormateEntier(l, 3));
      EcritTexteItemHF("COMMENTE", 5, "Une ligne de note, avec des accents : é è à ç, numéro " +
                                          std::to_string(l));
      HAjoute("COMMENTE");
    }
  }
}

void BM_NotesStudy500Notes(benchmark::State& state) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / "velmora_bench_notes";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  // No screen shows the wait window, so the chapter's closing pause is not
  // made; the wait window runs on a scripted host that records nothing.
  SetTestClock({2024, 3, 7, 14, 5, 9, 0});
  DefinitEcranPresent(false);
  ScriptedHostSession hote;
  std::ostream sansTranscript(nullptr);
  std::string erreur;
  if (!hote.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", "", &sansTranscript,
                          &erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", dossier.string());
  CodeDossierCourant = kDossier + "1";
  RemplitDossier();
  const std::string pdf = (dossier / "notes.pdf").string();
  const std::string rtfFichier = (dossier / "notes.rtf").string();
  int pages = 0;
  // Milliseconds of each step, added over the iterations.
  double lignes = 0, miseEnPage = 0, fichierPdf = 0, fichierRtf = 0;
  using Horloge = std::chrono::steady_clock;
  auto ms = [](Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  };
  // A fresh job key each time: the last iteration's rows go outside the
  // timing, as a new study never finds rows under its key.
  int iteration = 0;
  std::string precedente;
  for (auto _ : state) {
    if (!precedente.empty()) {
      state.PauseTiming();
      SupprimeLignesInterfa(precedente);
      state.ResumeTiming();
    }
    const std::string cle = "2024030714" + FormateEntier(++iteration % 10000, 4);
    precedente = cle;
    auto t = Horloge::now();
    PrepareImpNotes(kDossier + "1", cle);
    lignes += ms(t);
    t = Horloge::now();
    ReportCanvas canevas;
    Trtf_parseur rtf;
    std::vector<std::string> signets;
    Timp_Notes_V2 rapport("IMPNOTES", cle, kDossier, &signets, nullptr, &rtf, &canevas);
    rapport.Imprime("");
    miseEnPage += ms(t);
    t = Horloge::now();
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    fichierPdf += ms(t);
    t = Horloge::now();
    benchmark::DoNotOptimize(rtf.SauveFichier(rtfFichier));
    fichierRtf += ms(t);
    pages = canevas.PageCount();
  }
  // Every note on the pages, or the figure measures nothing.
  if (pages < 50) state.SkipWithError("the notes did not reach the report");
  const double n = static_cast<double>(state.iterations());
  state.counters["pages"] = pages;
  state.counters["rows_ms"] = lignes / n;
  state.counters["layout_ms"] = miseEnPage / n;
  state.counters["pdf_ms"] = fichierPdf / n;
  state.counters["rtf_ms"] = fichierRtf / n;
  ReinitialiseHF();
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_NotesStudy500Notes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
