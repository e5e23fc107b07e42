// The sample's main job as scripts/run-sample runs it: the real program on a
// fresh copy of the sample installation opens the demo dossier and prints its
// whole wealth review, saved as PDF and as Word (RTF) in the work folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;
namespace fs = std::filesystem;

TEST(WealthReviewRun, TheDemoPrintsTheWholeStudyAsPdfAndWord) {
  ScratchFolder work;
  fs::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", work.path(), fs::copy_options::recursive);
  ASSERT_EQ(Lance(VELMORA_FIXTURES_TOOL, {work / "fixtures", work / "BASE"}), 0);
  fs::create_symlink(VELMORA_PROGRAM, work / "VELMORA/velmora");
  // The scenario names its files from the program folder, as run-sample starts it.
  ASSERT_EQ(Lance("/bin/sh", {"-c", "cd '" + (work / "VELMORA") +
                                        "' && exec ./velmora --install . --script "
                                        "../scenarios/demo.txt --transcript ../transcript.txt"}),
            0);
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  EXPECT_EQ(transcript.find("n'est pas encore disponible"), std::string::npos) << transcript;
  EXPECT_EQ(transcript.find("MESSERR"), std::string::npos) << transcript;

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
      "ETAT DES BESOINS",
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

  // The fixture's assets: the main home 1 000 000, the second home 520 000,
  // the let flat 520 000, the land 40 000, the securities 85 000, the current
  // accounts 12 000 and Pierre's life insurance 150 000 = 2 327 000.
  EXPECT_NE(texte.find("Total de l'actif\n\n2 327 000"), std::string::npos);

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
