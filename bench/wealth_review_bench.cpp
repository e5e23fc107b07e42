// The whole wealth review of the sample's demo household, every chapter the
// married couple is offered ticked, as the sample's scenario prints it. Each
// step is timed on its own, in ms per run: the producers writing the print
// rows, the report classes laying the pages out (canvas and Word text at
// once), the PDF file, the Word (RTF) file. Beside them: the process's CPU
// per run, pages per CPU second, the peak resident memory, and the store's
// syncs to disk per run (each one a commit a crash must not lose), the
// store's reads from the file system per run (pages its cache did not hold), how
// many times the household's deaths were computed (once per review when
// nothing changes between the chapters that print them), and after a preview
// the size of the record of the Word text its layout keeps.
//
// The review also runs as a scripted run that saves only the PDF makes it:
// the wizard's preview, then the PDF file (layout_ms then holds both); and as
// the sample's scenario makes it: the preview, the PDF file, then the Word
// file, each action with a fresh Word parser (rtf_ms then holds what the Word
// file costs after the preview: its text and its saving).
//
// The same review runs on the demo dossier grown ten and a hundred times
// (its assets and loans repeated, its children up to 40 heirs), to show that
// the cost follows the pages printed, not the records read.
//
// Each run starts without the charts' files an earlier run left in the
// process, as a new process would.
//
// Targets (scripts/bench-targets prints them): the demo review (PDF and Word
// file) at most 0.25 s of CPU (cpu_ms); on its scenario's path (preview, PDF,
// Word) 1.3 times a bare program making the same two files; at x100 records
// under 1.2 times the demo's CPU. The real program's scripted run of the demo (pauses included, which
// this test clock skips) is measured on the process: at most 0.4 s of wall
// time on a quiet machine; "velmora --help" within 3 times a trivial
// program's start.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bare_cairo_pages.h"
#include "bare_word_file.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture.h"
#include "platform/clock.h"
#include "platform/host/scripted_session.h"
#include "reports/current/products/register.h"
#include "reports/current/wealth_review/register.h"
#include "sample_dossier_bench.h"
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_state.h"
#include "simulations/products/register.h"
#include "simulations/wealth_review/dossier_print.h"
#include "simulations/wealth_review/household_duties.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/collect/simulation_list.h"
#include "wizard/wizard_form.h"

// Every sync the process asks of the disk, whoever asks (the store's library
// calls these by name, so the program's own definitions stand in for them).
std::atomic<long> gSynchronisations{0};

extern "C" int fsync(int fd) {
  using F = int (*)(int);
  static const F vraie = reinterpret_cast<F>(dlsym(RTLD_NEXT, "fsync"));
  ++gSynchronisations;
  return vraie(fd);
}

// The store's page reads that its own cache missed, and among them the
// B-tree pages by kind: an interior page only leads to others, and a tree's
// depth grows with what the file holds however well a walk is keyed.
std::atomic<long> gLecturesDisque{0};
std::atomic<long> gLecturesInterieures{0};
std::atomic<long> gLecturesFeuilles{0};

extern "C" ssize_t pread64(int fd, void* buf, size_t n, off_t offset) {
  using F = ssize_t (*)(int, void*, size_t, off_t);
  static const F vraie = reinterpret_cast<F>(dlsym(RTLD_NEXT, "pread64"));
  ++gLecturesDisque;
  const ssize_t lu = vraie(fd, buf, n, offset);
  if (lu >= 512) {
    // A B-tree page's first byte is its kind (the file's first page, which
    // starts with the format's name, is neither).
    switch (static_cast<const unsigned char*>(buf)[0]) {
      case 0x02: case 0x05: ++gLecturesInterieures; break;
      case 0x0a: case 0x0d: ++gLecturesFeuilles; break;
      default: break;
    }
  }
  return lu;
}

extern "C" int fdatasync(int fd) {
  using F = int (*)(int);
  static const F vraie = reinterpret_cast<F>(dlsym(RTLD_NEXT, "fdatasync"));
  ++gSynchronisations;
  return vraie(fd);
}

namespace velmora {
namespace {

constexpr const char* kDossierDemo = "01000001";
constexpr int kHeritiersAuPlus = 40;

// The sample's fixtures with the demo dossier's records of `fichier` repeated
// `fois` times: each copy takes the next free number of its dossier and
// rubric (item `numero`), at most `auPlus` copies of a record when given.
void MultiplieFiche(const std::filesystem::path& dossier, const std::string& fichier,
                    const std::string& code, const std::string& numero, int fois, int auPlus = 0) {
  const std::filesystem::path chemin = dossier / (fichier + ".txt");
  std::ifstream in(chemin);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  in.close();
  // Records: from a "record" line to the next blank, "record" or comment line.
  std::vector<std::vector<std::string>> demo;
  std::map<std::string, int> dernier;  // dossier and rubric -> highest number
  auto valeur = [](const std::string& l, const std::string& nom) -> std::string {
    std::istringstream mots(l);
    std::string n, egal, v;
    if (mots >> n >> egal >> v && n == nom && egal == "=") return v;
    return {};
  };
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (lignes[i] != "record") continue;
    std::vector<std::string> fiche;
    std::string c, rubrique, num;
    for (size_t j = i + 1; j < lignes.size(); ++j) {
      const std::string& l = lignes[j];
      if (l.empty() || l == "record" || l[0] == '#') break;
      fiche.push_back(l);
      if (std::string v = valeur(l, code); !v.empty()) c = v;
      if (std::string v = valeur(l, "RUBRIC"); !v.empty()) rubrique = v;
      if (std::string v = valeur(l, numero); !v.empty()) num = v;
    }
    int& d = dernier[c + "/" + rubrique];
    d = std::max(d, std::atoi(num.c_str()));
    if (c.rfind(kDossierDemo, 0) == 0) demo.push_back(std::move(fiche));
  }
  std::ofstream out(chemin, std::ios::app);
  for (int copie = 1; copie < fois && (auPlus == 0 || copie < auPlus); ++copie)
    for (const std::vector<std::string>& fiche : demo) {
      std::string c, rubrique;
      for (const std::string& l : fiche) {
        if (std::string v = valeur(l, code); !v.empty()) c = v;
        if (std::string v = valeur(l, "RUBRIC"); !v.empty()) rubrique = v;
      }
      const int n = ++dernier[c + "/" + rubrique];
      char numeroTexte[8];
      std::snprintf(numeroTexte, sizeof numeroTexte, "%03d", n % 1000);
      out << "\nrecord\n";
      for (const std::string& l : fiche)
        out << (valeur(l, numero).empty() ? l : "  " + numero + " = " + numeroTexte) << "\n";
    }
}

// The fixtures folder of a run on `fois` times the demo dossier's records.
std::string FixturesMultipliees(const std::filesystem::path& travail, int fois) {
  const std::string sample = std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures";
  if (fois <= 1) return sample;
  const std::filesystem::path dossier = travail / "fixtures";
  std::filesystem::copy(sample, dossier, std::filesystem::copy_options::recursive);
  for (const char* f : {"IMMOBUSA", "IMMORAPP", "LIQUIDIT", "VALMOBIL", "EMPRUNTS", "DETTES"})
    MultiplieFiche(dossier, f, "CODE", "LINE", fois);
  // Beyond 50 heirs the succession is refused: the heirs stop short of it.
  MultiplieFiche(dossier, "ENFANT", "PARENTS", "NUMBER", fois, kHeritiersAuPlus / 2);
  return dossier.string();
}

// The sample's fixtures on an installation of `dossiers` client dossiers:
// the six households copied with new numbers (and their surnames numbered),
// records and all, until the count is reached; the legal tables once.
std::string FixturesInstallation(const std::filesystem::path& travail, int dossiers) {
  const std::string sample = std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures";
  const int copies = dossiers / 6 - 1;
  if (copies <= 0) return sample;
  const std::filesystem::path cible = travail / "fixtures";
  std::filesystem::copy(sample, cible, std::filesystem::copy_options::recursive);
  // The households' numbers (the restructuring simulation's too).
  const std::regex code(R"(\b01(00000[1-6]|100005))");
  const std::regex numero(R"(^(\s*NUMBER = )(00000[1-6]|100005)\b)");
  const std::regex nom(R"(^(\s*SURNAME = (?:\(2\) )?)(\S+))");
  for (const auto& e : std::filesystem::directory_iterator(cible)) {
    std::ifstream in(e.path());
    std::vector<std::string> lignes;
    for (std::string l; std::getline(in, l);) lignes.push_back(l);
    in.close();
    const bool client = e.path().filename() == "CLIENT.txt";
    std::vector<std::vector<std::string>> fiches;
    for (size_t i = 0; i < lignes.size(); ++i) {
      if (lignes[i] != "record") continue;
      std::vector<std::string> fiche;
      bool dunMenage = false;
      for (size_t j = i + 1; j < lignes.size(); ++j) {
        const std::string& l = lignes[j];
        if (l.empty() || l == "record" || l[0] == '#') break;
        fiche.push_back(l);
        dunMenage = dunMenage || std::regex_search(l, client ? numero : code);
      }
      if (dunMenage) fiches.push_back(std::move(fiche));
    }
    if (fiches.empty()) continue;
    std::ofstream out(e.path(), std::ios::app);
    for (int k = 1; k <= copies; ++k) {
      auto renumerote = [k](const std::smatch& m, int groupe) {
        char n[16];
        std::snprintf(n, sizeof n, "%06d", std::stoi(m[groupe].str()) + 10 * k);
        return std::string(n);
      };
      for (const std::vector<std::string>& fiche : fiches) {
        out << "\nrecord\n";
        for (std::string l : fiche) {
          std::smatch m;
          if (client && std::regex_search(l, m, numero)) {
            l = m[1].str() + renumerote(m, 2) + m.suffix().str();
          } else if (client && std::regex_search(l, m, nom)) {
            l = m[1].str() + m[2].str() + std::to_string(k) + m.suffix().str();
          } else if (!client) {
            std::string r;
            auto debut = l.cbegin();
            for (std::sregex_iterator it(l.begin(), l.end(), code), fin; it != fin; ++it) {
              r.append(debut, (*it)[0].first);
              r += "01" + renumerote(*it, 1);
              debut = (*it)[0].second;
            }
            l = r.append(debut, l.cend());
          }
          out << l << "\n";
        }
      }
    }
  }
  return cible.string();
}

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

// The demo household's whole review, run by `state` on the installation the
// fixtures give; `nom` names the last run's files kept for comparison.
// With `liste`, each run starts as a new process would, the store closed
// (its page cache cold), and fills the wizard's list of the dossier's
// stored studies first, as the wizard does when it shows.
// What the review's run writes: the PDF and the Word file from one layout
// made for them; or, as a scripted run that saves only the PDF, the preview
// and then the PDF; or the preview, the PDF, then the Word file.
enum class Sortie { PdfEtWord, ApercuPuisPdf, ApercuPdfPuisWord };

// With `pair`, a bare cairo program makes the same files after each run: it
// draws the review's PDF pages (the items the PDF draws, taken from a first
// run before the runs) and writes its Word file (the text taken from that
// first run, the pictures made into PNG files in place: bare_word_file.h),
// byte for byte the program's: its CPU per run and the review's against it.
void RevueDuMenageDemo(benchmark::State& state, const std::filesystem::path& dossier,
                       const std::string& fixtures, const std::string& nom, bool liste,
                       Sortie sortie = Sortie::PdfEtWord, bool pair = false) {
  // The chapters' pauses run on the test clock; the windows on a scripted
  // host that records nothing.
  ScriptedHostSession hote;
  std::string code = "010000011";
  if (!OuvreDossierEchantillon(state, hote, dossier, fixtures, code)) return;
  RegisterWealthReviewProducers();
  RegisterProductProducers();
  RegisterWealthReviewReports();
  RegisterProductReports();
  // Shown as the menu entry shows it: the partner's boxes follow the
  // household, the print settings are read.
  TForm1 forme;
  forme.FormShow();
  forme.outdslectionner1Click();
  std::string erreur;
  if (!CocheChapitresDuScenario(forme, erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  forme.EcritDrapeauxChapitres();
  const std::string pdf = (dossier / "etude.pdf").string();
  const std::string rtf = (dossier / "etude.doc").string();
  std::vector<PageBrute> pagesBrutes;
  FichierWordBrut wordBrut;
  EncodeurPngBrut png;
  const std::string rtfBrut = (dossier / "etude_cairo.doc").string();
  if (pair) {
    // The pages and the Word file as the runs make them.
    PrepareImpDossier(code);
    if (sortie == Sortie::ApercuPdfPuisWord) {
      forme.Visualise();
      forme.ParseurRtf = std::make_unique<Trtf_parseur>();
      forme.GenereSortie(false);
      pagesBrutes = PagesBrutesDe(forme.PagesSortie());
      forme.ParseurRtf = std::make_unique<Trtf_parseur>();
      forme.GenereSortie(true);
    } else {
      forme.GenereSortie(sortie == Sortie::PdfEtWord);
      pagesBrutes = PagesBrutesDe(forme.PagesSortie());
    }
    if (sortie == Sortie::ApercuPuisPdf || !forme.ParseurRtf->Enregistre(rtf)) {
      state.SkipWithError("the pair compares the PDF and Word files");
      return;
    }
    wordBrut = FichierWordBrutDe(rtf, *forme.ParseurRtf);
  }
  double cpuBrut = 0;
  double lignes = 0, miseEnPage = 0, fichierPdf = 0, fichierRtf = 0, cpu = 0;
  int pages = 0;
  long synchronisations = 0;
  long lecturesDisque = 0, lecturesInterieures = 0, lecturesFeuilles = 0;
  int calculsDroits = 0;
  std::size_t octetsJournal = 0;
  using Horloge = std::chrono::steady_clock;
  auto ms = [](Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  };
  for (auto _ : state) {
    // The rows of the previous run go first, as the wizard clears them; and
    // its charts' files, which a new process would not have.
    forme.NettoieInterfa();
    ForgetDrawnPictures();
    const double cpuAvant = CpuMsProcessus();
    const long syncAvant = gSynchronisations;
    const long lecturesAvant = gLecturesDisque;
    const long interieuresAvant = gLecturesInterieures;
    const long feuillesAvant = gLecturesFeuilles;
    const int droitsAvant = CalculsDroitsMenage();
    auto t = Horloge::now();
    if (liste) {
      HFerme("");
      benchmark::DoNotOptimize(RemplitListeSimulations());
    }
    PrepareImpDossier(code);
    lignes += ms(t);
    t = Horloge::now();
    const bool apercu = sortie != Sortie::PdfEtWord;
    if (apercu) {
      forme.Visualise();
      if (forme.JournalApercu) octetsJournal = forme.JournalApercu->TailleJournal();
      forme.ParseurRtf = std::make_unique<Trtf_parseur>();
    }
    forme.GenereSortie(sortie == Sortie::PdfEtWord);
    miseEnPage += ms(t);
    t = Horloge::now();
    if (!RenderPdf(forme.PagesSortie(), pdf)) {
      state.SkipWithError("the PDF was not written");
      return;
    }
    fichierPdf += ms(t);
    t = Horloge::now();
    if (sortie == Sortie::ApercuPdfPuisWord) {
      forme.ParseurRtf = std::make_unique<Trtf_parseur>();
      forme.GenereSortie(true);
    }
    const bool word = sortie != Sortie::ApercuPuisPdf;
    if (word && (!forme.ParseurRtf || !forme.ParseurRtf->Enregistre(rtf))) {
      state.SkipWithError("the Word file was not written");
      return;
    }
    fichierRtf += ms(t);
    cpu += CpuMsProcessus() - cpuAvant;
    if (pair) {
      const double brutAvant = CpuMsProcessus();
      {
        PdfBrut brut((dossier / "etude_cairo.pdf").string());
        for (const PageBrute& p : pagesBrutes) brut.Dessine(p);
      }
      png.OublieDessins();
      if (!EcritFichierWordBrut(wordBrut, png, rtfBrut))
        state.SkipWithError("the bare program's Word file was not written");
      cpuBrut += CpuMsProcessus() - brutAvant;
    }
    synchronisations += gSynchronisations - syncAvant;
    lecturesDisque += gLecturesDisque - lecturesAvant;
    lecturesInterieures += gLecturesInterieures - interieuresAvant;
    lecturesFeuilles += gLecturesFeuilles - feuillesAvant;
    calculsDroits += CalculsDroitsMenage() - droitsAvant;
    pages = forme.PagesSortie().PageCount();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = lignes / n;
  state.counters["layout_ms"] = miseEnPage / n;
  state.counters["pdf_ms"] = fichierPdf / n;
  state.counters["rtf_ms"] = fichierRtf / n;
  state.counters["pages"] = pages;
  state.counters["cpu_ms"] = cpu / n;
  state.counters["cpu_ms_per_page"] = pages > 0 ? cpu / n / pages : 0;
  if (pair && !MemesOctets(rtf, rtfBrut))
    state.SkipWithError("the bare program's Word file is not the program's");
  if (pair && cpuBrut > 0) {
    state.counters["bare_cairo_cpu_ms"] = cpuBrut / n;
    state.counters["ratio"] = cpu / cpuBrut;
  }
  state.counters["pages_per_cpu_s"] = cpu > 0 ? pages * n / (cpu / 1000) : 0;
  state.counters["syncs"] = static_cast<double>(synchronisations) / n;
  state.counters["disk_reads"] = static_cast<double>(lecturesDisque) / n;
  state.counters["interior_reads"] = static_cast<double>(lecturesInterieures) / n;
  state.counters["leaf_reads"] = static_cast<double>(lecturesFeuilles) / n;
  state.counters["household_duties_runs"] = calculsDroits / n;
  if (sortie != Sortie::PdfEtWord)
    state.counters["word_record_kb"] = static_cast<double>(octetsJournal) / 1024;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_mb"] = usage.ru_maxrss / 1024.0;
  // The last run's files kept for whoever compares the pages before and
  // after a change (the folder must exist).
  if (const char* garde = std::getenv("VELMORA_BENCH_OUTPUT")) {
    const std::filesystem::path vers = std::filesystem::path(garde);
    std::error_code ec;
    std::filesystem::copy_file(pdf, vers / (nom + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (sortie != Sortie::ApercuPuisPdf)
      std::filesystem::copy_file(rtf, vers / (nom + ".doc"),
                               std::filesystem::copy_options::overwrite_existing, ec);
  }
  UseRealClock();
}

void BM_WealthReviewOfTheDemoHousehold(benchmark::State& state) {
  const int fois = static_cast<int>(state.range(0));
  const std::string nom = "wealth_review_x" + std::to_string(fois);
  const std::filesystem::path dossier = DossierDeTravailBench(nom);
  RevueDuMenageDemo(state, dossier, FixturesMultipliees(dossier, fois), nom, false);
  std::filesystem::remove_all(dossier);
}

// The demo's review as its scenario makes it (the preview, the PDF file, then
// the Word file), and a bare cairo program making the same two files, in
// turn in each run. A scripted run's preview only lays the pages out, no
// window drawing them: a bare program, which lays nothing out, has nothing
// to do for it.
void BM_WealthReviewAgainstBareCairo(benchmark::State& state) {
  const std::string nom = "wealth_review_pair";
  const std::filesystem::path dossier = DossierDeTravailBench(nom);
  RevueDuMenageDemo(state, dossier, FixturesMultipliees(dossier, 1), nom, false,
                    Sortie::ApercuPdfPuisWord, true);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_WealthReviewAgainstBareCairo)->Unit(benchmark::kMillisecond)->Iterations(5);

// The demo's review previewed, then saved as a PDF only.
void BM_WealthReviewPreviewThenPdf(benchmark::State& state) {
  const std::string nom = "wealth_review_preview_pdf";
  const std::filesystem::path dossier = DossierDeTravailBench(nom);
  RevueDuMenageDemo(state, dossier, FixturesMultipliees(dossier, 1), nom, false,
                    Sortie::ApercuPuisPdf);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_WealthReviewPreviewThenPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

// The demo's review as its scenario saves it: previewed, saved as a PDF,
// then as a Word file.
void BM_WealthReviewPreviewPdfThenWord(benchmark::State& state) {
  const std::string nom = "wealth_review_preview_pdf_word";
  const std::filesystem::path dossier = DossierDeTravailBench(nom);
  RevueDuMenageDemo(state, dossier, FixturesMultipliees(dossier, 1), nom, false,
                    Sortie::ApercuPdfPuisWord);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_WealthReviewPreviewPdfThenWord)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same review, the wizard's list of the dossier's studies filled first,
// on installations of 6, 1 000 and 10 000 dossiers (the sample's households
// copied): one dossier's review must read the same
// store pages (disk_reads) whatever the installation holds. Building the
// largest store takes minutes; it is made once per run.
void BM_WealthReviewAmongDossiers(benchmark::State& state) {
  const int dossiers = static_cast<int>(state.range(0));
  const std::string nom = "wealth_review_among_" + std::to_string(dossiers);
  const std::filesystem::path dossier = DossierDeTravailBench(nom);
  RevueDuMenageDemo(state, dossier, FixturesInstallation(dossier, dossiers), nom, true);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_WealthReviewAmongDossiers)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(6)
    ->Arg(1000)
    ->Arg(10000);

// The records of the demo dossier: as they are, ten and a hundred times.
BENCHMARK(BM_WealthReviewOfTheDemoHousehold)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100);

}  // namespace
}  // namespace velmora
