// The MARTIN sample dossier against its restructuring simulation: the
// evolution chapter's job on the sample database, printed by the standard
// evolution report and rendered to PDF.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "common/canvas_checks.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/base/print_constants.h"
#include "document/base/report_document.h"
#include "document/base/rtf_writer.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/work_areas.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/session.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/report_canvas.h"
#include "platform/clock.h"
#include "reports/current/wealth_review/evolution_report.h"
#include "simulations/print_rows_support.h"
#include "simulations/wealth_review/evolution_chapter.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

const std::string kEchantillonEvolution = std::string(VELMORA_SOURCE_DIR) + "/sample";
constexpr const char* kCleEvolutionDemo = "20250101103000";

class EvolutionDemo : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(kEchantillonEvolution + "/fixtures", dossier.chemin(), &erreur))
        << erreur;
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
    FixeDevise("euros");
    // The dossier as its opening leaves it: its situation date is the work date.
    SetTestClock({2026, 12, 14, 10, 0, 0, 0});
    DateSimulation = "20250101";
    CodeDossierCourant = "010000011";
    SituationCouple = 1;
    NumeroUtilisateur = "01";
    AlloueZonesGlobales();
    ReinitialiseProducteurs();
    RegisterAll();
    DetailClientCourant = std::make_unique<TDetailClient>();
  }
  void TearDown() override {
    DetailClientCourant.reset();
    ReinitialiseProducteurs();
    LibereZonesGlobales();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEtatMenage();
    ReinitialiseEdition();
    NumeroUtilisateur.clear();
    ReinitialiseDateSimulation();
    UseRealClock();
    BaseHFTest::TearDown();
  }
};

// The `n` lines after the last line that is exactly `repere` (its new line
// included).
std::vector<std::string> LignesSuivantesEvolution(const std::string& texte, const std::string& repere,
                                                  size_t n) {
  std::vector<std::string> lignes;
  size_t p = texte.rfind("\n" + repere);
  if (p == std::string::npos) return lignes;
  p += 1 + repere.size();
  while (lignes.size() < n && p < texte.size()) {
    const size_t fin = texte.find('\n', p);
    lignes.push_back(texte.substr(p, fin - p));
    p = fin + 1;
  }
  return lignes;
}

TEST_F(EvolutionDemo, TheStandardReportComparesTheDossierWithItsRestructuring) {
  testing::ScriptedHostForTest hote("");
  // Divider, assets, budget and both partners' successions.
  PrepareImpEvol("010000011", "011000051", 1, "OOOOO", kCleEvolutionDemo);
  // The job keeps the work date of the dossier.
  EXPECT_EQ(DateSimulation, "20250101");

  ReportCanvas canevas;
  RichTextBlock riche;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  {
    Timp_evol1_V2 rapport("IMPEVOL", kCleEvolutionDemo, "010000011", &signets, &riche, &rtf, &canevas);
    rapport.Imprime("");
  }
  const std::string sortie = testing::OutputDir("evolution_demo");
  const std::string pdf = sortie + "/evolution.pdf";
  ASSERT_TRUE(RenderPdf(canevas, pdf));
  testing::RunCommand("pdftoppm -png -r 60 '" + pdf + "' '" + sortie + "/page' 2>/dev/null");
  const std::string texte = testing::PdfTextLines(pdf);
  // The divider, the assets and their charts' "(suite)" page, the budget and
  // each partner's succession; no chart over a footer.
  EXPECT_EQ(testing::PdfPageCount(pdf), 6);
  EXPECT_EQ(testing::ImagesSurLePied(canevas), std::vector<std::string>{});
  EXPECT_NE(std::find(signets.begin(), signets.end(), "Evolution des biens ;IMPEVOL;2"), signets.end());
  // The reader's outline gives the chapter its accented capital.
  const std::string xml = testing::RunCommand("pdftohtml -xml -i -stdout '" + pdf + "' 2>/dev/null");
  const std::string sommaire = xml.substr(std::min(xml.find("<outline>"), xml.size()));
  EXPECT_NE(sommaire.find(">\xC3\x89volution des biens<"), std::string::npos) << sommaire;
  EXPECT_EQ(sommaire.find("Evolution"), std::string::npos) << sommaire;

  // The divider's title and list as the chapters' titles write them.
  const char* const ordre[] = {"\xC3\x89VOLUTION DU PATRIMOINE", "Comparatif patrimonial",
                               "Comparatif budg\xC3\xA9taire", "Comparatif successoral",
                               "\xC3\x89volution des biens", "\xC3\x89volution du budget disponible",
                               "Succession de Pierre MARTIN", "Succession de Sophie MARTIN"};
  testing::ExpectInOrder(texte, ordre);

  // The simulation sells the joint securities account (85 000) and pays the
  // price into a new contract on Pierre's head: the assets keep their total,
  // 1 520 000 + 520 000 + 40 000 + 85 000 + 12 000 + 35 000 + 150 000
  // = 2 362 000, the securities fall by 85 000 and the life insurance rises
  // from 150 000 (6.35 %, printed 6,4 % of the assets) to 235 000 (9.95 %,
  // printed 9,9 %). Nothing changes in the liabilities: the loans 180 000
  // and Sophie's car debt 9 600.
  for (const char* attendu : {"Total actif\n2 362 000\n100 %\n2 362 000\n100 %\n-85 000\n85 000\n",
                              "150 000\n6,4 %\n235 000\n9,9 %\n",
                              "Total passif\n189 600\n100 %\n189 600\n100 %\n"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The incomes 62 000 + 48 000 + 14 400 + 2 400 = 126 800 lose the
  // dividends: 124 400; the charges lose the 307 of flat tax on them and
  // their levies, 2 147 - 10 080 x 17.2 % (1 734) = 413, so the available
  // budget falls by 2 400 - 307 - 413 = 1 680.
  EXPECT_NE(texte.find("Total revenus\n126 800\n"), std::string::npos);
  EXPECT_NE(texte.find("\n124 400\n"), std::string::npos);
  const std::vector<std::string> budget = LignesSuivantesEvolution(texte, "Budget disponible\n", 3);
  ASSERT_EQ(budget.size(), 3u);
  EXPECT_EQ(budget[2], "-1 680");
  // Every contract names its beneficiaries and is paid outside the estate,
  // the new one too: each partner's estate loses his or her half of the
  // securities account, 42 500, and half of the 307 of tax less, 153.5.
  // Pierre's real estate 904 616 (with the 60 000 gift to Lucas brought
  // back, 964 616): Sophie 241 154, Lucas 301 731, Emma 361 731, each child
  // taxed on 261 731, 50 541 of duties. Simulated 862 269 (the taxes' row
  // 9 730.5 kept as 9 731; 922 269): Sophie 230 567, Lucas 285 851, Emma
  // 345 851, each child taxed on 245 851: 1 380.75 + 229 919 x 20 % =
  // 47 365. -42 347 of estate, 101 082 and 94 730 of duties: -6 352.
  // Sophie's 895 016 (Pierre 223 754, each child 335 631, 45 321 of duties)
  // becomes 852 669 (213 167, 319 751, taxed on 219 751: 42 145): 90 642
  // and 84 290.
  const std::string pierre = texte.substr(texte.find("Succession de Pierre MARTIN"));
  const std::string sophie = texte.substr(texte.find("Succession de Sophie MARTIN"));
  EXPECT_NE(pierre.find("\n904 616\n101 082*\n862 269\n94 730*\n-42 347\n-6 352\n"), std::string::npos)
      << pierre;
  EXPECT_NE(sophie.find("\n895 016\n90 642*\n852 669\n84 290*\n-42 347\n-6 352\n"), std::string::npos)
      << sophie;
}

}  // namespace
}  // namespace velmora
