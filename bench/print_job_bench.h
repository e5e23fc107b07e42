// Times a print job written again and again under one job key, and counts
// its rows (outside the timing) as the items processed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/base/rtf_writer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "platform/canvas/canvas_render.h"

namespace velmora {

// A fixture text of the sample installation.
inline std::string EchantillonBench(const char* fichier) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
  std::ostringstream texte;
  texte << in.rdbuf();
  return texte.str();
}

template <class Imprime>
void MesureTravailImpression(benchmark::State& state, const std::string& job, Imprime imprime) {
  AlloueZonesGlobales();
  int64_t lignes = 0;
  for (auto _ : state) {
    SupprimeLignesInterfa(job);
    imprime();
    state.PauseTiming();
    int n = 0;
    for (HLitRecherche("INTERFA", "CODINT", job); !HEnDehors() && TexteItemHF("INTERFA", 1) == job;
         HLitSuivant("INTERFA", "CODINT"))
      ++n;
    lignes += n;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(lignes);
  state.counters["rows"] = static_cast<double>(lignes) / static_cast<double>(state.iterations());
  SupprimeLignesInterfa(job);
  LibereZonesGlobales();
}

// Times a report laid out by `imprime` on a canvas and written to `pdf`,
// again and again from rows written once; its pages as the items processed.
// Fewer pages than `minimum` mean the rows never reached the report.
template <class Imprime>
void MesureRapportPdf(benchmark::State& state, const std::string& pdf, int minimum,
                      Imprime imprime) {
  int pages = 0;
  int64_t total = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    imprime(canevas);
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    pages = canevas.PageCount();
    total += pages;
  }
  if (pages < minimum) state.SkipWithError("the study's rows did not reach the report");
  state.SetItemsProcessed(total);
  state.counters["pages"] = pages;
}

// The same for a report class of the wizard, built for the print code `code`
// on the job's rows of the dossier `dossier`.
template <class Rapport>
void MesureRapportPdf(benchmark::State& state, const char* code, const std::string& job,
                      const char* dossier, const std::string& pdf, int minimum) {
  MesureRapportPdf(state, pdf, minimum, [&](ReportCanvas& canevas) {
    Trtf_parseur rtf;
    std::vector<std::string> signets;
    Rapport rapport(code, job, dossier, &signets, nullptr, &rtf, &canevas);
    rapport.Imprime("");
  });
}

}  // namespace velmora
