// The sample's main job as scripts/run-sample runs it: the real program on a
// fresh copy of the sample installation opens the demo dossier and prints its
// whole wealth review, saved as PDF and as Word (RTF) in the work folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

TEST(WealthReviewRun, TheDemoPrintsTheWholeStudyAsPdfAndWord) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  if (HasFatalFailure()) return;
  testing::DemandeListesDePages(work.path());
  // The scenario names its files from the program folder, as run-sample starts it.
  ASSERT_EQ(testing::LanceScenario(work.path(), "demo.txt"),
            0);
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  EXPECT_EQ(transcript.find("n'est pas encore disponible"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("MESSERR"), std::string::npos) << transcript;
  // The restructuring chosen is not compared in this edition, and the
  // adviser is told so when choosing it.
  EXPECT_NE(transcript.find("La synth\xC3\xA8se des restructurations n'est pas imprim\xC3\xA9" "e dans "
                            "cette \xC3\xA9" "dition du logiciel : l'\xC3\xA9tude ne comparera pas le "
                            "patrimoine \xC3\xA0 la simulation \"R\xC3\xA9" "emploi du compte-titres en "
                            "assurance-vie\"."),
            std::string::npos)
      << transcript;

  const std::string pdf = work / "etude_patrimoniale.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "'");
  const size_t pages = info.find("Pages:");
  ASSERT_NE(pages, std::string::npos) << info;
  const int nombrePages = std::atoi(info.c_str() + pages + 6);
  std::cout << "[ INFO ] the wealth review has " << nombrePages << " pages\n";
  // Every chapter of a married couple with two children: far more than the
  // dozen pages of a single report.
  EXPECT_GT(nombrePages, 60);

  // The reports' titles and their chapters' titles, in the print order.
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
  // Every label of the demo fits its cell whole, wrapped where it is long:
  // none is shortened with the ellipsis.
  const size_t marque = texte.find("\xE2\x80\xA6");
  EXPECT_EQ(marque, std::string::npos) << texte.substr(marque < 80 ? 0 : marque - 80, 120);
  const char* const ordre[] = {
      "INFORMATIONS GENERALES", "La famille",
      "LE PATRIMOINE", "Composition de l'actif", "Total de l'actif", "Synth\xC3\xA8se du patrimoine",
      "RENDEMENT", "Rendement des biens",
      "LES FLUX", "Revenus annuels", "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0",
      "Budget disponible",
      "L'IMPOT SUR LE REVENU", "R\xC3\xA9sum\xC3\xA9", "Total \xC3\xA0 payer",
      "IMPOT SUR LA FORTUNE IMMOBILIERE", "D\xC3\xA9tail", "Montant de l'I.F.I.",
      "Param\xC3\xA8tres de la simulation de l'I.F.I.",
      "LA RETRAITE", "Synth\xC3\xA8se des retraites",
      "Montant du compl\xC3\xA9ment de revenu souhait\xC3\xA9",
      "Rubrique de pr\xC3\xA9voyance",
      "\xC3\x89TAT DES BESOINS",
      // Each partner's first death, then each one's second death.
      "DOSSIER SUCCESSORAL", "Informations g\xC3\xA9n\xC3\xA9rales", "Droits de succession",
      "DOSSIER SUCCESSORAL", "Droits de succession",
      "DOSSIER SUCCESSORAL (DECES EN SECOND)", "R\xC3\xA9" "capitulatif des droits de succession",
      "DOSSIER SUCCESSORAL (DECES EN SECOND)", "R\xC3\xA9" "capitulatif des droits de succession",
  };
  size_t apres = 0;
  for (const char* titre : ordre) {
    const size_t p = texte.find(titre, apres);
    EXPECT_NE(p, std::string::npos) << titre << " after offset " << apres;
    if (p != std::string::npos) apres = p + 1;
  }

  // The key figures, each worked out by hand from the fixtures.
  // Assets: the main home 1 000 000, the second home 520 000, the let flat
  // 520 000, the land 40 000, the securities 85 000, the current accounts
  // 12 000, the savings books 35 000 and Pierre's life insurance 150 000 =
  // 2 362 000.
  EXPECT_NE(texte.find("2 362 000", texte.find("Total de l'actif")), std::string::npos);
  // Incomes: the salaries 62 000 + 48 000, the rents 14 400, the dividends
  // 2 400.
  EXPECT_NE(texte.find("Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 126 800 \xE2\x82\xAC."),
            std::string::npos);
  // Income tax on the 2023 incomes, 2024 scale: taxable 60 000 x 0.9
  // + 46 000 x 0.9 + 14 400 x 0.7 = 105 480. On two parts, 52 740 a part:
  // (28 797 - 11 294) x 11 % + (52 740 - 28 797) x 30 % = 9 108.23, twice
  // 18 216.46; on three parts, 35 160 a part: 3 834.23, thrice 11 502.69;
  // the half parts' advantage 6 713.77 is capped at 2 x 1 759, so the
  // scale tax is 18 216.46 - 3 518 = 14 698; with the 12.8 % flat tax on
  // the 2 400 of dividends (307) the net tax is 15 005, and the 17.2 %
  // social levies on 2 400 + 10 080 add 2 147: 17 152 to pay.
  EXPECT_NE(texte.find("Total \xC3\xA0 payer\n\n17 152"), std::string::npos);
  // The budget's charges: the loans 11 000 + 1 400, the car 4 800, the
  // expenses 27 600, the income tax 15 005 with its levies 2 147 paid
  // beside it, the IFI 4 763: 66 715, leaving 126 800 - 66 715 = 60 085.
  EXPECT_NE(texte.find("Le cumul des charges s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 66 715 \xE2\x82\xAC."),
            std::string::npos);
  EXPECT_NE(texte.find("un budget disponible de 60 085 \xE2\x82\xAC"), std::string::npos);
  // IFI (CGI art. 977): the real estate 1 000 000 x 0.7 + 520 000 + 520 000
  // + 40 000 = 1 780 000, less the amortising loan's 110 000 and the in-fine
  // loan counted by fifteenths, 70 000 x 10/15 = 46 666.67: 1 623 333.33;
  // 500 000 x 0.5 % + 323 333.33 x 0.7 % = 4 763.33, no décote above
  // 1 400 000, and far below the 75 % cap.
  const size_t ifi = texte.find("Montant de l'I.F.I.");
  ASSERT_NE(ifi, std::string::npos);
  EXPECT_NE(texte.substr(ifi, 80).find("4 763 \xE2\x82\xAC"), std::string::npos)
      << texte.substr(ifi, 80);
  // Each child's duties at each partner's death first (CGI 777 and 779);
  // wealth_review_figures_test.cpp works the estates out and checks every
  // chapter that prints them. Pierre: taxed on 261 328, 50 459.95 owed as
  // 50 460; Sophie: taxed on 235 228, 45 239.95 owed as 45 240.
  const std::pair<const char*, const char*> droits[] = {
      {"Lucas", "50 460"}, {"Emma", "50 460"}, {"Lucas", "45 240"}, {"Emma", "45 240"}};
  // Read on the laid-out text: each heir's page, then its line of duties.
  const std::string mise = testing::RunCommand("pdftotext -layout '" + pdf + "' -");
  size_t heritier = 0;
  for (const auto& [prenom, montant] : droits) {
    heritier = mise.find("Lien de parent", mise.find(std::string(prenom) + " MARTIN\n", heritier));
    ASSERT_NE(heritier, std::string::npos) << prenom << " " << montant;
    const size_t d = mise.find("Droits \xC3\xA0 payer (*)", heritier);
    ASSERT_NE(d, std::string::npos) << prenom;
    std::string ligne;
    for (size_t i = d; i < mise.size() && mise[i] != '\n'; ++i)
      if (mise[i] != ' ' || (!ligne.empty() && ligne.back() != ' ')) ligne += mise[i];
    EXPECT_NE(ligne.find(": " + std::string(montant) + " \xE2\x82\xAC"), std::string::npos) << prenom << ": " << ligne;
    heritier = d;
  }

  // The study as its reader finds it: a clean layout, numbered pages (the
  // sample numbers them), an outline that leads to each chapter, and the
  // study, adviser and client named in the file.
  testing::VerifieMiseEnPageEtude(work / "etude_patrimoniale.pdf.pages");
  const std::vector<std::string> textesPages = testing::TextesDesPages(pdf);
  testing::VerifieNumerotation(textesPages);
  const std::vector<testing::EntreeSommaire> sommaire = testing::SommairePdf(pdf);
  testing::VerifieSommaire(sommaire, textesPages);
  // The first report heads its own chapters.
  ASSERT_GE(sommaire.size(), 2u);
  EXPECT_EQ(sommaire[0].titre, "Informations g\xC3\xA9n\xC3\xA9rales");
  EXPECT_EQ(sommaire[0].niveau, 1);
  EXPECT_EQ(sommaire[1].titre, "Famille");
  EXPECT_EQ(sommaire[1].niveau, 2);
  EXPECT_EQ(std::count_if(sommaire.begin(), sommaire.end(),
                          [](const testing::EntreeSommaire& e) {
                            return e.niveau == 1 && e.titre.rfind("Dossier successoral", 0) == 0;
                          }),
            4);
  EXPECT_EQ(testing::InfoPdf(pdf, "Title"), "Dossier patrimonial");
  EXPECT_FALSE(testing::InfoPdf(pdf, "Author").empty());
  EXPECT_NE(testing::InfoPdf(pdf, "Subject").find("MARTIN"), std::string::npos);

  // The pages as pictures, to look at.
  const std::string sortie = testing::OutputDir("wealth_review");
  fs::copy_file(pdf, sortie + "/etude_patrimoniale.pdf", fs::copy_options::overwrite_existing);
  testing::RunCommand("pdftoppm -png -r 60 '" + pdf + "' '" + sortie + "/page' 2>/dev/null");

  // The Word export: RTF under the name chosen, holding the same chapters.
  const std::string word = work / "etude_patrimoniale.doc";
  ASSERT_TRUE(fs::exists(word));
  const std::string rtf = ScratchFolder::Read(word);
  EXPECT_EQ(rtf.substr(0, 5), "{\\rtf");
  for (const char* titre : {"INFORMATIONS GENERALES", "LE PATRIMOINE", "DOSSIER SUCCESSORAL"})
    EXPECT_NE(rtf.find(titre), std::string::npos) << titre;
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
    std::cout << "[ INFO ] soffice is not installed: the Word file was not converted\n";
    return;
  }
  const std::string lo = sortie + "/lo";
  fs::create_directories(lo);
  fs::copy_file(word, lo + "/etude_patrimoniale.rtf", fs::copy_options::overwrite_existing);
  testing::RunCommand("cd '" + lo + "' && HOME='" + lo +
                      "' soffice --headless --convert-to pdf --outdir '" + lo +
                      "' etude_patrimoniale.rtf >/dev/null 2>&1");
  const std::string converti = testing::RunCommand("pdftotext '" + lo + "/etude_patrimoniale.pdf' -");
  for (const char* titre : {"INFORMATIONS GENERALES", "LE PATRIMOINE", "DOSSIER SUCCESSORAL"})
    EXPECT_NE(converti.find(titre), std::string::npos) << titre;
}

}  // namespace
}  // namespace velmora
