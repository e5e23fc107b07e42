// The synthesis of several share sales on rows shaped as its producer
// writes them (cell 0 the dossier, cell 1 the value, then the simulation's
// number; the incomes' rows numbered from 0): six simulations to a page,
// the notes page after each block of the assets table, the partner's
// income lines only when the partner's rows are named, the flags that
// choose a chapter by any text, and every simulation of a long list.
#include "reports/current/business/sale_synthesis_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/current/business/sale_dump_fixture.h"
#include "reports/current/business/sale_synthesis_fixture.h"
#include "reports/support/layout_check.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char* const kFoyerSynthese = testing::kFoyerDurandCession;

const char kNote[] = "Ce tableau ne constitue en aucun cas un outil de comparaison";

using testing::LignesSynthese;
using testing::OptionsSynthese;

class SaleSynthesisReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    CodeDossierCourant = "010000021";
    ReinitialiseClassesImpression();
    RegisterBusinessReports();
    // Each case checks every page itself, a study printing nothing aside.
    verifieMiseEnPage = false;
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::ReportHarness::TearDown();
  }
  void Lance(const OptionsSynthese& o, const std::string& options = "IMPSYNCE,1,O,O,O") {
    Recommence();
    Charge(kFoyerSynthese);
    Charge(LignesSynthese(o) + "  IWTYPIMP 0 0 | " + options + "\n");
    EXPECT_EQ(ImprimeParCode("IMPSYNCE"), "TImp_Synth_SimCess_V2");
    if (options == "IMPSYNCE,1,,,") return;
    // The last chapter's page ends the study: no blank page after it.
    const auto fautes = testing::VerifieMiseEnPage(canevas.Pages());
    EXPECT_TRUE(fautes.empty()) << testing::DecritFautes(fautes) << Pages();
  }
  // The cells of the rows of a style under a chapter's title.
  std::vector<std::vector<std::string>> Cellules(const std::string& debut,
                                                 const std::string& chapitre) const {
    return trace.CellulesDuChapitre(debut, chapitre);
  }
  int Occurrences(const std::string& texte) const {
    return testing::OccurrencesSynthese(Pages(), texte);
  }
  std::string Orientations() const { return testing::OrientationsSynthese(canevas); }
};

TEST(SaleSynthesisBlocks, SixSimulationsToABlockAndItsWidthLists) {
  using Blocs = std::vector<std::pair<int, int>>;
  EXPECT_EQ(BlocsSynthese(0), Blocs{});
  EXPECT_EQ(BlocsSynthese(6), (Blocs{{0, 6}}));
  EXPECT_EQ(BlocsSynthese(7), (Blocs{{0, 6}, {6, 7}}));
  EXPECT_EQ(BlocsSynthese(70).size(), 12u);
  EXPECT_EQ(BlocsSynthese(70).back(), (std::pair<int, int>{66, 70}));
  EXPECT_EQ(LargeursSynthese(1, 'c'), "50,30/g,c");
  EXPECT_EQ(LargeursSynthese(6, 'c'), "50,30,30,30,30,30,30/g,c,c,c,c,c,c");
  EXPECT_EQ(LargeursSynthese(2, 'd'), "50,30,30/g,d,d");
}

TEST_F(SaleSynthesisReport, SevenSimulationsMakeASixColumnBlockThenAOneColumnBlock) {
  Lance({7});
  const std::string six = "50,30,30,30,30,30,30/g,", un = "50,30/g,";
  // The labels' first lines head both blocks of both chapters, in that
  // order (the incomes' under "Revenus").
  std::vector<std::string> entetes;
  for (const auto& r : trace.rangees)
    if (r.cellules.size() > 1 && r.cellules[1].rfind("Simulation", 0) == 0)
      entetes.push_back(r.descripteur + "|" + r.cellules[0] + "|" + r.cellules[1] + "|" +
                        r.cellules.back());
  EXPECT_EQ(entetes, (std::vector<std::string>{
                         "THG/" + six + "c,c,c,c,c,c||Simulation 1|Simulation 6",
                         "THG/" + un + "c||Simulation 7|Simulation 7",
                         "TMG/" + six + "c,c,c,c,c,c|Revenus|Simulation 1|Simulation 6",
                         "TMG/" + un + "c|Revenus|Simulation 7|Simulation 7"}));
  // The values: amounts grouped, the persons' texts as written.
  const auto lignes = Cellules("L1/", " Synthèse ;");
  const auto ligne = [&](const std::string& libelle, size_t rang = 0) {
    size_t vu = 0;
    for (const auto& c : lignes)
      if (c[0] == libelle && vu++ == rang) return c;
    return std::vector<std::string>{};
  };
  EXPECT_EQ(ligne("Frais"), (std::vector<std::string>{"Frais", "12 345", "22 345", "32 345",
                                                      "42 345", "52 345", "62 345"}));
  EXPECT_EQ(ligne("Frais", 1), (std::vector<std::string>{"Frais", "72 345"}));
  EXPECT_EQ(ligne("Impôts PV (PS compris)", 1),
            (std::vector<std::string>{"Impôts PV (PS compris)", "72 835"}));
  EXPECT_EQ(ligne("Droits de succession restants", 1),
            (std::vector<std::string>{"Droits de succession restants", " (DURAND) 1 000"}));
  EXPECT_EQ(ligne("Commentaires", 1), (std::vector<std::string>{"Commentaires", "Commentaire 7"}));
  for (const auto& c : lignes) EXPECT_TRUE(c.size() == 7 || c.size() == 2 || c.size() == 1) << c[0];
  // Outline: the divider, each chapter, each continuation (a notes page
  // repeats the entry of its table's page).
  std::vector<std::string> entrees;
  for (const std::string& e : signets)
    if (entrees.empty() || entrees.back() != e) entrees.push_back(e);
  EXPECT_EQ(entrees,
            (std::vector<std::string>{
                "IMP_Simulation de Cession", "Entête de chapitre;IMPSYNCE;1", "Synthèse;IMPSYNCE;2",
                "Synthèse des simulations de cessions de droits sociaux;IMPSYNCE;2",
                "Synthèse budgétaire;IMPSYNCE;3", "Synthèse budgétaire;IMPSYNCE;2"}));
  // Divider; the assets table and its notes twice; the incomes twice.
  EXPECT_EQ(Orientations(), "PLLLLLL");
  EXPECT_EQ(Occurrences(kNote), 2);
}

TEST_F(SaleSynthesisReport, ExactlySixSimulationsMakeOneBlock) {
  Lance({6});
  EXPECT_EQ(Orientations(), "PLLL");
  EXPECT_EQ(Occurrences(kNote), 1);
  EXPECT_EQ(std::count(signets.begin(), signets.end(),
                       "Synthèse des simulations de cessions de droits sociaux;IMPSYNCE;2"),
            0);
}

TEST_F(SaleSynthesisReport, AnyTextInAFlagSelectsItsPage) {
  const struct {
    const char* options;
    bool intercalaire, synthese, budget;
  } cas[] = {
      {"IMPSYNCE,1,O,O,O", true, true, true}, {"IMPSYNCE,1,N,N,N", true, true, true},
      {"IMPSYNCE,1,,O,", false, true, false}, {"IMPSYNCE,1,O,,X", true, false, true},
      {"IMPSYNCE,1,,,", false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    Lance({1}, c.options);
    const auto a = [&](const std::string& s) {
      return std::find(signets.begin(), signets.end(), s) != signets.end();
    };
    EXPECT_EQ(a("Entête de chapitre;IMPSYNCE;1"), c.intercalaire);
    EXPECT_EQ(a("Synthèse;IMPSYNCE;2"), c.synthese);
    EXPECT_EQ(a("Synthèse budgétaire;IMPSYNCE;3"), c.budget);
    // The study ends on its last page printed: a chapter's landscape page,
    // or the divider's portrait one.
    if (c.synthese || c.budget) {
      EXPECT_TRUE(canevas.PageLandscape(canevas.PageCount()));
    } else if (c.intercalaire) {
      EXPECT_FALSE(canevas.PageLandscape(canevas.PageCount()));
    }
  }
}

TEST_F(SaleSynthesisReport, ThePartnersIncomeLinesOnlyWhenHisRowsAreNamed) {
  for (const bool nomme : {false, true}) {
    SCOPED_TRACE(nomme);
    Lance({2, nomme});
    std::vector<std::string> libelles, mobiliers;
    for (const auto& c : Cellules("L1/", "Synthèse budgétaire")) {
      libelles.push_back(c[0]);
      if (c[0] == "Mobiliers") mobiliers = c;
    }
    const std::vector<std::string> revenus = {
        "Mobiliers",     "Fonciers", "Professionnels", "Retraite", "Assurance-Vie / Capitalisation",
        "Autres revenus"};
    std::vector<std::string> attendus;
    for (const std::string& r : revenus) {
      attendus.push_back(r);
      if (nomme) attendus.push_back("");
    }
    for (const char* l :
         {"Cumul", " ", "IR", "IFI", "Autres Impôts", "Cumul", " ", " ", "Total Net"})
      attendus.push_back(l);
    EXPECT_EQ(libelles, attendus);
    // The securities are the rows' cell 4; the household's figures the
    // client's rows'.
    EXPECT_EQ(mobiliers,
              (std::vector<std::string>{"Mobiliers", "(DURAND) 1 000", "(DURAND) 2 000"}));
    const auto lignes = Cellules("L1/", "Synthèse budgétaire");
    EXPECT_EQ(lignes.back(), (std::vector<std::string>{"Total Net", "71 500", "72 500"}));
    if (nomme) {
      EXPECT_EQ(lignes[1], (std::vector<std::string>{"", "(ROUX) 500", "(ROUX) 500"}));
    }
  }
}

TEST_F(SaleSynthesisReport, MissingRowsLeaveCellsEmptyAndNoCommentsNoTable) {
  Lance({2, false, {"IWPARSYNFR"}});
  for (const auto& c : Cellules("L1/", " Synthèse ;")) {
    if (c[0] == "Frais") {
      EXPECT_EQ(c, (std::vector<std::string>{"Frais", "", ""}));
    }
  }
  // The comments give the count: none, only the chapter's title.
  Lance({2, false, {"IWPARSYNCOM"}});
  EXPECT_TRUE(Cellules("", " Synthèse ;").empty());
  EXPECT_EQ(Occurrences(kNote), 0);
  EXPECT_FALSE(Cellules("L1/", "Synthèse budgétaire").empty());
}

TEST_F(SaleSynthesisReport, SeventySimulationsPrintEveryOne) {
  Lance({70});
  std::vector<std::string> numeros, totaux;
  for (const auto& r : trace.rangees) {
    if (r.chapitre.find(" Synthèse ;") != std::string::npos && r.cellules.size() > 1 &&
        r.cellules[1].rfind("Simulation", 0) == 0)
      numeros.insert(numeros.end(), r.cellules.begin() + 1, r.cellules.end());
    if (!r.cellules.empty() && r.cellules[0] == "Total Net")
      totaux.insert(totaux.end(), r.cellules.begin() + 1, r.cellules.end());
  }
  ASSERT_EQ(numeros.size(), 70u);
  EXPECT_EQ(numeros.front(), "Simulation 1");
  EXPECT_EQ(numeros.back(), "Simulation 70");
  ASSERT_EQ(totaux.size(), 70u);
  EXPECT_EQ(totaux.back(), "770 500");
  EXPECT_EQ(Occurrences(kNote), 12);
}

}  // namespace
}  // namespace velmora
