// GARNIER's change-of-legal-form studies printed as the sample's scenario
// prints them, each print in a wizard of its own: the five studies in the
// current layout, the four transformations in the older layout, then the
// dismemberment alone in that layout. Each print shows the wizard and has
// its studies' rows written (rows_ms), lays the preview out (preview_ms),
// saves the PDF file from the preview's pages (pdf_ms) and the Word file,
// its text made from the preview's record of it (rtf_ms): ms per run over
// the three prints.
// Beside them the process's CPU per run (cpu_ms) and the PDF pages of the
// three prints (pages, and the items processed).
//
// In each run, after the prints, a bare cairo program makes the same files:
// it draws the same pages (the items the prints' PDF files draw, pictures
// included, taken from a first print before the runs) into three PDF files,
// and writes the three Word files, their text taken from that first print
// and their pictures made into PNG files in place (bare_word_file.h), byte
// for byte the program's. Its CPU per run (bare_cairo_cpu_ms), the prints'
// CPU against it (ratio), and the bytes of the page content the program's
// PDF files write against the bare program's (content_ratio).
//
// Each run starts without the charts' files an earlier run left in the
// process, as a new process would. The studies are dated by the real clock,
// as the scenario's run dates them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bare_cairo_pages.h"
#include "bare_word_file.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/text/conversions.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture.h"
#include "reports/current/business/register.h"
#include "reports/current/legal_form/register.h"
#include "reports/older/business/register.h"
#include "reports/older/cover_savings/register.h"
#include "reports/older/legal_form/register.h"
#include "sample_dossier_bench.h"
#include "simulations/business/register.h"
#include "simulations/products/household_tax.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// One print of the scenario: the layout, the studies ticked by their titles
// in the wizard's list, the files' name.
struct Impression {
  bool anciennes;
  std::vector<const char*> etudes;
  const char* fichier;
};

const std::vector<Impression>& ImpressionsDuScenario() {
  static const std::vector<Impression> impressions = {
      {false,
       {"Vente du cabinet à la SELARL", "Apport du cabinet à la SELARL",
        "Quincaillerie Garnier apportée à la SARL", "Parts SCI familiale",
        "Quincaillerie Garnier vendue à la SARL"},
       "transformation"},
      {true,
       {"Vente du cabinet à la SELARL", "Apport du cabinet à la SELARL",
        "Quincaillerie Garnier apportée à la SARL", "Quincaillerie Garnier vendue à la SARL"},
       "transformation_ancienne"},
      {true, {"Parts SCI familiale"}, "demembrement_ancien"},
  };
  return impressions;
}

struct Temps {
  double lignes = 0, apercu = 0, pdf = 0, rtf = 0;
};

// One print, in a wizard shown for the open dossier as the menu shows it.
// False (the run skipped) when a study is missing or a file not written.
// With `capture`, the pages its PDF draws are kept there, and its Word file
// for the bare program in `captureWord`.
bool Imprime(benchmark::State& state, const Impression& imp, const std::filesystem::path& dossier,
             Temps& temps, int& pages, std::vector<PageBrute>* capture = nullptr,
             FichierWordBrut* captureWord = nullptr) {
  using Horloge = std::chrono::steady_clock;
  auto ms = [](Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
  };
  auto t = Horloge::now();
  HSecurite(ModeSecuriteHFImpression);
  AssistantImpressionOuvert = 1;
  TForm1 forme;
  FormeImpression = &forme;
  forme.FormShow();
  if (NouvellesImpressions == imp.anciennes) {
    forme["chkAnciennesImp"].checked = imp.anciennes;
    forme.chkAnciennesImpClick();
  }
  int cochees = 0;
  for (CheckListItem& item : forme["CheckListsim"].items)
    for (const char* titre : imp.etudes)
      if (SupprimeBlancs(item.text, 3) == titre) {
        item.checked = true;
        ++cochees;
      }
  bool ok = cochees == static_cast<int>(imp.etudes.size());
  if (!ok) state.SkipWithError("a study of the scenario is not in the wizard's list");
  if (ok) {
    // "Prepare the editions": the rows, then the preview.
    forme.NettoieInterfa();
    forme.PrepareChapitres(1);
    temps.lignes += ms(t);
    t = Horloge::now();
    forme.Visualise();
    temps.apercu += ms(t);
    // The PDF file, then the Word file, each from a fresh Word parser as
    // each of the wizard's actions starts.
    t = Horloge::now();
    forme.ParseurRtf = std::make_unique<Trtf_parseur>();
    forme.PrepareChapitres(2);
    forme.GenereSortie();
    ok = RenderPdf(forme.PagesSortie(), (dossier / (std::string(imp.fichier) + ".pdf")).string());
    pages += forme.PagesSortie().PageCount();
    if (capture) *capture = PagesBrutesDe(forme.PagesSortie());
    temps.pdf += ms(t);
    if (!ok) state.SkipWithError("the PDF was not written");
  }
  if (ok) {
    t = Horloge::now();
    forme.ParseurRtf = std::make_unique<Trtf_parseur>();
    forme.PrepareChapitres(2);
    forme.GenereSortie(true);
    const std::string doc = (dossier / (std::string(imp.fichier) + ".doc")).string();
    ok = forme.ParseurRtf->Enregistre(doc);
    temps.rtf += ms(t);
    if (ok && captureWord) *captureWord = FichierWordBrutDe(doc, *forme.ParseurRtf);
    if (!ok) state.SkipWithError("the Word file was not written");
  }
  forme.NettoieInterfa();
  FormeImpression = nullptr;
  AssistantImpressionOuvert = 0;
  HSecurite(ModeSecuriteHF);
  return ok;
}

void BM_LegalFormPrint(benchmark::State& state) {
  const std::filesystem::path dossier = DossierDeTravailBench("legal_form_print");
  const std::filesystem::path avant = InstalleEchantillon(dossier);
  // The program's start-up values (the tax rules among them).
  InitialiseValeursDemarrage();
  ScriptedHostSession hote;
  std::string code = "010000051";
  if (!OuvreDossierEchantillon(state, hote, dossier,
                               std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures", code,
                               false)) {
    std::filesystem::current_path(avant);
    std::filesystem::remove_all(dossier);
    return;
  }
  RegisterWealthReviewProducers();
  RegisterBusinessProducers();
  RegisterBusinessReports();
  RegisterLegalFormReports();
  RegisterOlderBusinessReports();
  RegisterOlderLegalFormReports();
  RegisterCoverSavingsReports();
  InstalleImpotFoyer(&ImpotFoyerMoteurImpot());
  const bool nouvelles = NouvellesImpressions;
  // The pages and Word files of each print, for the bare program.
  std::vector<std::vector<PageBrute>> pagesBrutes(ImpressionsDuScenario().size());
  std::vector<FichierWordBrut> wordBruts(ImpressionsDuScenario().size());
  {
    Temps ignore;
    int p = 0;
    for (size_t i = 0; i < pagesBrutes.size(); ++i)
      if (!Imprime(state, ImpressionsDuScenario()[i], dossier, ignore, p, &pagesBrutes[i],
                   &wordBruts[i]))
        break;
  }
  auto fichierBrut = [&](const Impression& imp, const char* extension = ".pdf") {
    return (dossier / (std::string(imp.fichier) + "_cairo" + extension)).string();
  };
  Temps temps;
  EncodeurPngBrut png;
  double cpu = 0, cpuBrut = 0;
  int pages = 0;
  int64_t totalPages = 0;
  for (auto _ : state) {
    ForgetDrawnPictures();
    double avant = CpuMsProcessus();
    pages = 0;
    for (const Impression& imp : ImpressionsDuScenario())
      if (!Imprime(state, imp, dossier, temps, pages)) break;
    cpu += CpuMsProcessus() - avant;
    totalPages += pages;
    avant = CpuMsProcessus();
    png.OublieDessins();
    for (size_t i = 0; i < pagesBrutes.size(); ++i) {
      {
        PdfBrut sortie(fichierBrut(ImpressionsDuScenario()[i]));
        for (const PageBrute& p : pagesBrutes[i]) sortie.Dessine(p);
      }
      if (!EcritFichierWordBrut(wordBruts[i], png, fichierBrut(ImpressionsDuScenario()[i], ".doc")))
        state.SkipWithError("the bare program's Word file was not written");
    }
    cpuBrut += CpuMsProcessus() - avant;
  }
  for (const Impression& imp : ImpressionsDuScenario())
    if (!MemesOctets((dossier / (std::string(imp.fichier) + ".doc")).string(),
                     fichierBrut(imp, ".doc")))
      state.SkipWithError("the bare program's Word file is not the program's");
  long contenu = 0, contenuBrut = 0;
  for (const Impression& imp : ImpressionsDuScenario()) {
    const long c = OctetsDuContenu((dossier / (std::string(imp.fichier) + ".pdf")).string());
    const long b = OctetsDuContenu(fichierBrut(imp));
    contenu = c < 0 || contenu < 0 ? -1 : contenu + c;
    contenuBrut = b < 0 || contenuBrut < 0 ? -1 : contenuBrut + b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_cairo_cpu_ms"] = cpuBrut / n;
  if (cpuBrut > 0) state.counters["ratio"] = cpu / cpuBrut;
  if (contenu > 0 && contenuBrut > 0) {
    state.counters["content_kb"] = static_cast<double>(contenu) / 1024;
    state.counters["bare_cairo_content_kb"] = static_cast<double>(contenuBrut) / 1024;
    state.counters["content_ratio"] = static_cast<double>(contenu) / static_cast<double>(contenuBrut);
  }
  state.counters["rows_ms"] = temps.lignes / n;
  state.counters["preview_ms"] = temps.apercu / n;
  state.counters["pdf_ms"] = temps.pdf / n;
  state.counters["rtf_ms"] = temps.rtf / n;
  state.counters["cpu_ms"] = cpu / n;
  state.counters["pages"] = pages;
  state.SetItemsProcessed(totalPages);
  NouvellesImpressions = nouvelles;
  // The last run's files kept for whoever compares the pages before and
  // after a change, the bare program's beside them (the folder must exist).
  if (const char* garde = std::getenv("VELMORA_BENCH_OUTPUT"))
    for (const Impression& imp : ImpressionsDuScenario())
      for (const char* extension : {".pdf", ".doc", "_cairo.pdf", "_cairo.doc"}) {
        std::error_code ec;
        std::filesystem::copy_file(dossier / (std::string(imp.fichier) + extension),
                                   std::filesystem::path(garde) / (std::string(imp.fichier) + extension),
                                   std::filesystem::copy_options::overwrite_existing, ec);
      }
  UseRealClock();
  LibereValeursDemarrage();
  std::filesystem::current_path(avant);
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_LegalFormPrint)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace velmora
