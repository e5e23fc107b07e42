// Pages per second of a whole report: a divider page, a 60-row table over two
// pages, a chart, headers and footers, laid out and written both as PDF and
// as RTF. Then pages of a dense table, laid out and written as PDF, against a
// bare cairo program drawing the same page content straight into a PDF (the
// least any renderer on cairo could spend).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/document/style/sample_report.h"
#include "bare_cairo_pages.h"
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


// The dense pages as the program's PDF draws them.
std::vector<PageBrute> PagesBrutes() {
  ReportCanvas canevas;
  Trtf_parseur rtf(false);
  TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  return PagesBrutesDe(canevas);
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
      std::stable_partition(p.elements.begin(), p.elements.end(), [](const ElementBrut& e) {
        return e.sorte != ElementBrut::Sorte::Texte;
      });
  const std::string pdf =
      std::filesystem::temp_directory_path().string() + "/velmora_bench_dense_cairo.pdf";
  int64_t pages = 0;
  for (auto _ : state) {
    PdfBrut sortie(pdf);
    for (const PageBrute& p : pagesBrutes) sortie.Dessine(p);
    pages += static_cast<int64_t>(pagesBrutes.size());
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
// CPU second and their ratio; and the bytes of page content the two PDF
// files write (content_ratio).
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
      for (const PageBrute& p : pagesBrutes) sortie.Dessine(p);
      pagesBrut += static_cast<int64_t>(pagesBrutes.size());
    }
    cpuBrut += TempsCpu() - debut;
  }
  const long contenu = OctetsDuContenu(pdf), contenuBrut = OctetsDuContenu(pdfBrut);
  if (contenu > 0 && contenuBrut > 0)
    state.counters["content_ratio"] = static_cast<double>(contenu) / static_cast<double>(contenuBrut);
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

// The 1 000-page dense table laid out and written as a PDF, against a bare
// cairo program drawing the same pages read one at a time from a file: the
// peak memory of each, and their ratio. Each side runs alone in a process of
// its own (a child forked from the benchmark would count the heap it
// inherits): the program's side is this program started again, the variable
// VELMORA_PEAK_SIDE naming the side and VELMORA_PEAK_FOLDER the folder of the
// files they share, where each side leaves its peak resident memory in kB;
// the bare side is a small program of its own (bare_cairo_thousand_pages.cpp)
// that links nothing but cairo.
constexpr int kLignesMillePages = 45500;

// The process's peak resident memory since it started its program, kB; -1
// when unknown. Unlike the rusage figure, the image a process ran before
// its exec is not counted.
long PicDepuisLancement() {
  std::ifstream in("/proc/self/status");
  for (std::string ligne; std::getline(in, ligne);)
    if (ligne.rfind("VmHWM:", 0) == 0) return std::atol(ligne.c_str() + 6);
  return -1;
}

std::string FichierCote(const std::string& dossier, const std::string& nom) {
  return dossier + "/" + nom;
}

void MetEnPageMillePages(ReportCanvas& canevas, Trtf_parseur& rtf) {
  TableauDense rapport("IMPBILAN", "K", "010000013", nullptr, nullptr, &rtf, &canevas);
  rapport.lignes = kLignesMillePages;
  rapport.Imprime("");
}

// One side's work: "prepare" writes the pages' content for the bare program,
// one element a line; "velmora" prints the pages.
bool TravailDuCote(const std::string& cote, const std::string& dossier) {
  SetInstallFolder(std::string(VELMORA_SOURCE_DIR) + "/sample/VELMORA");
  FixeDevise("euros");
  const std::string elements = FichierCote(dossier, "items.txt");
  if (cote == "prepare") {
    ReportCanvas canevas;
    Trtf_parseur rtf(false);
    MetEnPageMillePages(canevas, rtf);
    std::ofstream out(elements, std::ios::binary);
    out.precision(17);
    CanvasPage lue;
    for (int n = 1; n <= canevas.PageCount(); ++n) {
      const CanvasPage* p = canevas.PageForDrawing(n, &lue);
      if (!p) return false;
      out << "P " << p->Width() << ' ' << p->Height() << '\n';
      for (const CanvasItem* it : PdfPageItems(*p, canevas.PageCount())) {
        const ElementBrut e = ElementDe(*it, canevas.PageCount());
        // Texts, lines and filled boxes only on these pages.
        if (e.sorte == ElementBrut::Sorte::Image || e.souligne || e.cadre || e.style != 0 ||
            e.cadrage == ElementBrut::Cadrage::Bloc)
          return false;
        out << static_cast<int>(e.sorte) << '\t' << e.x << '\t' << e.y << '\t' << e.x2 << '\t'
            << e.y2 << '\t' << e.epaisseur << '\t' << e.couleur << '\t' << e.couleurTrait << '\t'
            << e.remplie << '\t' << e.gras << '\t' << e.italique << '\t' << e.taille << '\t'
            << static_cast<int>(e.cadrage) << '\t' << e.famille << '\t' << e.utf8 << '\n';
      }
    }
    return static_cast<bool>(out);
  }
  if (cote == "velmora") {
    ReportCanvas canevas;
    Trtf_parseur rtf(false);  // a PDF print makes no Word text
    MetEnPageMillePages(canevas, rtf);
    return RenderPdf(canevas, FichierCote(dossier, "velmora.pdf"));
  }
  return false;
}

// In a process started as one side: the side's work, its peak left in its
// file, and the process ends with the work's outcome.
const bool kCoteSeul = [] {
  const char* cote = std::getenv("VELMORA_PEAK_SIDE");
  const char* dossier = std::getenv("VELMORA_PEAK_FOLDER");
  if (cote && dossier)
    benchmark::RegisterBenchmark("velmora_peak_side", [cote, dossier](benchmark::State& state) {
      bool ok = true;
      for (auto _ : state) ok = TravailDuCote(cote, dossier);
      std::ofstream(FichierCote(dossier, std::string(cote) + ".peak")) << PicDepuisLancement();
      std::fflush(nullptr);
      std::_Exit(ok ? 0 : 1);
    })->Iterations(1);
  return cote != nullptr;
}();

// The peak memory of one side run alone, MiB; -1 when it failed.
double PicMemoireSeul(const std::string& cote, const std::string& dossier) {
  const std::string pic = FichierCote(dossier, cote + ".peak");
  std::vector<std::string> env;
  for (char** v = environ; *v; ++v)
    if (std::strncmp(*v, "VELMORA_PEAK_", 13) != 0) env.emplace_back(*v);
  env.push_back("VELMORA_PEAK_SIDE=" + cote);
  env.push_back("VELMORA_PEAK_FOLDER=" + dossier);
  std::vector<char*> envp;
  for (std::string& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string programme = "/proc/self/exe", filtre = "--benchmark_filter=^velmora_peak_side/";
  std::string elements = FichierCote(dossier, "items.txt"), pdf = FichierCote(dossier, "cairo.pdf"),
              picBrut = pic;
  std::vector<char*> argv = {programme.data(), filtre.data(), nullptr};
  if (cote == "cairo") {
    programme = VELMORA_BARE_CAIRO_PAGES;
    argv = {programme.data(), elements.data(), pdf.data(), picBrut.data(), nullptr};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int erreur =
      posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  int statut = 0;
  if (erreur != 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) ||
      WEXITSTATUS(statut) != 0)
    return -1;
  long kb = -1;
  std::ifstream(pic) >> kb;
  return kb > 0 ? static_cast<double>(kb) / 1024.0 : -1;
}

void BM_ThousandPagesPeakMemoryAgainstBareCairo(benchmark::State& state) {
  const std::string dossier = (std::filesystem::temp_directory_path() /
                               ("velmora_bench_peak_" + std::to_string(getpid())))
                                  .string();
  std::filesystem::create_directories(dossier);
  const double prepare = PicMemoireSeul("prepare", dossier);
  double programme = -1, brut = -1;
  for (auto _ : state) {
    programme = PicMemoireSeul("velmora", dossier);
    brut = PicMemoireSeul("cairo", dossier);
  }
  std::filesystem::remove_all(dossier);
  if (prepare < 0 || programme < 0 || brut < 0) {
    state.SkipWithError("a side's process failed");
    return;
  }
  state.counters["velmora MiB"] = programme;
  state.counters["bare cairo MiB"] = brut;
  state.counters["ratio"] = programme / brut;
}
BENCHMARK(BM_ThousandPagesPeakMemoryAgainstBareCairo)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace velmora
