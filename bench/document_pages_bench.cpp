// Pages per second of a whole report: a divider page, a 60-row table over two
// pages, a chart, headers and footers, laid out and written both as PDF and
// as RTF. Then pages of a dense table, laid out and written as PDF, against a
// bare cairo program drawing the same page content straight into a PDF (the
// least any renderer on cairo could spend).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../tests/document/style/sample_report.h"
#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/canvas_render.h"
#include "platform/text_encoding.h"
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

// A table of `lignes` rows in five columns (about twenty pages by default), a page
// number in each footer.
class TableauDense : public Timp_rtf_document {
 public:
  static constexpr int kLignes = 1000;
  using Timp_rtf_document::Timp_rtf_document;

  void Imprime(const std::string&) override {
    imp_ = std::make_unique<Tsimpression>(this);
    Tsimpression& imp = *imp_;
    imp.ChargePolices();
    imp.SautPage(false, false, 10, 15);
    imp.EcritEntetePied("1,1");
    imp.LimiteBas = 270;
    const std::string colonnes = "/60,30,30,30,30/g,d,d,d,d";
    imp.NouveauTableau();
    imp.AjouteLigne("THG2" + colonnes, " ");
    imp.AjouteLigne("TMG9" + colonnes, "Bien\\Valeur\\Part\\Revenu\\Charges");
    imp.AjouteLigne("TBG" + colonnes, " ");
    for (int i = 1; i <= lignes; ++i) {
      const long valeur = 10000L * i + 2500;
      imp.AjouteLigne("L1" + colonnes, "Bien n\xB0 " + std::to_string(i) + " : r\xE9sidence\\" +
                                           std::to_string(valeur) + " \x80\\" +
                                           std::to_string(i % 7 + 1) + ",5 %\\" +
                                           std::to_string(valeur / 25) + " \x80\\" +
                                           std::to_string(valeur / 40) + " \x80");
    }
    imp.AjouteLigne("FBG" + colonnes, " ");
  }

  void ImprimeEntete(int) override { EcritLigneEntete("Tableau des biens", 2); }

  int lignes = kLignes;
  void ImprimePied(int) override { EcritLignePied("Page <%page%>/<%nbpage%>", 2); }

 private:
  std::unique_ptr<Tsimpression> imp_;
};

void BM_DenseTablePagesPdf(benchmark::State& state) {
  const std::string programme = std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA";
  SetInstallFolder(programme);
  FixeDevise("euros");
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_dense.pdf";
  int64_t pages = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    Trtf_parseur rtf;
    TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
    rapport.Imprime("");
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    pages += canevas.PageCount();
  }
  std::remove(pdf.c_str());
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DenseTablePagesPdf)->Unit(benchmark::kMillisecond);

// The process's peak resident memory so far, with the pages it was for.
void ComptePicMemoire(benchmark::State& state, int pages) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pages"] = pages;
  state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The same table over about 1 000 pages: the process's peak memory once they
// are written, which grows with the pages a document keeps until it ends.
void BM_DenseTableThousandPagesPeakMemory(benchmark::State& state) {
  const std::string programme = std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA";
  SetInstallFolder(programme);
  FixeDevise("euros");
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_thousand.pdf";
  int pages = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    Trtf_parseur rtf;
    TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
    rapport.lignes = 45500;
    rapport.Imprime("");
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    pages = canevas.PageCount();
  }
  std::remove(pdf.c_str());
  ComptePicMemoire(state, pages);
}
BENCHMARK(BM_DenseTableThousandPagesPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The canvas alone over 100 or 1 000 pages of a ruled table with a page-count
// footer: its own share of the peak, which should not grow with the pages (run
// each size on its own: the peak is the process's).
void BM_CanvasPagesPeakMemory(benchmark::State& state) {
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_canvas.pdf";
  int pages = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    canevas.SetMargins(10, 10, 10, 15);
    canevas.SetSection(10, 20, 200, 270);
    canevas.Home();
    for (int page = 1; page <= state.range(0); ++page) {
      if (page > 1) canevas.NewPage();
      for (int ligne = 0; ligne < 45; ++ligne) {
        canevas.ClearTabs();
        canevas.SetTab(10, Justify::Left, 60, 1, 15, ligne % 2 ? 10 : 0);
        for (int c = 0; c < 4; ++c) canevas.SetTab(70 + 30 * c, Justify::Right, 30, 1, 15, 0);
        const long valeur = 10000L * (45 * page + ligne);
        canevas.PrintTab("Bien n\xB0 " + std::to_string(45 * page + ligne) + " : r\xE9sidence");
        for (int c = 0; c < 4; ++c) canevas.PrintTab(std::to_string(valeur / (c + 1)) + " \x80");
        canevas.NewLine();
      }
      canevas.BeginFooterArea();
      canevas.PrintHeaderLine("Page " + canevas.PageNumberText() + "/" + canevas.PageCountText(),
                              Justify::Center);
      canevas.EndArea();
    }
    benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    pages = canevas.PageCount();
  }
  std::remove(pdf.c_str());
  ComptePicMemoire(state, pages);
}
BENCHMARK(BM_CanvasPagesPeakMemory)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same pages' content, made once: each text in UTF-8 at its place with its
// font, each line and shaded box; drawn with nothing but cairo calls.
struct TexteBrut {
  std::string utf8;
  std::string famille;
  bool gras, italique;
  double taille, x, ligneDeBase;
  Justify justify;
};
struct TraitBrut {
  bool boite;
  double x, y, x2, y2, epaisseur;
};
struct PageBrute {
  std::vector<TexteBrut> textes;
  std::vector<TraitBrut> traits;
};

std::vector<PageBrute> PagesBrutes() {
  ReportCanvas canevas;
  Trtf_parseur rtf;
  TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  std::vector<PageBrute> pages;
  for (const CanvasPage& p : canevas.Pages()) {
    PageBrute& b = pages.emplace_back();
    for (const CanvasItem& it : p.items) {
      if (it.kind == CanvasItem::Kind::Text)
        b.textes.push_back({Cp1252ToUtf8(ResolvePageCount(it.text, canevas.PageCount())),
                            FontFamilyFor(it.font.face), it.font.bold, it.font.italic,
                            it.font.size * 25.4 / 72.0, it.x, it.baseline, it.justify});
      else if (it.kind != CanvasItem::Kind::Picture)
        b.traits.push_back({it.kind == CanvasItem::Kind::Rectangle, it.x, it.y, it.x2, it.y2,
                            it.penWidth});
    }
  }
  return pages;
}

void BM_BareCairoDenseTablePagesPdf(benchmark::State& state) {
  SetInstallFolder(std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA");
  FixeDevise("euros");
  const std::vector<PageBrute> pagesBrutes = PagesBrutes();
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_dense_cairo.pdf";
  int64_t pages = 0;
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 595.28, 841.89);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / 25.4, 72.0 / 25.4);
    for (const PageBrute& p : pagesBrutes) {
      for (const TraitBrut& t : p.traits) {
        if (t.boite) {
          cairo_rectangle(cr, t.x, t.y, t.x2 - t.x, t.y2 - t.y);
          cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
          cairo_fill(cr);
        } else {
          cairo_set_line_width(cr, t.epaisseur);
          cairo_set_source_rgb(cr, 0, 0, 0);
          cairo_move_to(cr, t.x, t.y);
          cairo_line_to(cr, t.x2, t.y2);
          cairo_stroke(cr);
        }
      }
      cairo_set_source_rgb(cr, 0, 0, 0);
      for (const TexteBrut& t : p.textes) {
        cairo_select_font_face(cr, t.famille.c_str(),
                               t.italique ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               t.gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, t.taille);
        double x = t.x;
        if (t.justify == Justify::Right || t.justify == Justify::Center) {
          cairo_text_extents_t e;
          cairo_text_extents(cr, t.utf8.c_str(), &e);
          x -= t.justify == Justify::Right ? e.x_advance : e.x_advance / 2;
        }
        cairo_move_to(cr, x, t.ligneDeBase);
        cairo_show_text(cr, t.utf8.c_str());
      }
      cairo_show_page(cr);
      ++pages;
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
  }
  std::remove(pdf.c_str());
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareCairoDenseTablePagesPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
