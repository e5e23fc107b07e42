// The projection report on small projection jobs: the chapters whatever the
// flags, the hypotheses and growth rates, the yearly estate and budget
// tables, and the chart of the disposable budget over the years.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/projection_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Household DU<numero>: Jean, born 1 June 1970, retiring at 62 (2032); in a
// couple, Marie, born 1 March 1972, retiring at 63 (2035).
std::string FoyerProjection(const std::string& numero, const char* situation, bool conjoint) {
  std::string r = "records CLIENT\n"
                  "  record\n    1 = DU\n    2 = " + numero +
                  "\n    3 = 1\n    4 = DUPONT\n    6 = Jean\n    13 = " + situation +
                  "\n    14 = 1\n    15 = 19700601\n    20 = 62\n";
  if (conjoint)
    r += "  record\n    1 = DU\n    2 = " + numero +
         "\n    3 = 2\n    4 = DUPONT\n    6 = Marie\n    13 = " + situation +
         "\n    14 = 2\n    15 = 19720301\n    20 = 63\n";
  return r;
}

const std::vector<std::string> kHypotheses = {
    "CYCLEDUREE|||15",     "CYCLEINFLA|||2",      "CYCLEBIEN|1||1.5", "CYCLEBIEN|2||2",
    "CYCLEBIEN|3||0",      "CYCLEBIEN|4||3",      "CYCLEBIEN|5||1",   "CYCLEBIEN|6||0.5",
    "CYCLEBIEN|7||2.5",    "CYCLEBIEN|8||4",      "CYCLEFLUX|1||2",   "CYCLEFLUX|2||1.5",
    "CYCLEFLUX|3||1",      "CYCLEFLUX|4||0",      "CYCLEFLUX|5||1",   "CYCLEFLUX|6||2",
};

// Own-use real estate 200 000 and loans 50 000, two years.
const std::vector<std::string> kPatrimoine = {
    "TABCYCLE1|||200000,0,0,0,0,0,0,0,50000,0,0",
    "TABCYCLE1|1||1.02,0,0,0,0,0,0,0,0.9,0,0",
    "TABCYCLE1|2||1.0404,0,0,0,0,0,0,0,0.8,0,0",
};

// Professional income 40 000 (desired pensions 30 000 in its place), life
// insurance 1 000, loan 12 000, expenses 20 000, tax 5 000.
const char kBudgetPresent[] =
    "TABCYCLE2|||40000,0,0,0,1000,0,12000,0,20000,5000,0,0,0,30000";

using Cellules = std::vector<std::string>;
using Tableau = std::vector<Cellules>;

class ProjectionReport : public testing::ReportHarness {
 protected:
  void Prepare(const std::string& numero, const char* situation, bool conjoint,
               const std::vector<std::string>& lignes, const std::string& options) {
    Recommence();
    CodeDossierCourant = "DU" + numero + "1";
    std::string fixture = FoyerProjection(numero, situation, conjoint);
    if (!options.empty()) fixture += "rows\n  IWTYPIMP 0 0 | " + options + "\n";
    Charge(fixture);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  }
  void Lance(const std::string& numero, const char* situation, bool conjoint,
             const std::vector<std::string>& lignes,
             const std::string& options = "IMPPROJ,1,O,O,O,O") {
    Prepare(numero, situation, conjoint, lignes, options);
    Imprime<Timp_ProjBienBudg_V2>("IMPPROJ");
  }

  Tableau Rangs(const std::string& descripteur, const std::string& chapitre) const {
    return trace.CellulesDuChapitre(descripteur, chapitre);
  }
  std::vector<std::string> Graphe() const {
    return trace.scripts.empty() ? std::vector<std::string>() : trace.scripts.back();
  }
  std::vector<std::string> LignesGraphe(const std::string& debut) const {
    std::vector<std::string> r;
    for (const std::string& l : Graphe())
      if (l.rfind(debut, 0) == 0) r.push_back(l.substr(debut.size()));
    return r;
  }
};

const char kPatrimoineChapitre[] = "Evolution du patrimoine";
const char kBudgetChapitre[] = "Evolution du budget";

TEST_F(ProjectionReport, TheDividerAndTheThreeChaptersPrintWhateverTheFlags) {
  RegisterWealthReviewReports();
  const std::vector<std::string> attendus = {
      "IMP_Projection", "Entête de chapitre...;IMPPROJ;1", "Evolution du patrimoine;IMPPROJ;2",
      "Evolution du budget;IMPPROJ;3", "Hypothèse d'évolution du budget disponible;IMPPROJ;4"};
  const char* const options[] = {"IMPPROJ,1,N,N,N,N", "IMPPROJ,1,O,O,O,O", ""};
  const char* const numeros[] = {"300001", "300002", "300003"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(options[i]);
    Prepare(numeros[i], "C", false, kHypotheses, options[i]);
    EXPECT_EQ(ImprimeParCode("IMPPROJ", options[i]), "Timp_ProjBienBudg_V2");
    EXPECT_EQ(signets, attendus);
    ASSERT_FALSE(trace.elements.empty());
    EXPECT_EQ(trace.elements.front(),
              "INTERCALAIRE|DIVUVA; PROJECTION ;Jean DUPONT;Evolution du patrimoine;"
              "Evolution du budget;Hypothèse d'évolution du budget disponible;");
    EXPECT_EQ(canevas.PageCount(), 4);
  }
}

TEST_F(ProjectionReport, HypothesesAndGrowthRatesByPairs) {
  Lance("300011", "C", false, kHypotheses);
  const Tableau hypotheses = {{"Durée de l'étude", ":", "15 ans"}, {"Inflation", ":", "2,0 %"}};
  EXPECT_EQ(Rangs("LB/45,5,30/", kPatrimoineChapitre), hypotheses);
  EXPECT_EQ(Rangs("LB/45,5,30/", kBudgetChapitre), hypotheses);
  // The second class of a pair on the left; a rate of 0 prints nothing.
  EXPECT_EQ(Rangs("LB/45,5,20,10,45,5,20/", kPatrimoineChapitre),
            (Tableau{{"Immobilier de rapport", ":", "2,0 %", " ", "Immobilier d'usage", ":", "1,5 %"},
                     {"Valeurs mobilières", ":", "3,0 %", " ", "Foncier", ":", ""},
                     {"Valeurs diverses", ":", "0,5 %", " ", "Liquidités", ":", "1,0 %"},
                     {"Primes périodiques", ":", "4,0 %", " ", "Patrimoine professionnel", ":",
                      "2,5 %"}}));
  EXPECT_EQ(Rangs("LB/45,5,20,10,45,5,20/", kBudgetChapitre),
            (Tableau{{"Revenus immobiliers", ":", "1,5 %", " ", "Revenus professionnels", ":", "2,0 %"},
                     {"Revenus mobiliers", ":", "", " ", "Revenus fonciers", ":", "1,0 %"},
                     {"Dépenses", ":", "2,0 %", " ", "Autres revenus", ":", "1,0 %"}}));
}

TEST_F(ProjectionReport, TheEstateTableMultipliesThePresentAmountsByEachYearsFactors) {
  std::vector<std::string> lignes = kHypotheses;
  lignes.insert(lignes.end(), kPatrimoine.begin(), kPatrimoine.end());
  Lance("300021", "C", false, lignes);
  // Year = work year + index; loans and debts lower the total.
  EXPECT_EQ(Rangs("L1/", kPatrimoineChapitre),
            (Tableau{{"2025", "204 000", "", "", "", "", "45 000", "", "159 000"}}));
  EXPECT_EQ(Rangs("L2/", kPatrimoineChapitre),
            (Tableau{{"2026", "208 080", "", "", "", "", "40 000", "", "168 080"}}));
  EXPECT_NE(Pages().find(Cp1252ToUtf8("(Montants exprimés en euros)")), std::string::npos);
}

TEST_F(ProjectionReport, TheBudgetTableShowsEachPersonsAge) {
  const std::vector<std::string> annees = {kBudgetPresent,
                                           "TABCYCLE2|1||1,0,0,0,1,0,1,0,1,1,0,0,0,1",
                                           "TABCYCLE2|2||1.1,0,0,0,1,0,1,0,1.1,1,0,0,0,1"};
  const struct {
    const char* numero;
    const char* situation;
    bool conjoint;
    const char* civilites;
    const char* ages1;
    const char* ages2;
  } cas[] = {
      // The ages on each year's day of the work date (born 1 June 1970 and
      // 1 March 1972: his birthday still to come, hers past).
      {"300031", "C", false, "Mr", "54      ", "55      "},
      {"300032", "M", true, "Mr Mme", "54      53", "55      54"},
      {"300033", "P", true, "Mr Mme", "54      53", "55      54"},
      {"300034", "N", true, "Mr Mme", "54      53", "55      54"},
      {"300035", "V", true, "Mr", "54      ", "55      "},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.situation);
    std::vector<std::string> lignes = kHypotheses;
    lignes.insert(lignes.end(), annees.begin(), annees.end());
    Lance(c.numero, c.situation, c.conjoint, lignes);
    const Tableau entete = Rangs("TMG/", kBudgetChapitre);
    ASSERT_EQ(entete.size(), 3u);
    EXPECT_EQ(entete[1][1], c.civilites);
    // Income 44 000 (of which life insurance 1 000 apart); charges and taxes
    // lower the budget.
    EXPECT_EQ(Rangs("L1/", kBudgetChapitre),
              (Tableau{{"2025", c.ages1, "40 000", "1 000", "32 000", "5 000", "4 000"}}));
    EXPECT_EQ(Rangs("L2/", kBudgetChapitre),
              (Tableau{{"2026", c.ages2, "44 000", "1 000", "34 000", "5 000", "6 000"}}));
  }
}

TEST_F(ProjectionReport, TheChartMarksOddYearsAndRetirements) {
  std::vector<std::string> lignes = {"CYCLEDUREE|||12", kBudgetPresent};
  for (int n = 1; n <= 12; ++n)
    lignes.push_back("TABCYCLE2|" + std::to_string(n) + "||1,0,0,0,1,0,1,0,1,1,0,0,0,1");
  Lance("300041", "M", true, lignes);
  // 2032 the client's retirement (year 8), 2035 the partner's (year 11).
  EXPECT_EQ(LignesGraphe("#ETIQUETTES="),
            (std::vector<std::string>{"25", "", "27", "", "29", "", "31", "R", "33", "", "R", ""}));
  // Estimated: 40 000 + 1 000 - 37 000; desired: 30 000 + 1 000 - 37 000.
  EXPECT_EQ(LignesGraphe("#VALEURS=#1 ").front(), "4000");
  EXPECT_EQ(LignesGraphe("#VALEURS=#2 ").front(), "-6000");
  EXPECT_EQ(LignesGraphe("#VALEURS=#3 ").front(), "41000");
  EXPECT_EQ(LignesGraphe("#VALEURS=#4 ").front(), "31000");
  const std::vector<std::string> script = Graphe();
  ASSERT_GE(script.size(), 2u);
  EXPECT_EQ(script[1], "#PARAMETRES=IMPRIMESANSVOIR=1");
  EXPECT_EQ(script.back(), "FIN=!");
  EXPECT_EQ(script[script.size() - 2], "#POLICES=TAILLEXY=18+18");
}

TEST_F(ProjectionReport, TheChartHoldsFortyYearsAndNoneForAMissingDuration) {
  const struct {
    const char* numero;
    const char* duree;  // nullptr: no duration row
    int annees;         // year rows
    size_t points;
  } cas[] = {
      {"300051", "41", 41, 40},  // logged
      {"300052", "12", 5, 12},  // the later points at 0
      {"300053", "-3", 5, 0},
      {"300054", nullptr, 5, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.numero);
    std::vector<std::string> lignes = {kBudgetPresent};
    if (c.duree) lignes.push_back(std::string("CYCLEDUREE|||") + c.duree);
    for (int n = 1; n <= c.annees; ++n)
      lignes.push_back("TABCYCLE2|" + std::to_string(n) + "||1,0,0,0,1,0,1,0,1,1,0,0,0,1");
    Lance(c.numero, "C", false, lignes);
    EXPECT_EQ(LignesGraphe("#ETIQUETTES=").size(), c.points);
    EXPECT_EQ(LignesGraphe("#VALEURS=#1 ").size(), c.points);
    EXPECT_EQ(trace.anomalies.size(), c.points == 40 ? 1u : 0u);
    if (c.points == 12) {
      EXPECT_EQ(LignesGraphe("#VALEURS=#1 ")[4], "4000");
      EXPECT_EQ(LignesGraphe("#VALEURS=#1 ")[5], "0");
      EXPECT_EQ(LignesGraphe("#ETIQUETTES=")[6], "");
    }
  }
}

TEST_F(ProjectionReport, MissingRowsAndPartnerGiveEmptyTextsNotLeftovers) {
  Charge(FoyerProjection("300069", "M", true));
  // A couple without the partner's record, no duration, inflation nor
  // present amounts; another household's partner left in the CLIENT buffer.
  Prepare("300061", "M", false,
          {"TABCYCLE1|1||1.02,0,0,0,0,0,0,0,0.9,0,0", "TABCYCLE2|1||1,0,0,0,1,0,1,0,1,1,0,0,0,1"},
          "IMPPROJ,1,O,O,O,O");
  HLitRecherche("CLIENT", "CODCLI", "DU3000692");
  ASSERT_FALSE(HEnDehors());
  Imprime<Timp_ProjBienBudg_V2>("IMPPROJ");
  const Tableau hypotheses = {{"Durée de l'étude", ":", ""}, {"Inflation", ":", ""}};
  EXPECT_EQ(Rangs("LB/45,5,30/", kPatrimoineChapitre), hypotheses);
  EXPECT_EQ(Rangs("L1/", kPatrimoineChapitre),
            (Tableau{{"2025", "", "", "", "", "", "", "", ""}}));
  EXPECT_EQ(Rangs("L1/", kBudgetChapitre), (Tableau{{"2025", "54      1", "", "", "", "", ""}}));
  EXPECT_EQ(Rangs("TMG/", kBudgetChapitre).at(1).at(1), "Mr ");
}

TEST_F(ProjectionReport, AStudyOfTwentyYearsOnItsPages) {
  std::vector<std::string> lignes = kHypotheses;
  lignes[0] = "CYCLEDUREE|||20";
  lignes.push_back("TABCYCLE1|||300000,150000,20000,80000,40000,10000,60000,0,120000,5000,2000");
  lignes.push_back("TABCYCLE2|||45000,8000,1000,2000,1500,500,12000,1000,24000,6000,500,300,200,38000");
  for (int n = 1; n <= 20; ++n) {
    const double croissance = 1 + 0.02 * n;
    // The professional income gives way to the pensions in 2032 (year 8).
    const double pension = n >= 8 ? 0.6 : croissance;
    const double emprunt = n <= 10 ? 1 : 0;
    std::string facteurs1, facteurs2;
    for (int i = 0; i < 11; ++i)
      facteurs1 += (i ? "," : "") + std::to_string(i == 8 ? 1 - 0.08 * std::min(n, 12) : croissance);
    for (int i = 0; i < 14; ++i)
      facteurs2 += (i ? "," : "") + std::to_string(i == 0 ? pension
                                                   : i == 13 ? (n >= 8 ? 0.75 : croissance)
                                                   : i == 6  ? emprunt
                                                             : croissance);
    lignes.push_back("TABCYCLE1|" + std::to_string(n) + "||" + facteurs1);
    lignes.push_back("TABCYCLE2|" + std::to_string(n) + "||" + facteurs2);
  }
  Lance("300081", "M", true, lignes);
  // Its headings' words set whole, a little smaller, rather than broken
  // by their last letters ("Ann-ée"): the tables hold on four pages.
  EXPECT_EQ(canevas.PageCount(), 4);
  EXPECT_EQ(Rangs("L1/", kPatrimoineChapitre).size(), 10u);
  EXPECT_EQ(Rangs("L2/", kBudgetChapitre).size(), 10u);
  EXPECT_EQ(LignesGraphe("#ETIQUETTES=").size(), 20u);
  // The amounts line ends where the 170 mm table, centred, ends.
  for (const auto& it : canevas.Pages().at(1).items)
    if (it.kind == CanvasItem::Kind::Text && it.text.rfind("(Montants", 0) == 0) {
      EXPECT_EQ(it.justify, Justify::Right);
    }
  EXPECT_FALSE(EcritPdf("projection").empty());
}

}  // namespace
}  // namespace velmora
