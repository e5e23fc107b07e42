// Pages per second of a whole report: a divider page, a 60-row table over two
// pages, a chart, headers and footers, laid out and written both as PDF and
// as RTF. Then pages of a dense table, laid out and written as PDF, against a
// bare cairo program drawing the same page content straight into a PDF (the
// least any renderer on cairo could spend).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The dense pages laid out, and written as PDF when `ecrit`; with the Word
// text only when `texteWord`, as for a Word file (a PDF or a print makes none).
void PagesDenses(benchmark::State& state, bool ecrit, bool texteWord = false) {
  const std::string programme = std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA";
  SetInstallFolder(programme);
  FixeDevise("euros");
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_dense.pdf";
  int64_t pages = 0;
  for (auto _ : state) {
    ReportCanvas canevas;
    Trtf_parseur rtf(texteWord);
    TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
    rapport.Imprime("");
    if (ecrit) benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
    pages += canevas.PageCount();
  }
  std::remove(pdf.c_str());
  state.counters["pages/s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsRate);
}

void BM_DenseTablePagesPdf(benchmark::State& state) { PagesDenses(state, true); }
BENCHMARK(BM_DenseTablePagesPdf)->Unit(benchmark::kMillisecond);

// The process's peak resident memory so far, with the pages it was for.
void ComptePicMemoire(benchmark::State& state, int pages) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["pages"] = pages;
  state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The same pages laid out only: the layout's share of the above.
void BM_DenseTableLayoutOnly(benchmark::State& state) { PagesDenses(state, false); }
BENCHMARK(BM_DenseTableLayoutOnly)->Unit(benchmark::kMillisecond);

// The same layout writing the Word text too: what a Word file's layout costs.
void BM_DenseTableLayoutWithWordText(benchmark::State& state) { PagesDenses(state, false, true); }
BENCHMARK(BM_DenseTableLayoutWithWordText)->Unit(benchmark::kMillisecond);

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
    Trtf_parseur rtf(false);  // a PDF print makes no Word text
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


// The same pages' content, made once and in the pages' order: each text in
// UTF-8 at its place with its font and colour, each line with its pen, each
// filled box with its colour; drawn with nothing but cairo calls, a font or a
// colour set only when it changes (the least any renderer on cairo could
// spend on these pages).
struct ElementBrut {
  enum class Sorte { Texte, Trait, Boite } sorte;
  std::string utf8;
  std::string famille;
  bool gras = false, italique = false;
  double taille = 0;
  Justify justify = Justify::Left;
  double x = 0, y = 0, x2 = 0, y2 = 0, epaisseur = 0;
  uint32_t couleur = 0;
};
using PageBrute = std::vector<ElementBrut>;

std::vector<PageBrute> PagesBrutes() {
  ReportCanvas canevas;
  Trtf_parseur rtf;
  TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  std::vector<PageBrute> pages;
  for (const CanvasPage& p : canevas.Pages()) {
    PageBrute& b = pages.emplace_back();
    for (const CanvasItem& it : p.items) {
      ElementBrut e{};
      switch (it.kind) {
        case CanvasItem::Kind::Text:
          // The page's fonts are neither underlined nor symbol faces.
          if (it.font.underline || IsSymbolFace(it.font.face)) std::abort();
          e.sorte = ElementBrut::Sorte::Texte;
          e.utf8 = Cp1252ToUtf8(ResolvePageCount(it.text, canevas.PageCount()));
          e.famille = FontFamilyFor(it.font.face);
          e.gras = it.font.bold;
          e.italique = it.font.italic;
          e.taille = it.font.size * 25.4 / 72.0;
          e.justify = it.justify;
          e.x = it.x;
          e.y = it.baseline;
          e.couleur = it.font.colour;
          break;
        case CanvasItem::Kind::Line:
          if (it.penStyle != 0) std::abort();  // solid pens only here
          e.sorte = ElementBrut::Sorte::Trait;
          e.x = it.x, e.y = it.y, e.x2 = it.x2, e.y2 = it.y2;
          e.epaisseur = it.penWidth > 0 ? it.penWidth : 0.1;
          e.couleur = it.penColour;
          break;
        case CanvasItem::Kind::Rectangle:
          if (it.stroke || !it.fill) std::abort();  // filled, unstroked boxes only
          e.sorte = ElementBrut::Sorte::Boite;
          e.x = it.x, e.y = it.y, e.x2 = it.x2, e.y2 = it.y2;
          e.couleur = it.fillColour;
          break;
        case CanvasItem::Kind::Picture:
          std::abort();  // no picture on these pages
      }
      b.push_back(std::move(e));
    }
  }
  return pages;
}

void BM_BareCairoDenseTablePagesPdf(benchmark::State& state) {
  SetInstallFolder(std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA");
  FixeDevise("euros");
  std::vector<PageBrute> pagesBrutes = PagesBrutes();
  // Second form: the boxes and lines of a page before its texts, as a
  // renderer free to reorder would draw them (fewer switches between shapes
  // and text; a descender running into the next row's box stays visible).
  if (state.range(0) == 1)
    for (PageBrute& p : pagesBrutes)
      std::stable_partition(p.begin(), p.end(), [](const ElementBrut& e) {
        return e.sorte != ElementBrut::Sorte::Texte;
      });
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_dense_cairo.pdf";
  int64_t pages = 0;
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 595.28, 841.89);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, 72.0 / 25.4, 72.0 / 25.4);
    // Unhinted metrics, as the program measures and draws.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    for (const PageBrute& p : pagesBrutes) {
      const ElementBrut* police = nullptr;
      int64_t couleur = -1;
      auto fixeCouleur = [&](uint32_t c) {
        if (couleur == c) return;
        couleur = c;
        cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                             ((c >> 16) & 0xFF) / 255.0);
      };
      for (const ElementBrut& e : p) {
        switch (e.sorte) {
          case ElementBrut::Sorte::Boite:
            fixeCouleur(e.couleur);
            cairo_rectangle(cr, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
            cairo_fill(cr);
            break;
          case ElementBrut::Sorte::Trait:
            fixeCouleur(e.couleur);
            cairo_set_line_width(cr, e.epaisseur);
            cairo_move_to(cr, e.x, e.y);
            cairo_line_to(cr, e.x2, e.y2);
            cairo_stroke(cr);
            break;
          case ElementBrut::Sorte::Texte: {
            if (!police || police->taille != e.taille || police->gras != e.gras ||
                police->italique != e.italique || police->famille != e.famille) {
              cairo_select_font_face(
                  cr, e.famille.c_str(),
                  e.italique ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                  e.gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
              cairo_set_font_size(cr, e.taille);
              police = &e;
            }
            fixeCouleur(e.couleur);
            double x = e.x;
            if (e.justify == Justify::Right || e.justify == Justify::Center) {
              cairo_text_extents_t t;
              cairo_text_extents(cr, e.utf8.c_str(), &t);
              x -= e.justify == Justify::Right ? t.x_advance : t.x_advance / 2;
            }
            cairo_move_to(cr, x, e.y);
            cairo_show_text(cr, e.utf8.c_str());
            break;
          }
        }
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
BENCHMARK(BM_BareCairoDenseTablePagesPdf)
    ->ArgName("shapes_first")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
