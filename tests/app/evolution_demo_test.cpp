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
  // securities account, 42 500. Each estate deducts half the year's income
  // tax, the levies paid with it and the IFI, the row in whole euros:
  // (15 005 + 2 147 + 4 763) / 2 = 10 957.5, kept as 10 958; simulated
  // (14 698 + 1 734 + 4 763) / 2 = 10 597.5, kept as 10 598.
  // Pierre's real estate 1 006 000 - 90 000 - 10 958 - 1 500 = 903 542
  // (with the 60 000 gift to Lucas brought back, 963 542): Sophie 240 886,
  // Lucas 301 328, Emma 361 328, each child taxed on 261 328, 50 460 of
  // duties. Simulated 963 500 - 90 000 - 10 598 - 1 500 = 861 402 (921 402):
  // Sophie 230 350.5, Lucas 285 525.75, Emma 345 525.75, printed 230 351,
  // 285 526 and 345 526, whose sum the chapter prints, 861 403; each child
  // taxed on 245 525.75: 1 380.75 + 229 593.75 x 20 % = 47 299.50, 47 300.
  // -42 139 of estate, 100 920 and 94 600 of duties: -6 320.
  // Sophie's 893 942 (Pierre 223 486, each child 335 228, 45 240 of duties)
  // becomes 851 802 (212 950.5, 319 425.75, taxed on 219 425.75: 42 079.50,
  // 42 080), printed as 212 951 + 2 x 319 426 = 851 803: 90 480 and 84 160.
  const std::string pierre = texte.substr(texte.find("Succession de Pierre MARTIN"));
  const std::string sophie = texte.substr(texte.find("Succession de Sophie MARTIN"));
  EXPECT_NE(pierre.find("\n903 542\n100 920*\n861 403\n94 600*\n-42 139\n-6 320\n"), std::string::npos)
      << pierre;
  EXPECT_NE(sophie.find("\n893 942\n90 480*\n851 803\n84 160*\n-42 139\n-6 320\n"), std::string::npos)
      << sophie;
}

}  // namespace
}  // namespace velmora
