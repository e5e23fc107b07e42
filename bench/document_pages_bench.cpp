// Pages per second of a whole report: a divider page, a 60-row table over two
// pages, a chart, headers and footers, laid out and written both as PDF and
// as RTF.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../tests/document/style/sample_report.h"
#include "platform/canvas/canvas_render.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"

namespace velmora {
namespace {

void BM_ReportPagesPdfAndRtf(benchmark::State& state) {
  const std::string programme = std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA";
  SetInstallFolder(programme);
  FixeDevise("euros");
  const std::string dossier = std::filesystem::temp_directory_path().string();
  const std::string pdf = dossier + "/velmora_bench_pages.pdf";
  const std::string rtfFichier = dossier + "/velmora_bench_pages.rtf";
  int64_t pages = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    Trtf_parseur rtf;
    testing::RapportEssai rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf,
                                  &canevas);
    rapport.Imprime("");
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    benchmark::DoNotOptimize(rtf.Enregistre(rtfFichier));
    pages += canevas.PageCount();
  }
  std::remove(pdf.c_str());
  std::remove(rtfFichier.c_str());
  state.SetItemsProcessed(pages);
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReportPagesPdfAndRtf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
