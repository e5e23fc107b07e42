// The provident chapter of the wealth review: the sentences from the
// person's values, the guarantees table, the partner's chapter after the
// client's, and the two chart scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/current_dossier.h"
#include "foundation/system/files.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/provident_review_report.h"
#include "reports/current/products/page_text.h"
#include "reports/older/wealth_review/provident_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Jean DUPONT, married to Marie.
const char kCouplePrevoyance[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
    13 = M
    14 = 1
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = DUPONT
    6 = Marie
    13 = M
    14 = 2
)";

// One person's rows: the values, then the seven guarantee kinds.
std::string LignesPrevoyance(char p, int annees) {
  const std::string d(1, p);
  std::string r = "  IWPREVO" + d + " 1 0 | 45000\n  IWPREVO" + d + " 3 0 | " +
                  std::to_string(annees) + "\n  IWPREVO" + d + " 4 0 | 90000\n  IWPREVO" + d +
                  " 6 0 | 300000\n  IWPREVO" + d + " 7 0 | 667\n";
  for (int j = 1; j <= 7; ++j)
    r += "  IWTABPREVO" + d + " " + std::to_string(j) + " 0 | " + std::to_string(j * 1000) +
         "," + (j == 2 ? "0" : std::to_string(j * 10)) + ",300000,667,150000,100000," +
         std::to_string(j) + ",50000,1" + std::to_string(j) + "\n";
  return r;
}

class ProvidentReview : public testing::ReportHarness {
 protected:
  void TearDown() override {
    SituationCouple = 0;
    testing::ReportHarness::TearDown();
  }
  template <class Rapport = Timp_prevo_V2>
  void Lance(const std::string& flags, uint8_t situation, const std::string& lignes) {
    Recommence();
    Charge(std::string(kCouplePrevoyance) + "\nrows\n  IWTYPIMP 0 0 | " + flags + "\n" + lignes);
    SituationCouple = situation;
    Imprime<Rapport>("IMPPREVO");
  }
  std::string TexteSuiviPrevoyance() const { return testing::TexteSuiviPages(Pages()); }
  bool MontrePrevoyance(const std::string& texte) const {
    return TexteSuiviPrevoyance().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

TEST_F(ProvidentReview, LossSentenceCountsTheYearsOfActivity) {
  struct Cas {
    int annees;
    const char* fin;
  } cas[] = {{1, "correspondant à une année d'activité."},
             {0, "correspondant à une année d'activité."},
             {12, "correspondant à 12 années d'activité."}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annees);
    EXPECT_EQ(PhrasePertePrevoyance(90000, c.annees),
              std::string("Si le décès intervenait dans l'immédiat, la perte de revenus serait de "
                          "90 000 €, ") + c.fin);
    Lance("IMPPREVO,1,N,O", 0, LignesPrevoyance('1', c.annees));
    EXPECT_TRUE(MontrePrevoyance(c.fin)) << TexteSuiviPrevoyance();
  }
  EXPECT_EQ(PhrasePertePrevoyance(0, 12), "");
  EXPECT_TRUE(MontrePrevoyance("Le revenu professionnel annuel brut de Monsieur Jean DUPONT est "
                               "de 45 000 €."));
  EXPECT_TRUE(MontrePrevoyance("correspondant à 667 % du revenu annuel."));
  EXPECT_TRUE(MontrePrevoyance("Entre ces deux limites vous avez fait les choix suivants :"));
  // No values: none of the sentences.
  Lance("IMPPREVO,1,N,O", 0, "");
  EXPECT_FALSE(MontrePrevoyance("Le revenu professionnel"));
  EXPECT_FALSE(MontrePrevoyance("Entre ces deux limites"));
}

TEST_F(ProvidentReview, GuaranteeRowsAlternateStylesAndLeaveZerosEmpty) {
  Lance("IMPPREVO,1,N,O", 0, LignesPrevoyance('1', 12));
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0) styles.push_back(r.descripteur.substr(0, 6));
  EXPECT_EQ(styles, (std::vector<std::string>{"STYLE1", "STYLE2", "STYLE1", "STYLE2", "STYLE1",
                                              "STYLE2", "STYLE1"}));
  const auto ligne1 = trace.RangeesDeStyle("STYLE1");
  ASSERT_FALSE(ligne1.empty());
  EXPECT_EQ(ligne1[0].cellules, (std::vector<std::string>{"Capital décès (CD)", "1 000", "10 %",
                                                          "300 000", "667 %", "150 000"}));
  // A percentage of "0" prints nothing, not "0 %".
  const auto ligne2 = trace.RangeesDeStyle("STYLE2");
  ASSERT_FALSE(ligne2.empty());
  EXPECT_EQ(ligne2[0].cellules[0], "Capital invalidité (CI)");
  EXPECT_EQ(ligne2[0].cellules[2], "");
}

TEST_F(ProvidentReview, ThePartnersChapterFollowsAtLevelThree) {
  Lance("IMPPREVO,1,O,O,O", 1, LignesPrevoyance('1', 12) + LignesPrevoyance('2', 3));
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Prévoyance", "Entête de chapitre;IMPPREVO;1",
                         "Prévoyance de Monsieur Jean DUPONT;IMPPREVO;2",
                         "Prévoyance de Madame Marie DUPONT;IMPPREVO;3"}));
  EXPECT_TRUE(MontrePrevoyance("correspondant à 3 années d'activité."));
  // Status "N": the divider names the partner, no chapter follows for her.
  Lance("IMPPREVO,1,O,O,O", 3, LignesPrevoyance('1', 12) + LignesPrevoyance('2', 3));
  EXPECT_EQ(signets.back(), "Prévoyance de Monsieur Jean DUPONT;IMPPREVO;2");
  EcritPdf("provident_review");
}

TEST_F(ProvidentReview, TheTwoChartsCompareTheCoversOfTheirKinds) {
  Lance("IMPPREVO,1,N,O", 0, LignesPrevoyance('1', 12));
  ASSERT_EQ(trace.scripts.size(), 2u);
  Timp_prevo_V2 rapport("IMPPREVO", testing::kCleRapport, "DU000001", &signets, nullptr, &rtf,
                        &canevas);
  Tsimpression s(&rapport);
  auto attendu = [&](const std::string& largeur, int premier, int dernier,
                     const std::vector<std::string>& etiquettes) {
    std::vector<std::string> l = {"INIT=!",
                                  "#PARAMETRES=IMPRIMESANSVOIR=1",
                                  "#PARAMETRES=DIMENSIONXY=" + largeur + "+80+5",
                                  "#PARAMETRES=TYPEGRAPHE=2",
                                  "#PARAMETRES=STYLEGRAPHE=0",
                                  "#PARAMETRES=COLONNEGRILLE=1",
                                  "#PARAMETRES=DEGRADE=0",
                                  "#PARAMETRES=LEGENDE=1",
                                  "#PARAMETRES=LEGENDEPOSITION=3",
                                  "#PARAMETRES=COULEURMUR=$D5F1FF",
                                  "#PARAMETRES=COULEURFOND=$D5F1FF",
                                  "#PARAMETRES=NOMGRAPHE=" + RepertoireTemporaire + "nomgraphe",
                                  "#PARAMETRES=EXTENSIONGRAPHE=WMF",
                                  "#PARAMETRES=CONTOURGRAPHE=1",
                                  "#POLICES=FAMILLETEXTES=0+2",
                                  "#POLICES=FONT=ARIAL NARROW",
                                  "#POLICES=TAILLETEXTES=100+3",
                                  "#SERIES=#1 Garanties prof. seules",
                                  "#SERIES=#2 Garanties perso. seules",
                                  "#SERIES=#3 Total garanties actuelles",
                                  "#SERIES=#4 Garanties désirées"};
    for (int j = premier; j <= dernier; ++j) {
      // Cells 6, 8, 1 and 3 of the kind's row.
      l.push_back("#VALEURS=#1 " + std::to_string(j));
      l.push_back("#VALEURS=#2 1" + std::to_string(j));
      l.push_back("#VALEURS=#3 " + (j == 2 ? std::string("0") : std::to_string(j * 10)));
      l.push_back("#VALEURS=#4 667");
      for (int n = 1; n <= 4; ++n)
        l.push_back("#COULEURS=#" + std::to_string(n) + " " + s.CouleurGraphe(n));
      l.push_back("#ETIQUETTES=" + etiquettes[static_cast<size_t>(j - premier)]);
    }
    l.push_back("FIN=!");
    return l;
  };
  EXPECT_EQ(trace.scripts[0], attendu("75", 1, 3, {"CD", "CI", "CIP"}));
  EXPECT_EQ(trace.scripts[1], attendu("105", 4, 7, {"RD", "RI", "RIP", "IJ"}));
  // Without a table the charts still draw their kinds, at zero.
  const std::vector<std::string> vide = ScriptGaranties({}, 4, 7, 105, s);
  EXPECT_EQ(std::count(vide.begin(), vide.end(), "#VALEURS=#1 0"), 4);
}

// A kind of cover nobody holds nor wishes gives no empty chart but a sentence.
TEST_F(ProvidentReview, AChartWithNoCoverIsLeftOutWithASentence) {
  struct Cas {
    const char* nom;
    std::vector<int> vides;  // guarantee kinds whose row is all zero
    size_t graphes;
    bool capital, rente;  // the sentence standing for each chart
  };
  const Cas cas[] = {
      {"both kinds held", {}, 2, false, false},
      {"no annuity nor allowance", {4, 5, 6, 7}, 1, false, true},
      {"no capital", {1, 2, 3}, 1, true, false},
  };
  for (const Cas& c : cas) {
    std::string lignes = LignesPrevoyance('1', 12);
    for (int j : c.vides) {
      const std::string debut = "  IWTABPREVO1 " + std::to_string(j) + " 0 | ";
      const size_t d = lignes.find(debut) + debut.size();
      lignes.replace(d, lignes.find('\n', d) - d, "0,0,0,0,0,0,0,0,0");
    }
    Lance("IMPPREVO,1,N,O", 0, lignes);
    EXPECT_EQ(trace.scripts.size(), c.graphes) << c.nom;
    EXPECT_EQ(MontrePrevoyance("Aucune garantie en capital n'est en place ni souhaitée."), c.capital)
        << c.nom;
    EXPECT_EQ(MontrePrevoyance(
                  "Aucune garantie en rente ni indemnité journalière n'est en place ni souhaitée."),
              c.rente)
        << c.nom;
  }
}

// ---- The older layout's row --------------------------------------------------

TEST_F(ProvidentReview, OlderLayoutNumbersThePersonsChaptersAndListsOnlyThoseThatPrint) {
  const std::string lignes = LignesPrevoyance('1', 1) + LignesPrevoyance('2', 3);
  Lance<Timp_prevo>("IMPPREVO,1,N,O,O", 1, lignes);
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Prévoyance", "Prévoyance de Monsieur Jean DUPONT;IMPPREVO;2",
                         "Prévoyance de Madame Marie DUPONT;IMPPREVO;3"}));
  EXPECT_TRUE(MontrePrevoyance("correspondant à une année d'activité."));
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  // Status "N": neither the partner's chapter nor her line on the divider.
  Lance<Timp_prevo>("IMPPREVO,1,O,O,O", 3, lignes);
  EXPECT_EQ(signets.back(), "Prévoyance de Monsieur Jean DUPONT;IMPPREVO;2");
  std::vector<std::string> intercalaires;
  for (const std::string& e : trace.elements)
    if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaires.push_back(e);
  ASSERT_EQ(intercalaires.size(), 1u);
  EXPECT_NE(intercalaires[0].find(Cp1252ToUtf8(";De Monsieur Jean DUPONT;")), std::string::npos)
      << intercalaires[0];
  EXPECT_EQ(intercalaires[0].find("Marie"), std::string::npos) << intercalaires[0];
}

TEST_F(ProvidentReview, OlderLayoutPlacesEachRiskOnTheLineOfItsNumber) {
  std::string lignes;
  for (const char* j : {"1", "2", "4", "5", "6", "7", "8"})
    lignes += std::string("  IWTABPREVO1 ") + j + " 0 | " + j + "000,12,0,0,0,0,0,0,0\n";
  Lance<Timp_prevo>("IMPPREVO,1,N,O", 0, lignes);
  std::vector<std::vector<std::string>> risques;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0) risques.push_back(r.cellules);
  ASSERT_EQ(risques.size(), 7u);
  EXPECT_EQ(risques[0], (std::vector<std::string>{"Capital décès (CD)", "1 000", "12 %", "", "", ""}));
  EXPECT_EQ(risques[2], (std::vector<std::string>{"Capital invalidité professionnelle (CIP)", "",
                                                  "", "", "", ""}));
  EXPECT_EQ(risques[3][0], "Rente décès (RD)");
  EXPECT_EQ(risques[3][1], "4 000");
  EXPECT_EQ(risques[6][1], "7 000");
  EXPECT_EQ(trace.anomalies.size(), 1u);
  // The current layout reads them in order: the fourth row under the third label.
  Lance("IMPPREVO,1,N,O", 0, lignes);
  EXPECT_EQ(trace.RangeesDeStyle("STYLE1")[1].cellules[1], "4 000");
}

}  // namespace
}  // namespace velmora
