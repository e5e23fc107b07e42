// The demo household's wealth review on an installation of the OkapiWealthCo
// edition: the adviser chooses the household's restructuring simulation in
// the chapter choice, and the study compares it with the dossier in the
// edition's own evolution report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;
namespace fs = std::filesystem;

// The installation's parameters as the edition's affiliates receive them:
// their own database, no central site.
constexpr char kParametresOkapi[] =
    "[COMPOSANTS]\r\nUSER=OKAPIWEALTHCO,\r\nSSUSER=AFFILIE,\r\nREPERTOIREF=..\\BASE\\,\r\n"
    "SECURITE=OUI,\r\n";

// The text of the PDF from `debut` to the next of `fin` (to the end when
// `fin` is absent).
std::string SectionOkapi(const std::string& texte, const std::string& debut,
                         const std::string& fin) {
  const size_t d = texte.find(debut);
  if (d == std::string::npos) return {};
  const size_t f = fin.empty() ? std::string::npos : texte.find(fin, d + debut.size());
  return texte.substr(d, f == std::string::npos ? std::string::npos : f - d);
}

TEST(OkapiEditionRun, TheRestructuringSimulationChosenPrintsTheEditionsEvolutionReport) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  work.Write("FIC01/PARAM.DTA", kParametresOkapi);
  testing::DemandeListesDePages(work.path());
  ASSERT_EQ(Lance("/bin/sh", {"-c", "cd '" + (work / "VELMORA") +
                                        "' && exec ./velmora --install . --script "
                                        "../scenarios/okapi.txt --transcript ../transcript.txt"}),
            0);
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(transcript), "");
  EXPECT_EQ(transcript.find("n'est pas encore disponible"), std::string::npos) << transcript;
  // The edition's menu hides the data-collection button.
  EXPECT_NE(transcript.find("ECRAN,SELECTION,I,COLLECTE"), std::string::npos);

  const std::string pdf = work / "etude_okapi.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  testing::VerifieMiseEnPageEtude(work / "etude_okapi.pdf.pages");
  testing::VerifieNumerotation(testing::TextesDesPages(pdf));
  const int nombrePages = testing::PdfPageCount(pdf);
  std::cout << "[ INFO ] the OkapiWealthCo study has " << nombrePages << " pages\n";
  // Three reports and the evolution's six chapters, several of them two pages.
  EXPECT_GE(nombrePages, 18);

  const std::string texte = testing::PdfTextLines(pdf);
  const char* const ordre[] = {
      // The cover page and the divider of the general information.
      "DOSSIER\nPATRIMONIAL", "Etude r\xC3\xA9" "alis\xC3\xA9" "e le",
      "Situation arr\xC3\xAAt\xC3\xA9" "e au 01/01/2025", "INFORMATIONS GENERALES", "La famille",
      "LE PATRIMOINE", "Composition de l'actif", "LES FLUX", "Revenus annuels",
      // The evolution report: its divider lists the six chapters, then each.
      "\xC3\x89VOLUTION DU PATRIMOINE", "\xC3\x89volution de l'actif",
      "\xC3\x89volution du budget disponible",
      "\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION DU PATRIMOINE",
      "\xC3\x89VOLUTION DE LA SYNTHESE DU PATRIMOINE", "\xC3\x89VOLUTION DES REVENUS", "\xC3\x89VOLUTION DES CHARGES",
      "BUDGET DISPONIBLE", "Potentiel d'\xC3\xA9pargne"};
  testing::ExpectInOrder(texte, ordre);
  // The edition's own cover page and letter are drawn only under the product
  // title "KORVANE IV", which no installation of this program carries: the
  // study opens on the common cover page.
  EXPECT_EQ(texte.find("PLANIFICATION FINANCIERE PERSONNALISEE"), std::string::npos);

  // The simulation sells the joint 85 000 securities account and pays the
  // price into a life-insurance contract of Pierre's: the assets keep their
  // total, 1 000 000 + 520 000 + 520 000 + 40 000 + 85 000 + 12 000 +
  // 35 000 + 150 000 = 2 362 000, the securities line falls by 85 000 and the new
  // contract's line rises by as much, dated on the simulation's date.
  const std::string actif =
      SectionOkapi(texte, "\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION");
  for (const char* attendu : {"Valeur\nau\n01-01-2025", "Compte-titres", "Assurance-vie issue des titres"})
    EXPECT_NE(actif.find(attendu), std::string::npos) << attendu << "\n" << actif;
  // Every difference of the comparison reads simulated less actual: the
  // securities sold are -85 000 in the assets' evolution and in the
  // synthesis, the new contract +85 000, the dividends -2 400.
  const std::string mise = testing::RunCommand("pdftotext -layout '" + pdf + "' -");
  const struct {
    const char* chapitre;
    const char* suivant;
    const char* libelle;
    const char* fin;
  } ecarts[] = {
      {"\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION", "Compte-titres", "85 000 -85 000"},
      {"\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION", "Assurance-vie issue des titres", "85 000 85 000"},
      {"\xC3\x89VOLUTION DE LA SYNTHESE", "\xC3\x89VOLUTION DES REVENUS", "Valeurs mobili\xC3\xA8res", "-85 000"},
      {"\xC3\x89VOLUTION DE LA SYNTHESE", "\xC3\x89VOLUTION DES REVENUS", "Assurance-vie et bons", "235 000 85 000"},
      {"\xC3\x89VOLUTION DES REVENUS", "\xC3\x89VOLUTION DES CHARGES", "Dividendes du compte-titres", "2 400 -2 400"},
      {"BUDGET DISPONIBLE", "Potentiel d'\xC3\xA9pargne", "Revenus mobiliers", "-2 400"},
  };
  for (const auto& e : ecarts) {
    SCOPED_TRACE(e.libelle);
    const size_t d = mise.find(e.chapitre);
    ASSERT_NE(d, std::string::npos);
    const size_t f = mise.find(e.suivant, d);
    const size_t l = mise.find(e.libelle, d);
    ASSERT_LT(l, f);
    std::string ligne = mise.substr(l, mise.find('\n', l) - l);
    std::string replie;
    for (char c : ligne)
      if (c != ' ' || (!replie.empty() && replie.back() != ' ')) replie += c;
    while (!replie.empty() && replie.back() == ' ') replie.pop_back();
    EXPECT_EQ(replie.substr(replie.size() - std::min(replie.size(), std::strlen(e.fin))), e.fin) << ligne;
  }

  // The net-position chart's label: 2 362 000 of assets less 189 600 of
  // debts, grouped as the assets and debts beside it.
  EXPECT_NE(mise.find("Actif net : 2 172 400"), std::string::npos);
  EXPECT_EQ(mise.find("Actif net : 2172400"), std::string::npos);

  // Pierre's life insurance, 150 000 + 85 000 = 235 000, is 9.95 % of the
  // simulated assets (235 000 / 2 362 000 = 9.949 %); it was 6.35 %
  // (150 000 / 2 362 000 = 6.351 %).
  const std::string synthese =
      SectionOkapi(texte, "\xC3\x89VOLUTION DE LA SYNTHESE DU PATRIMOINE", "\xC3\x89VOLUTION DES REVENUS");
  for (const char* attendu : {"235 000", "9,95 %", "6,35 %"})
    EXPECT_NE(synthese.find(attendu), std::string::npos) << attendu << "\n" << synthese;
  // Its labels speak French.
  EXPECT_EQ(synthese.find(" and "), std::string::npos) << synthese;
  // The incomes: salaries 62 000 and 48 000, rents 14 400 and dividends
  // 2 400 = 126 800; without the dividends the simulation keeps 124 400.
  const std::string revenus =
      SectionOkapi(texte, "\xC3\x89VOLUTION DES REVENUS", "\xC3\x89VOLUTION DES CHARGES");
  for (const char* attendu : {"Dividendes du compte-titres", "126 800", "124 400"})
    EXPECT_NE(revenus.find(attendu), std::string::npos) << attendu << "\n" << revenus;
  // The charges: the levies paid with the income tax, (14 400 x 70 %
  // + 2 400) x 17.2 % = 2 147, without the dividends 10 080 x 17.2 % =
  // 1 734; the taxes 15 005 + 2 147 + 4 763 = 21 915 against 14 698
  // + 1 734 + 4 763 = 21 195.
  const std::string charges =
      SectionOkapi(texte, "\xC3\x89VOLUTION DES CHARGES", "\xC3\x89VOLUTION DU BUDGET DISPONIBLE");
  for (const char* attendu : {"Pr\xC3\xA9l\xC3\xA8vements sociaux", "2 147", "1 734", "-413", "21 915", "21 195"})
    EXPECT_NE(charges.find(attendu), std::string::npos) << attendu << "\n" << charges;
  const std::string budget = SectionOkapi(texte, "BUDGET DISPONIBLE\nREVENUS", "");
  for (const char* attendu : {"110 000\n14 400\n-2 400\n124 400\n-2 400", "Total revenus\n126 800"})
    EXPECT_NE(budget.find(attendu), std::string::npos) << attendu << "\n" << budget;

  // The pages as pictures, to look at.
  const std::string sortie = testing::OutputDir("okapi_edition");
  fs::copy_file(pdf, sortie + "/etude_okapi.pdf", fs::copy_options::overwrite_existing);
  testing::RunCommand("pdftoppm -png -r 60 '" + pdf + "' '" + sortie + "/page' 2>/dev/null");
}


// The same run with "Anciennes impressions" ticked first: the edition's
// older evolution report, whose element tables read current less simulated.
TEST(OkapiEditionRun, TheOlderLayoutPrintsTheEditionsOlderEvolutionReport) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  work.Write("FIC01/PARAM.DTA", kParametresOkapi);
  std::string scenario = ScratchFolder::Read(work / "scenarios/okapi.txt");
  const size_t forme = scenario.find("form Impression\n");
  ASSERT_NE(forme, std::string::npos);
  scenario.insert(forme + std::strlen("form Impression\n"), "  check chkAnciennesImp\n");
  work.Write("scenarios/okapi-older.txt", scenario);
  testing::DemandeListesDePages(work.path());
  ASSERT_EQ(testing::LanceScenario(work.path(), "okapi-older.txt"), 0);
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(transcript), "");
  EXPECT_EQ(transcript.find("n'est pas encore disponible"), std::string::npos) << transcript;

  const std::string pdf = work / "etude_okapi.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  testing::VerifieMiseEnPageEtude(work / "etude_okapi.pdf.pages");
  const std::string texte = testing::PdfTextLines(pdf);
  const char* const ordre[] = {"\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION DU PATRIMOINE",
                               "\xC3\x89VOLUTION DE LA SYNTHESE DU PATRIMOINE", "\xC3\x89VOLUTION DES REVENUS",
                               "\xC3\x89VOLUTION DES CHARGES", "BUDGET DISPONIBLE"};
  testing::ExpectInOrder(texte, ordre);
  // No line tells the sense under "Ecart": the securities sold read
  // 85 000 - 0, the dividends 2 400 - 0.
  EXPECT_EQ(SectionOkapi(texte, "\xC3\x89VOLUTION DE L'ACTIF", "\xC3\x89VOLUTION DE LA REPARTITION").find("- actuel"),
            std::string::npos);
  const std::string mise = testing::RunCommand("pdftotext -layout '" + pdf + "' -");
  const struct {
    const char* chapitre;
    const char* libelle;
    const char* ecart;
  } lignes[] = {{"\xC3\x89VOLUTION DE L'ACTIF", "Compte-titres", " 85 000"},
                {"\xC3\x89VOLUTION DES REVENUS", "Dividendes du compte-titres", " 2 400"}};
  for (const auto& e : lignes) {
    const size_t l = mise.find(e.libelle, mise.find(e.chapitre));
    ASSERT_NE(l, std::string::npos) << e.libelle;
    std::string ligne = mise.substr(l, mise.find('\n', l) - l);
    while (!ligne.empty() && ligne.back() == ' ') ligne.pop_back();
    EXPECT_EQ(ligne.substr(ligne.size() - std::strlen(e.ecart)), e.ecart) << ligne;
    EXPECT_EQ(ligne.find(" -"), std::string::npos) << ligne;
  }
}

}  // namespace
}  // namespace velmora
