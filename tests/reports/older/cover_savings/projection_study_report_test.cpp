// The older wealth projection study: what fields 3 to 13 choose, the
// successions' fixed widths and their persons, the evolution tables and
// charts (dates as written under the charts, amounts without their blanks in
// the scripts), the Talmo bands, and the MARTIN study as its producer writes
// it against a golden page dump.
#include "reports/older/cover_savings/projection_study_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/older/cover_savings/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

class OlderProjectionStudy : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    RegisterCoverSavingsReports();
  }
  void TearDown() override {
    CodeEdition = "";
    ReinitialiseDateSimulation();
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::vector<std::string>& lignes, const std::string& flags) {
    Recommence();
    Charge(testing::kFoyerDupont);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_Projection>("IMPPROJECT", flags);
  }
  std::vector<std::string> Descripteurs(const std::string& debut) const {
    return testing::DescripteursDebutant(trace, debut);
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& debut) const {
    return testing::CellulesDebutant(trace, debut);
  }
  std::vector<std::string> Script(size_t n, const std::string& debut) const {
    return testing::ScriptDebutant(trace, n, debut);
  }
};

// A count row, then one row a year.
std::vector<std::string> GroupeEtudeAncienne(const std::string& code, int ligne,
                                             const std::vector<std::string>& annees) {
  std::vector<std::string> r = {code + "|" + std::to_string(ligne) + "||" +
                                std::to_string(annees.size())};
  for (size_t i = 0; i < annees.size(); ++i)
    r.push_back(code + "|" + std::to_string(ligne) + "|" + std::to_string(i + 1) + "|" + annees[i]);
  return r;
}

// Person p's two headings for `heritiers` heirs, then `annees` year rows.
std::vector<std::string> SuccessionsEtudeAncienne(int p, int heritiers, int annees) {
  const std::string k = std::to_string(p);
  std::string t1 = std::to_string(heritiers), t2 = t1, an = ",1 000";
  for (int i = 1; i <= heritiers; ++i) {
    t1 += ",H" + std::to_string(i);
    t2 += ",MARTIN";
    an += "," + std::to_string(i) + "00";
  }
  std::vector<std::string> r = {"IW_SIMPRJSUC|" + k + "|1|" + t1, "IW_SIMPRJSUC|" + k + "|2|" + t2};
  for (int y = 0; y < annees; ++y)
    r.push_back("IW_SIMPRJSUC|" + k + "|" + std::to_string(3 + y) + "|" + std::to_string(2025 + y) +
                "1231" + an);
  return r;
}

// Field 3 (index 2) the cover, 4 (index 3) the divider, 5 to 13 (indexes 4
// to 12) the chapters; only "N" leaves a part out.
TEST_F(OlderProjectionStudy, FieldsChooseThePartsOnlyNLeavesOneOut) {
  const std::string titre = "IMP_Simulation : Project° patrimoniale";
  Lance({}, "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,N");
  EXPECT_EQ(signets, std::vector<std::string>{titre});
  Lance({}, "IMPPROJECT,1,N,O,N,N,N,N,N,N,N,N,O");
  EXPECT_EQ(signets, (std::vector<std::string>{titre, "Entête de chapitre;IMPPROJECT;2",
                                               "Evolution des successions;IMPPROJECT;11"}));
  // A short row prints every missing part.
  Lance({}, "IMPPROJECT,1,O,N");
  EXPECT_EQ(signets.size(), 11u);
  EXPECT_EQ(signets[1], "Page de garde;IMPPROJECT;1");
  EXPECT_EQ(signets[2], "Paramétrage ;IMPPROJECT;3");
}

// Twenty mm a heir after the year and the total, whatever the amounts, as
// long as the page holds them.
TEST_F(OlderProjectionStudy, SuccessionTablesKeepTheirWidths) {
  const std::string flags = "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,O";
  Lance({"IW_SIMPRJSUC|1|1|0", "IW_SIMPRJSUC|1|2|", "IW_SIMPRJSUC|1|3|20251231,123 456 789"},
        flags);
  EXPECT_EQ(Descripteurs("THG"), std::vector<std::string>{"THG/30/c"});
  EXPECT_EQ(Cellules("L1/10,20/c,c"), (std::vector<std::vector<std::string>>{{"2025", "123 456 789"}}));
  // Nine heirs share what the writing area leaves rather than run off it.
  Lance(SuccessionsEtudeAncienne(1, 9, 2), flags);
  EXPECT_EQ(Descripteurs("THG"), std::vector<std::string>{"THG/190/c"});
  Lance(SuccessionsEtudeAncienne(1, 2, 2), flags);
  EXPECT_EQ(Descripteurs("L"), (std::vector<std::string>{"L1/10,20,20,20/c,c,c,c",
                                                         "L2/10,20,20,20/c,c,c,c"}));
  EXPECT_EQ(Cellules("L1").at(0), (std::vector<std::string>{"2025", "1 000", "100", "200"}));
}

// The partner's table after the client's when the household row says so,
// titled by its designation in lower case; a person with headings only
// shows no row of the next person.
TEST_F(OlderProjectionStudy, TheSecondPersonsTable) {
  std::vector<std::string> lignes = SuccessionsEtudeAncienne(1, 1, 0);
  for (const std::string& l : SuccessionsEtudeAncienne(2, 1, 2)) lignes.push_back(l);
  lignes.push_back("IW_SIMPRJCON|1||Epouse");
  lignes.push_back("IW_SIMPRJCON|2||O");
  Lance(lignes, "IMPPROJECT,1,N,N,N,N,N,N,N,N,N,N,O");
  std::vector<std::string> titres;
  for (const auto& x : Cellules("TMG/50/c"))
    if (x.at(0).rfind("Simulation", 0) == 0) titres.push_back(x[0]);
  EXPECT_EQ(titres, (std::vector<std::string>{"Simulation du décès du client",
                                              "Simulation du décès du epouse"}));
  // The client's table has no line; the partner's has its two years.
  EXPECT_EQ(Cellules("L"), (std::vector<std::vector<std::string>>{{"2025", "1 000", "100"},
                                                                  {"2026", "1 000", "100"}}));
}

// Twenty years: twenty lines from "L2" and twenty points a series; amounts
// keep their blanks in the table and lose them in the script.
TEST_F(OlderProjectionStudy, EvolutionTablesAndCharts) {
  std::vector<std::string> annees;
  for (int y = 0; y < 20; ++y)
    annees.push_back("31/12/" + std::to_string(2025 + y) + ",50 - 48,12 345,1 000,11 345,9 000,0");
  Lance(GroupeEtudeAncienne("IW_SIMPRJPAT", 1, annees), "IMPPROJECT,1,N,N,N,O,N,N,N,N,N,N,N");
  const auto l = Descripteurs("L");
  ASSERT_EQ(l.size(), 20u);
  EXPECT_EQ(l[0], "L2/20,15,25,25,25,25,25/c,c,d,d,d,d,d");
  EXPECT_EQ(l[1], "L1/20,15,25,25,25,25,25/c,c,d,d,d,d,d");
  EXPECT_EQ(Cellules("L2").at(0).at(2), "12 345");
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(Script(0, "#VALEURS=#1 ").size(), 20u);
  EXPECT_EQ(Script(0, "#VALEURS=#1 ").front(), "12345");
  // Twenty dates would not fit the axis whole: the years on two digits.
  EXPECT_EQ(Script(0, "#ETIQUETTES=").front(), "25");
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  // The budget: five series, the ages column in none.
  Lance(GroupeEtudeAncienne("IW_SIMPRJBUD", 1, {"31/12/2025,50 - 48,1,2,3,4,5"}),
        "IMPPROJECT,1,N,N,N,N,N,N,N,N,O,N,N");
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(Script(0, "#COULEURS=#").size(), 5u);
  std::vector<std::string> valeurs;
  for (int n = 1; n <= 5; ++n) valeurs.push_back(Script(0, "#VALEURS=#" + std::to_string(n) + " ").at(0));
  EXPECT_EQ(valeurs, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  CodeEdition = "TALMO";
  Lance(GroupeEtudeAncienne("IW_SIMPRJBUD", 1, {"31/12/2025,50 - 48,1,2,3,4,5"}),
        "IMPPROJECT,1,N,N,N,N,N,N,N,N,O,N,N");
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 1u);
}

TEST_F(OlderProjectionStudy, GoldenMartin) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) +
                  "/tests/simulations/projection/golden/martin_project.txt");
  ASSERT_TRUE(f);
  std::vector<std::string> lignes;
  for (std::string l; std::getline(f, l);) lignes.push_back(l);
  DateSimulation = "20250101";
  Lance(lignes, "");
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/projection_study.pages.txt",
                             Pages());
  EcritPdf("older_cover_savings_projection_study");
}

}  // namespace
}  // namespace velmora
