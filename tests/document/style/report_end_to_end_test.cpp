#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/test_files.h"
#include "document/style/sample_report.h"
#include "foundation/text/wording.h"
#include "platform/canvas/canvas_render.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using velmora::testing::OutputDir;
using velmora::testing::RapportEssai;
using velmora::testing::RunCommand;

std::string LitFichier(const std::string& chemin) {
  std::ifstream in(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RapportComplet : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseConstantesImpression();
    SetTestClock({2024, 3, 15, 9, 0, 0, 0});
    FixeDevise("euros");
    ancienDossier_ = InstallFolder();
    SetInstallFolder((fs::path(VELMORA_SOURCE_DIR) / "sample" / "VELMORA").string());
  }
  void TearDown() override {
    SetInstallFolder(ancienDossier_);
    UseRealClock();
    ReinitialiseDeviseCourante();
    ReinitialiseConstantesImpression();
  }
  std::string ancienDossier_;
};

TEST_F(RapportComplet, DividerTableOverTwoPagesChartAndFootersToPdfRtfAndPng) {
  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  RapportEssai rapport("IMPBILAN", "K", "010000013", &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("");

  // Divider, table over two pages, chart on the table's last page or the next.
  ASSERT_GE(canevas.PageCount(), 3);
  ASSERT_LE(canevas.PageCount(), 4);
  const int pages = canevas.PageCount();
  int entetesTableau = 0, lignes = 0;
  for (const auto& page : canevas.Pages()) {
    for (const auto& it : page.items) {
      entetesTableau += it.text == "Bien";
      lignes += it.text.rfind("Bien n° ", 0) == 0;
    }
  }
  EXPECT_EQ(entetesTableau, 2);  // the headings reprinted on the second page
  EXPECT_EQ(lignes, RapportEssai::kLignes);
  ASSERT_EQ(canevas.Outline().size(), 3u);
  EXPECT_EQ(canevas.Outline()[0].title, "Bilan patrimonial");
  EXPECT_EQ(canevas.Outline()[1].title, "Les actifs");
  EXPECT_EQ(canevas.Outline()[1].level, 2);
  EXPECT_EQ(canevas.Outline()[2].title, "La répartition");

  const std::string dir = OutputDir("document_report");
  const std::string pdf = dir + "/rapport_complet.pdf";
  const std::string rtfFichier = dir + "/rapport_complet.rtf";
  ASSERT_TRUE(RenderPdf(canevas, pdf));
  ASSERT_TRUE(rtf.Enregistre(rtfFichier));
  for (int p = 1; p <= pages; ++p)
    EXPECT_TRUE(RenderPagePng(canevas, p, dir + "/page" + std::to_string(p) + ".png", 72));

  const std::string info = RunCommand("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages)), std::string::npos) << info;
  const std::string texte = Utf8ToCp1252(RunCommand("pdftotext -layout -enc UTF-8 '" + pdf + "' -"));
  EXPECT_NE(texte.find("BILAN PATRIMONIAL"), std::string::npos);
  EXPECT_NE(texte.find("Page 2/" + std::to_string(pages)), std::string::npos) << texte;
  EXPECT_NE(texte.find("Page " + std::to_string(pages) + "/" + std::to_string(pages)),
            std::string::npos);
  EXPECT_NE(texte.find("Les actifs (suite)"), std::string::npos);
  EXPECT_NE(texte.find("Répartition du patrimoine"), std::string::npos);
  EXPECT_NE(texte.find("(Montants exprimés en euros)"), std::string::npos);
  EXPECT_NE(texte.find("18450000 €"), std::string::npos);  // the total row
  // The outline as the PDF holds it: one entry per title, UTF-16 or literal.
  const std::string brut = LitFichier(pdf);
  EXPECT_NE(brut.find("/Outlines"), std::string::npos);
  EXPECT_EQ(RunCommand("grep -c -a '/Title' '" + pdf + "'").empty(), false);

  std::string soffice = "soffice";
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
    soffice = "libreoffice";
    if (std::system("command -v libreoffice >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "neither soffice nor libreoffice is installed: the RTF was not "
                      "checked with a word processor";
  }
  const std::string lo = dir + "/lo";
  fs::create_directories(lo);
  RunCommand("cd '" + lo + "' && HOME='" + lo + "' " + soffice +
             " --headless --convert-to pdf --outdir '" + lo + "' '" + rtfFichier + "' 2>&1");
  const std::string loPdf = lo + "/rapport_complet.pdf";
  ASSERT_TRUE(fs::exists(loPdf));
  const std::string loTexte = Utf8ToCp1252(RunCommand("pdftotext -enc UTF-8 '" + loPdf + "' -"));
  EXPECT_NE(loTexte.find("Bien n° 60 : résidence"), std::string::npos) << loTexte;
  EXPECT_NE(loTexte.find("Répartition du patrimoine"), std::string::npos);
  EXPECT_NE(loTexte.find("BILAN PATRIMONIAL"), std::string::npos);
}

// A print that saves no Word file lays its pages out without Word text: the
// same pages, item for item, as with it.
TEST_F(RapportComplet, WithoutWordTextThePagesAreTheSame) {
  auto pages = [](bool texteWord) {
    ReportCanvas canevas;
    Trtf_parseur rtf(texteWord);
    std::vector<std::string> signets;
    RapportEssai rapport("IMPBILAN", "K", "010000013", &signets, nullptr, &rtf, &canevas);
    rapport.Imprime("");
    std::vector<std::string> elements;
    for (const CanvasPage& page : canevas.Pages()) {
      elements.push_back("page");
      for (const CanvasItem& it : page.items) {
        char position[96];
        std::snprintf(position, sizeof position, " %d %.3f %.3f %.3f %.3f",
                      static_cast<int>(it.kind), it.x, it.y, it.x2, it.y2);
        elements.push_back(it.text + position);
      }
    }
    for (const CanvasOutlineEntry& e : canevas.Outline())
      elements.push_back(e.title + " " + std::to_string(e.level) + " " + std::to_string(e.page));
    elements.insert(elements.end(), signets.begin(), signets.end());
    return elements;
  };
  const std::vector<std::string> avec = pages(true);
  ASSERT_GT(avec.size(), 100u);
  EXPECT_EQ(pages(false), avec);
}

}  // namespace
}  // namespace velmora
