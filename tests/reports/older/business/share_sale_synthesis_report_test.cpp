// The older synthesis of share sales on rows shaped as its producer writes
// them (the current twin's fixture: strategy k's costs "k2345", a single
// client DURAND unless the partner's rows are named): six strategies to a
// landscape table with the notes under each, the continuation's outline
// entry, the shaded row descriptors, the second person's lines, the Talmo
// band and a list longer than the producer's 64.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "foundation/database/current_dossier.h"
#include "platform/text_encoding.h"
#include "reports/current/business/sale_dump_fixture.h"
#include "reports/current/business/sale_synthesis_fixture.h"
#include "reports/older/business/register.h"
#include "reports/older/business/share_sale_synthesis_report.h"
#include "reports/support/layout_check.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using CellulesSYA = std::vector<std::vector<std::string>>;

class OlderShareSaleSynthesis : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    CodeDossierCourant = "010000021";
    ReinitialiseClassesImpression();
    RegisterOlderBusinessReports();
    // Each case checks every page itself.
    verifieMiseEnPage = false;
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::ReportHarness::TearDown();
  }
  void Lance(const testing::OptionsSynthese& o, const std::string& options = "IMPSYNCE,1,O,O,O") {
    Recommence();
    Charge(testing::kFoyerDurandCession);
    Charge(testing::LignesSynthese(o) + "  IWTYPIMP 0 0 | " + options + "\n");
    EXPECT_EQ(ImprimeParCode("IMPSYNCE", "", testing::Famille::Ancienne), "TImp_Synth_SimCess");
    // Every page passes the layout check: no blank page closes the study.
    const std::vector<CanvasPage> pages = canevas.Pages();
    ASSERT_FALSE(pages.empty());
    const auto fautes = testing::VerifieMiseEnPage(pages);
    EXPECT_TRUE(fautes.empty()) << testing::DecritFautes(fautes);
  }
  // The rows whose descriptor begins with `debut`, under a chapter.
  CellulesSYA Cellules(const std::string& debut, const std::string& chapitre) const {
    return trace.CellulesDuChapitre(debut, chapitre);
  }
  std::string Orientations() const { return testing::OrientationsSynthese(canevas); }
  int Occurrences(const std::string& texte) const {
    return testing::OccurrencesSynthese(Pages(), texte);
  }
  // The first cell of every row of a descriptor under a chapter.
  std::vector<std::string> Libelles(const std::string& descripteur,
                                    const std::string& chapitre) const {
    std::vector<std::string> r;
    for (const auto& c : Cellules(descripteur, chapitre)) r.push_back(c.empty() ? "-" : c[0]);
    return r;
  }
};

TEST(OlderSynthesisDescriptors, TheShadesOfTheLabelAndStrategyColumns) {
  EXPECT_EQ(DescripteurSyntheseAncienne(AttributSynthese::R1, 2, 'd'),
            "(L)(G90)(A8)(1d)(RTF_COULEUR),(L)(G94)(A8)(1d)(RTF_COULEUR),"
            "(L)(G94)(A8)(1d)(RTF_COULEUR)/50,30,30/g,d,d");
  EXPECT_EQ(DescripteurSyntheseAncienne(AttributSynthese::H1, 1, 'c'),
            "(T)(G90)(AG7)(1d)(RTF_COULEUR),(T)(G90)(AG7)(1d)(RTF_COULEUR)/50,30/g,c");
  EXPECT_EQ(DescripteurSyntheseAncienne(AttributSynthese::S2, 1, 'd'),
            "(L)(G90)(A3)(1bd)(RTF_COULEUR),(L)(G94)(A3)(1bd)(RTF_COULEUR)/50,30/g,d");
}

TEST_F(OlderShareSaleSynthesis, SevenStrategiesMakeATableOfSixThenOneOnANewLandscapePage) {
  Lance({7});
  const std::string r1d6 = DescripteurSyntheseAncienne(AttributSynthese::R1, 6, 'd');
  const std::string r1d1 = DescripteurSyntheseAncienne(AttributSynthese::R1, 1, 'd');
  const CellulesSYA six = Cellules(r1d6, " Synthèse ;"), un = Cellules(r1d1, " Synthèse ;");
  ASSERT_FALSE(six.empty());
  ASSERT_FALSE(un.empty());
  EXPECT_EQ(six[0], (std::vector<std::string>{"Frais", "12 345", "22 345", "32 345", "42 345",
                                              "52 345", "62 345"}));
  EXPECT_EQ(six[1], std::vector<std::string>(7));  // the empty line under it
  EXPECT_EQ(un[0], (std::vector<std::string>{"Frais", "72 345"}));
  // The names on the heading rows, the comments on five lines.
  const CellulesSYA noms =
      Cellules(DescripteurSyntheseAncienne(AttributSynthese::H1, 1, 'c'), " Synthèse ;");
  ASSERT_EQ(noms.size(), 3u);
  EXPECT_EQ(noms[1], (std::vector<std::string>{"", "Simulation 7"}));
  const CellulesSYA commentaires =
      Cellules(DescripteurSyntheseAncienne(AttributSynthese::R2, 1, 'g'), " Synthèse ;");
  ASSERT_EQ(commentaires.size(), 6u);
  EXPECT_EQ(commentaires[0], (std::vector<std::string>{"Commentaires", "Commentaire 7"}));
  EXPECT_TRUE(commentaires[5].empty());
  // The continuation's outline entries, the notes under each table.
  std::vector<std::string> entrees;
  for (const std::string& e : signets)
    if (entrees.empty() || entrees.back() != e) entrees.push_back(e);
  EXPECT_EQ(entrees,
            (std::vector<std::string>{
                "IMP_Simulation de Cession", "Entête de chapitre;IMPSYNCE;1", "Synthèse;IMPSYNCE;2",
                "Synthèse des simulations de cessions de droits sociaux;IMPSYNCE;2",
                "Synthèse budgétaire;IMPSYNCE;3", "Synthèse budgétaire;IMPSYNCE;2"}));
  EXPECT_EQ(Occurrences("Ce tableau ne constitue en aucun cas un outil de comparaison"), 2);
  EXPECT_TRUE(ContientTexteJoint("survenant immédiatement après la cession."));
  // Divider; each assets table with its notes on the next page, the incomes
  // twice, landscape.
  EXPECT_EQ(Orientations(), "PLLLLLL");
}

TEST_F(OlderShareSaleSynthesis, ASinglePersonLeavesTheSecondLinesEmpty) {
  Lance({2});
  const std::string r2 = DescripteurSyntheseAncienne(AttributSynthese::R2, 2, 'd');
  const CellulesSYA lignes = Cellules(r2, " Synthèse ;");
  const auto droits = std::find_if(lignes.begin(), lignes.end(), [](const auto& c) {
    return c[0] == "Droits de succession restants";
  });
  ASSERT_NE(droits, lignes.end());
  ASSERT_NE(droits + 1, lignes.end());
  EXPECT_EQ((*droits)[1], " (DURAND) 1 000");
  EXPECT_EQ(*(droits + 1), (std::vector<std::string>{"", "", ""}));
  // The budget's second rows only when a partner's row names its strategy.
  for (const bool nomme : {false, true}) {
    SCOPED_TRACE(nomme);
    Lance({2, nomme});
    const std::vector<std::string> revenus =
        Libelles(DescripteurSyntheseAncienne(AttributSynthese::R1, 2, 'd'), "budgétaire");
    std::vector<std::string> attendus = {"Mobiliers", "Professionnels",
                                         "Assurance-Vie / Capitalisation", "IR", "Autres Impôts"};
    if (nomme) attendus = {"Mobiliers", "",   "Professionnels", "", "Assurance-Vie / Capitalisation",
                           "",          "IR", "Autres Impôts"};
    EXPECT_EQ(revenus, attendus);
  }
  const CellulesSYA total =
      Cellules(DescripteurSyntheseAncienne(AttributSynthese::R3, 2, 'd'), "budgétaire");
  ASSERT_FALSE(total.empty());
  EXPECT_EQ(total.back(), (std::vector<std::string>{"Total Net", "71 500", "72 500"}));
}

TEST_F(OlderShareSaleSynthesis, TheTalmoEditionAddsItsBandToEveryTable) {
  for (const bool talmo : {false, true}) {
    SCOPED_TRACE(talmo);
    CodeEdition = talmo ? "TALMO" : "";
    Lance({1});
    // One table per chapter.
    EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), talmo ? 2u : 0u);
    EXPECT_EQ(trace.RangeesDeStyle("FBG").size(), 2u);
  }
  CodeEdition = "";
}

TEST_F(OlderShareSaleSynthesis, EveryStrategyOfALongListIsPrinted) {
  Lance({70}, "IMPSYNCE,1,O,O,");
  const CellulesSYA frais =
      Cellules(DescripteurSyntheseAncienne(AttributSynthese::R1, 4, 'd'), " Synthèse ;");
  ASSERT_FALSE(frais.empty());
  // Strategies 67 to 70 in the twelfth table.
  EXPECT_EQ(frais[0], (std::vector<std::string>{"Frais", "672 345", "682 345", "692 345",
                                                "702 345"}));
  EXPECT_EQ(Occurrences("Ce tableau ne constitue en aucun cas un outil de comparaison"), 12);
}

TEST_F(OlderShareSaleSynthesis, ALongNameIsCutAtItsSecondLine) {
  const std::string nom =
      "Cession totale des titres avec apport prealable a une holding familiale puis donation "
      "avant cession aux enfants du couple";
  Recommence();
  Charge(testing::kFoyerDurandCession);
  Charge("rows\n  IWPARSYNLIB 1 0 | 010000021," + nom +
         ",001\n  IWPARSYNCOM 1 0 | 010000021,Un,001\n  IWTYPIMP 0 0 | IMPSYNCE,1,O,O,\n");
  ImprimeParCode("IMPSYNCE", "", testing::Famille::Ancienne);
  const CellulesSYA noms =
      Cellules(DescripteurSyntheseAncienne(AttributSynthese::H1, 1, 'c'), " Synthèse ;");
  ASSERT_EQ(noms.size(), 3u);
  const std::string deux = noms[1][1] + " " + noms[2][1];
  EXPECT_FALSE(noms[2][1].empty());
  EXPECT_LT(deux.size(), nom.size());
  EXPECT_EQ(nom.rfind(noms[1][1], 0), 0u);
}

// Seven strategies of a couple, against a golden read against the rows
// before it was accepted: strategy k's costs "k2 345", its total "k00 000".
TEST_F(OlderShareSaleSynthesis, Golden) {
  Lance({7, true});
  testing::CompareAvecGolden("tests/reports/older/business/golden/older_share_sale_synthesis.pages.txt",
                             Pages());
  EcritPdf("business_older_share_sale_synthesis");
}

}  // namespace
}  // namespace velmora
