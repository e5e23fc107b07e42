// Report generation per page: laying out text and table rows on both outputs,
// rendering the pages to PDF, and drawing a chart.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "document/base/report_document.h"
#include "document/charts/chart.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture.h"

namespace velmora {
namespace {

// Lays out a fixed ten-page report and draws pie charts, timing each stage apart. DocumentBanc
// writes a title and a 40-row table per page, with empty headers and footers so that only the body
// counts. The layout benchmark builds canvas, parser and document afresh in each pass; the PDF
// benchmark lays the pages out once and times only RenderPdf. The chart benchmarks need no
// document: they hand a script of commands to a Tgraphe and read the size of the resulting PNG.
class DocumentBanc : public Timp_rtf_document {
 public:
  using Timp_rtf_document::Timp_rtf_document;
  void Imprime(const std::string&) override {
    polices_ = {Tpolice{CreePolice("Arial"), POLICE_ARIAL},
                Tpolice{CreePolice("Arial Narrow"), POLICE_ARIALNARROW}};
    // The font addresses are handed over only once the vector is complete; growing polices_
    // afterwards could move the fonts and leave those addresses dangling.
    for (auto& p : polices_) AjoutePolice(&p);
    PremierePage(false, 20, 15, 20, 10);
    for (int page = 0; page < 10; ++page) {
      // PremierePage has already opened page 0, so only the nine later pages are opened here.
      if (page > 0) NouvellePage(false, 20, 15, 20, 10);
      ChoisitPoliceNumero(1);
      FixeTaille(14);
      EcritTexte("Chapitre " + std::to_string(page + 1) + " : le patrimoine immobilier");
      NouvelleLigne();
      DebutTableau();
      for (int ligne = 0; ligne < 40; ++ligne) {
        PrepareLigneTableau(9);
        DefinitColonne(false, RTF_BLANC, 1, 0, 90, -1, 15, 0, RTF_NOIR);
        DefinitColonne(false, RTF_BLEU, 2, 88, 40, -1, 15, 0, RTF_NOIR);
        DefinitColonne(false, RTF_BLEU, 2, 88, 40, -1, 15, 0, RTF_NOIR);
        MarquePremiereColonne();
        DebutCellule();
        ChoisitPoliceNumero(2);
        FixeTaille(9);
        EcritTexte("Résidence principale n° " + std::to_string(ligne));
        EcritTexte("350 000 €");
        EcritTexte("12,5 %");
        FinLigneTableau();
      }
      QuitteTableau();
    }
  }
  void ImprimeEntete(int) override {}
  void ImprimePied(int) override {}

 private:
  std::vector<Tpolice> polices_;
};

void BM_LayoutTenPages(benchmark::State& state) {
  for (auto _ : state) {
    ReportCanvas canevas;
    Trtf_parseur rtf;
    // The document is given the addresses of the parser and the canvas, so it is declared after
    // them and destroyed first.
    DocumentBanc doc("IMPPAT", "K", "D", nullptr, nullptr, &rtf, &canevas);
    doc.Imprime("");
    benchmark::DoNotOptimize(canevas.PageCount());
  }
  // The 10 repeats the page loop of DocumentBanc::Imprime and is not measured, so both must change
  // together.
  state.SetItemsProcessed(state.iterations() * 10);  // pages
}
BENCHMARK(BM_LayoutTenPages)->Unit(benchmark::kMillisecond);

void BM_RenderTenPagesToPdf(benchmark::State& state) {
  ReportCanvas canevas;
  Trtf_parseur rtf;
  DocumentBanc doc("IMPPAT", "K", "D", nullptr, nullptr, &rtf, &canevas);
  doc.Imprime("");
  const std::string pdf = "/tmp/velmora_bench_report.pdf";
  // Every pass writes the same path, so one removal after the loop is enough.
  for (auto _ : state) benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
  std::remove(pdf.c_str());
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_RenderTenPagesToPdf)->Unit(benchmark::kMillisecond);

void BM_PieChart(benchmark::State& state) {
  const std::vector<std::string> script = {
      "INIT=!", "#PARAMETRES=DIMENSIONXY=140+60+5", "#PARAMETRES=TYPEGRAPHE=5",
      "#PARAMETRES=STYLEOBRUNE=2", "#VALEURS=#1 250 000", "#ETIQUETTES=Immobilier",
      "#VALEURS=#1 120 000", "#ETIQUETTES=Financier", "FIN=!"};
  // One Tgraphe serves all passes, and ForgetDrawnPictures is not called here, unlike in the
  // raised pie benchmark.
  Tgraphe graphe;
  for (auto _ : state) {
    const PicturePtr p = graphe.GenereGraphe(script);
    benchmark::DoNotOptimize(p->PngBytes().size());
  }
}
BENCHMARK(BM_PieChart)->Unit(benchmark::kMillisecond);

// One chart of the review as its Word file holds it: a raised pie of three
// slices with its legend, 750 by 475 pixels, drawn, rasterised and encoded
// afresh each time (the run's files of drawings forgotten).
void BM_WordPictureOfARaisedPie(benchmark::State& state) {
  // In DIMENSIONXY the third number scales the first two: 150 x 5 = 750 and 95 x 5 = 475 pixels.
  // The slices 4763, 2800 and 1200 add up to 8763, so the first takes about 54 % of the pie.
  const std::vector<std::string> script = {
      "INIT=!", "#PARAMETRES=IMPRIMESANSVOIR=1", "#PARAMETRES=DIMENSIONXY=150+95+5",
      "#PARAMETRES=TYPEGRAPHE=5", "#PARAMETRES=DEGRADE=0", "#PARAMETRES=LEGENDE=1",
      "#PARAMETRES=LEGENDEPOSITION=3", "#PARAMETRES=CONTOURGRAPHE=1",
      "#POLICE=FAMILLETEXTES=0+2", "#POLICE=FONT=ARIAL NARROW", "#POLICE=TAILLETEXTES=200+4",
      "#PARAMETRES=STYLEOBRUNE=2", "#AJOUTEC=4763+IFI Actuel+$00CCFF",
      "#AJOUTEC=2800+Supplément+$FF6666", "#AJOUTEC=1200+Autres+$3366CC", "FIN=!"};
  Tgraphe graphe;
  size_t octets = 0;
  for (auto _ : state) {
    ForgetDrawnPictures();
    const PicturePtr p = graphe.GenereGraphe(script);
    if (!p) {
      // SkipWithError does not leave the loop by itself, so the return is needed; it also skips
      // the png_bytes counter.
      state.SkipWithError("the chart was not drawn");
      return;
    }
    // Overwritten rather than summed, so the counter gives the size of one picture, the last
    // drawn.
    octets = p->PngBytes().size();
  }
  state.counters["png_bytes"] = static_cast<double>(octets);
}
BENCHMARK(BM_WordPictureOfARaisedPie)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
