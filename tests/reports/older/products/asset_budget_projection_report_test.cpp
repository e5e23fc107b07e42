// The older asset and budget projection: its divider and chapters whatever
// the flags, the twin's tables with the older layout's rows, the ages, the
// rate lines, a year's estate total worked by hand, and the older chart's
// series and retirement labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/older/products/asset_budget_projection_report.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Jean, 50 at the work date (7 March 2024), retiring at 62 (2035); in a
// couple, Marie, retiring at 63 in 2030 (work year + 6).
std::string FoyerAncien(const char* situation, bool conjoint) {
  std::string r = std::string("records CLIENT\n  record\n    1 = DU\n    2 = 000001\n    3 = 1\n") +
                  "    4 = DUPONT\n    6 = Jean\n    13 = " + situation +
                  "\n    14 = 1\n    15 = 19730601\n    20 = 62\n";
  if (conjoint)
    r += std::string("  record\n    1 = DU\n    2 = 000001\n    3 = 2\n    4 = DUPONT\n") +
         "    6 = Marie\n    13 = " + situation + "\n    14 = 2\n    15 = 19670301\n    20 = 63\n";
  return r;
}

const std::vector<std::string> kHypotheses = {
    "CYCLEDUREE|||3",  "CYCLEINFLA|||2",   "CYCLEBIEN|1||1.5", "CYCLEBIEN|2||2",
    "CYCLEBIEN|3||0",  "CYCLEBIEN|4||3",   "CYCLEBIEN|5||1",   "CYCLEBIEN|6||0.5",
    "CYCLEBIEN|7||2.5", "CYCLEBIEN|8||4",  "CYCLEFLUX|1||2",   "CYCLEFLUX|2||1.5",
    "CYCLEFLUX|3||1",  "CYCLEFLUX|4||0",   "CYCLEFLUX|5||1",   "CYCLEFLUX|6||2",
    // Bases: own use 200 000, letting 100 000, securities 50 000, cash
    // 10 000, loans 50 000, debts 5 000, periodic premiums 1 000.
    "TABCYCLE1|||200000,100000,0,50000,10000,0,0,0,50000,5000,1000",
    "TABCYCLE1|1||1.02,1.03,0,1.05,1.01,0,0,0,0.9,1,1",
    // Income 40 000 (desired pensions 30 000), life insurance 1 000,
    // loan 12 000, expenses 20 000, tax 5 000.
    "TABCYCLE2|||40000,0,0,0,1000,0,12000,0,20000,5000,0,0,0,30000",
    "TABCYCLE2|1||1,0,0,0,1,0,1,0,1,1,0,0,0,1",
    "TABCYCLE2|2||1,0,0,0,1,0,1,0,1,1,0,0,0,1",
    "TABCYCLE2|3||1,0,0,0,1,0,1,0,1,1,0,0,0,1",
};

class OlderAssetBudgetProjection : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    RegisterOlderProductReports();
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    ImpressionsActuelles = true;
    testing::ReportHarness::TearDown();
  }
  void Lance(const char* situation, bool conjoint, std::vector<std::string> lignes = kHypotheses,
             const std::string& flags = "IMPPROJ,1,N,N,N,N") {
    Recommence();
    CodeDossierCourant = "DU0000011";
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    Charge(FoyerAncien(situation, conjoint));
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    ImpressionsActuelles = false;
    Timp_ProjBienBudg rapport("IMPPROJ", testing::kCleRapport, "DU000001", &signets, &riche,
                              &rtf, &canevas);
    rapport.Imprime(flags);
    foyer = rapport.Foyer;
    ImpressionsActuelles = true;
  }
  std::vector<std::string> Graphe(const std::string& prefixe) const {
    std::vector<std::string> r;
    if (trace.scripts.empty()) return r;
    for (const std::string& l : trace.scripts.back())
      if (l.rfind(prefixe, 0) == 0) r.push_back(l.substr(prefixe.size()));
    return r;
  }
  FoyerProjection foyer;
};

TEST_F(OlderAssetBudgetProjection, DividerAndChaptersWhateverTheFlags) {
  Lance("C", false);
  EXPECT_EQ(signets,
            (std::vector<std::string>{"IMP_Projection", "Entête de chapitre...;IMPPROJ;1",
                                      "Evolution du patrimoine;IMPPROJ;2",
                                      "Evolution du budget;IMPPROJ;3",
                                      "Hypothèse d'évolution du budget disponible;IMPPROJ;4"}));
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "INTERCALAIRE|DIVUVA; PROJECTION ;Jean DUPONT;Evolution du patrimoine;"
                      "Evolution du budget;Hypothèse d'évolution du budget disponible;"),
            trace.elements.end());
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
}

TEST_F(OlderAssetBudgetProjection, RatesAgesAndTheEstateTotal) {
  Lance("C", false);
  const auto taux = trace.CellulesDuChapitre("LB/45,5,20,10,45,5,20", "Evolution du patrimoine");
  ASSERT_EQ(taux.size(), 4u);
  EXPECT_EQ(taux[0], (std::vector<std::string>{"Immobilier de rapport", ":", "2,0 %", " ",
                                               "Immobilier d'usage", ":", "1,5 %"}));
  // Year 1: 204 000 + 103 000, 52 500 + 10 100, loans 45 000 + 5 000,
  // premiums 1 000; total 204 000 + 103 000 + 52 500 + 10 100 + 1 000
  // - 45 000 - 5 000 = 320 600.
  EXPECT_EQ(trace.CellulesDuChapitre("L1", "Evolution du patrimoine"),
            (std::vector<std::vector<std::string>>{
                {"2025", "307 000", "62 600", "", "", "", "50 000", "1 000", "320 600"}}));
  const auto budget = trace.CellulesDuChapitre("L1", "Evolution du budget");
  ASSERT_EQ(budget.size(), 2u);
  // 2027: the ages on that year's day of the work date (born June 1973,
  // birthday still to come, and March 1967, past).
  EXPECT_EQ(budget[1][1], "53      ");
  // A lower-case status counts as its capital.
  Lance("n", true);
  EXPECT_EQ(foyer.SituationFoyer, 3);
  EXPECT_EQ(trace.CellulesDuChapitre("L1", "Evolution du budget")[1][1], "53      60");
}

TEST_F(OlderAssetBudgetProjection, ChartSeriesAndRetirementLabels) {
  std::vector<std::string> lignes = kHypotheses;
  lignes[0] = "CYCLEDUREE|||12";
  for (int n = 4; n <= 12; ++n)
    lignes.push_back("TABCYCLE2|" + std::to_string(n) + "||1,0,0,0,1,0,1,0,1,1,0,0,0,1");
  Lance("M", true, lignes);
  const std::vector<std::string> etiquettes = Graphe("#ETIQUETTES=");
  ASSERT_EQ(etiquettes.size(), 12u);
  EXPECT_EQ(etiquettes[0], "25");
  EXPECT_EQ(etiquettes[1], "");
  EXPECT_EQ(etiquettes[5], "R");   // the partner's retirement, an even year
  EXPECT_EQ(etiquettes[10], "R");  // the client's
  // Incomes 41 000 (estimated pensions 40 000), outgoings 37 000, desired
  // pensions 30 000: each series carries its legend's values ("Budget
  // disponible estimé", "… avec retraites souhaitées", "Revenus & retraites
  // estimées", "… souhaitées").
  EXPECT_EQ(Graphe("#VALEURS=#1 ")[0], "4000");
  EXPECT_EQ(Graphe("#VALEURS=#2 ")[0], "-6000");
  EXPECT_EQ(Graphe("#VALEURS=#3 ")[0], "41000");
  EXPECT_EQ(Graphe("#VALEURS=#4 ")[0], "31000");
}

// A study longer than its rows charts zero amounts with no label.
TEST_F(OlderAssetBudgetProjection, YearsBeyondTheRowsChartZero) {
  std::vector<std::string> lignes = kHypotheses;
  lignes[0] = "CYCLEDUREE|||5";
  Lance("C", false, lignes);
  ASSERT_EQ(Graphe("#ETIQUETTES=").size(), 5u);
  EXPECT_EQ(Graphe("#ETIQUETTES=")[4], "");
  EXPECT_EQ(Graphe("#VALEURS=#1 ")[4], "0");
}

}  // namespace
}  // namespace velmora
