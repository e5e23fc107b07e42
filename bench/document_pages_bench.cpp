// Pages per second of a whole report: a divider page, a 60-row table over two
// pages, a chart, headers and footers, laid out and written both as PDF and
// as RTF. Then pages of a dense table, laid out and written as PDF, against a
// bare cairo program drawing the same page content straight into a PDF (the
// least any renderer on cairo could spend).
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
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

ElementBrut ElementDe(const CanvasItem& it, int pageCount) {
  ElementBrut e{};
  switch (it.kind) {
    case CanvasItem::Kind::Text:
      // The page's fonts are neither underlined nor symbol faces.
      if (it.font.underline || IsSymbolFace(it.font.face)) std::abort();
      e.sorte = ElementBrut::Sorte::Texte;
      e.utf8 = Cp1252ToUtf8(ResolvePageCount(it.text, pageCount));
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
  return e;
}

std::vector<PageBrute> PagesBrutes() {
  ReportCanvas canevas;
  Trtf_parseur rtf;
  TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  std::vector<PageBrute> pages;
  for (const CanvasPage& p : canevas.Pages()) {
    PageBrute& b = pages.emplace_back();
    for (const CanvasItem& it : p.items) b.push_back(ElementDe(it, canevas.PageCount()));
  }
  return pages;
}

// A PDF drawn with nothing but cairo calls, a font or a colour set only when
// it changes.
class PdfBrut {
 public:
  explicit PdfBrut(const std::string& pdf) {
    surface_ = cairo_pdf_surface_create(pdf.c_str(), 595.28, 841.89);
    cr_ = cairo_create(surface_);
    cairo_scale(cr_, 72.0 / 25.4, 72.0 / 25.4);
    // Unhinted metrics, as the program measures and draws.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
  }
  ~PdfBrut() {
    cairo_destroy(cr_);
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }

  void Dessine(const ElementBrut& e) {
    switch (e.sorte) {
      case ElementBrut::Sorte::Boite:
        Couleur(e.couleur);
        cairo_rectangle(cr_, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
        cairo_fill(cr_);
        break;
      case ElementBrut::Sorte::Trait:
        Couleur(e.couleur);
        cairo_set_line_width(cr_, e.epaisseur);
        cairo_move_to(cr_, e.x, e.y);
        cairo_line_to(cr_, e.x2, e.y2);
        cairo_stroke(cr_);
        break;
      case ElementBrut::Sorte::Texte: {
        if (!police_ || police_->taille != e.taille || police_->gras != e.gras ||
            police_->italique != e.italique || police_->famille != e.famille) {
          cairo_select_font_face(cr_, e.famille.c_str(),
                                 e.italique ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                 e.gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
          cairo_set_font_size(cr_, e.taille);
          police_ = Police{e.famille, e.gras, e.italique, e.taille};
        }
        Couleur(e.couleur);
        double x = e.x;
        if (e.justify == Justify::Right || e.justify == Justify::Center) {
          cairo_text_extents_t t;
          cairo_text_extents(cr_, e.utf8.c_str(), &t);
          x -= e.justify == Justify::Right ? t.x_advance : t.x_advance / 2;
        }
        cairo_move_to(cr_, x, e.y);
        cairo_show_text(cr_, e.utf8.c_str());
        break;
      }
    }
  }
  void FinPage() {
    cairo_show_page(cr_);
    police_.reset();
    couleur_ = -1;
  }

 private:
  void Couleur(uint32_t c) {
    if (couleur_ == c) return;
    couleur_ = c;
    cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
  }
  struct Police {
    std::string famille;
    bool gras, italique;
    double taille;
  };
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::optional<Police> police_;
  int64_t couleur_ = -1;
};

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
    PdfBrut sortie(pdf);
    for (const PageBrute& p : pagesBrutes) {
      for (const ElementBrut& e : p) sortie.Dessine(e);
      sortie.FinPage();
      ++pages;
    }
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

// The thread's CPU time so far, seconds.
double TempsCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The dense pages laid out and written as PDF, and the bare cairo program
// drawing the same pages, one after the other in each iteration: the CPU
// time of each side over the same moments of a shared machine, as pages per
// CPU second and their ratio.
void BM_DenseTablePagesAgainstBareCairo(benchmark::State& state) {
  SetInstallFolder(std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA");
  FixeDevise("euros");
  const std::vector<PageBrute> pagesBrutes = PagesBrutes();
  const std::string dossier = std::filesystem::temp_directory_path().string();
  const std::string pdf = dossier + "/velmora_bench_dense_pair.pdf";
  const std::string pdfBrut = dossier + "/velmora_bench_dense_pair_cairo.pdf";
  double cpuProgramme = 0, cpuBrut = 0;
  int64_t pagesProgramme = 0, pagesBrut = 0;
  for (auto _ : state) {
    double debut = TempsCpu();
    {
      ReportCanvas canevas;
      Trtf_parseur rtf(false);  // a PDF print makes no Word text
      TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
      rapport.Imprime("");
      benchmark::DoNotOptimize(RenderPdf(canevas, pdf));
      pagesProgramme += canevas.PageCount();
    }
    cpuProgramme += TempsCpu() - debut;
    debut = TempsCpu();
    {
      PdfBrut sortie(pdfBrut);
      for (const PageBrute& p : pagesBrutes) {
        for (const ElementBrut& e : p) sortie.Dessine(e);
        sortie.FinPage();
        ++pagesBrut;
      }
    }
    cpuBrut += TempsCpu() - debut;
  }
  std::remove(pdf.c_str());
  std::remove(pdfBrut.c_str());
  if (cpuProgramme <= 0 || cpuBrut <= 0) {
    state.SkipWithError("no CPU time measured");
    return;
  }
  state.counters["velmora pages/s"] = static_cast<double>(pagesProgramme) / cpuProgramme;
  state.counters["bare cairo pages/s"] = static_cast<double>(pagesBrut) / cpuBrut;
  // CPU per page, against the bare program's.
  state.counters["ratio"] = (cpuProgramme / static_cast<double>(pagesProgramme)) /
                            (cpuBrut / static_cast<double>(pagesBrut));
}
BENCHMARK(BM_DenseTablePagesAgainstBareCairo)->Unit(benchmark::kMillisecond)->Iterations(30);

// The peak resident memory of a child process doing `travail`, MiB; -1 when
// it failed. Each side runs in a process of its own, forked from the same
// parent, so that neither counts what the other kept.
double PicMemoireEnfant(const std::function<bool()>& travail) {
  const pid_t pid = fork();
  if (pid == 0) _exit(travail() ? 0 : 1);
  int statut = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &statut, 0, &usage) != pid || !WIFEXITED(statut) ||
      WEXITSTATUS(statut) != 0)
    return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The 1 000-page dense table laid out and written as a PDF, against a bare
// cairo program drawing the same pages read one at a time from a file: the
// peak memory of each, and their ratio.
void BM_ThousandPagesPeakMemoryAgainstBareCairo(benchmark::State& state) {
  SetInstallFolder(std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA");
  FixeDevise("euros");
  const std::string dossier = std::filesystem::temp_directory_path().string();
  const std::string pdf = dossier + "/velmora_bench_peak.pdf";
  const std::string pdfBrut = dossier + "/velmora_bench_peak_cairo.pdf";
  const std::string elements = dossier + "/velmora_bench_peak_items.txt";
  constexpr int kLignes = 45500;
  auto metEnPage = [&](ReportCanvas& canevas, Trtf_parseur& rtf) {
    TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
    rapport.lignes = kLignes;
    rapport.Imprime("");
  };
  // The pages' content once, one element a line, for the bare program.
  const double prepare = PicMemoireEnfant([&] {
    ReportCanvas canevas;
    Trtf_parseur rtf(false);
    metEnPage(canevas, rtf);
    std::ofstream out(elements, std::ios::binary);
    CanvasPage lue;
    for (int n = 1; n <= canevas.PageCount(); ++n) {
      const CanvasPage* p = canevas.PageForDrawing(n, &lue);
      if (!p) return false;
      for (const CanvasItem& it : p->items) {
        const ElementBrut e = ElementDe(it, canevas.PageCount());
        out << static_cast<int>(e.sorte) << '\t' << e.x << '\t' << e.y << '\t' << e.x2 << '\t'
            << e.y2 << '\t' << e.epaisseur << '\t' << e.couleur << '\t' << e.gras << '\t'
            << e.italique << '\t' << e.taille << '\t' << static_cast<int>(e.justify) << '\t'
            << e.famille << '\t' << e.utf8 << '\n';
      }
      out << "P\n";
    }
    return static_cast<bool>(out);
  });
  double programme = -1, brut = -1;
  for (auto _ : state) {
    programme = PicMemoireEnfant([&] {
      ReportCanvas canevas;
      Trtf_parseur rtf(false);  // a PDF print makes no Word text
      metEnPage(canevas, rtf);
      return RenderPdf(canevas, pdf);
    });
    brut = PicMemoireEnfant([&] {
      std::ifstream in(elements, std::ios::binary);
      PdfBrut sortie(pdfBrut);
      std::string ligne;
      while (std::getline(in, ligne)) {
        if (ligne == "P") {
          sortie.FinPage();
          continue;
        }
        std::istringstream champs(ligne);
        ElementBrut e{};
        int sorte = 0, justify = 0;
        champs >> sorte >> e.x >> e.y >> e.x2 >> e.y2 >> e.epaisseur >> e.couleur >> e.gras >>
            e.italique >> e.taille >> justify;
        champs.ignore(1);
        std::getline(champs, e.famille, '\t');
        std::getline(champs, e.utf8);
        e.sorte = static_cast<ElementBrut::Sorte>(sorte);
        e.justify = static_cast<Justify>(justify);
        sortie.Dessine(e);
      }
      return true;
    });
  }
  for (const std::string& f : {pdf, pdfBrut, elements}) std::remove(f.c_str());
  if (prepare < 0 || programme < 0 || brut < 0) {
    state.SkipWithError("a child process failed");
    return;
  }
  state.counters["velmora MiB"] = programme;
  state.counters["bare cairo MiB"] = brut;
  state.counters["ratio"] = programme / brut;
}
BENCHMARK(BM_ThousandPagesPeakMemoryAgainstBareCairo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora
