// The statement of needs: only the headings with something to guarantee,
// grouped by domain with their spacers, the cost of a provident need, and
// the succession paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/needs_summary_report.h"
#include "reports/older/wealth_review/needs_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Ten rows of the client; `supplements` the rows (1 to 10) with an
// additional amount, the others wished but covered.
std::string LignesBesoins(const std::vector<int>& supplements) {
  std::string r = "rows\n  IWTYPIMP 0 0 | IMPPRECO,1,N,O\n";
  for (int j = 1; j <= 10; ++j) {
    bool manque = false;
    for (int s : supplements) manque = manque || s == j;
    const std::string cout = j == 1 ? "1500" : j <= 8 ? "0.01500" : "";
    r += "  IWPRECO1 " + std::to_string(j) + " 0 | " + (j >= 9 ? "0" : "50000") + "," +
         (manque ? "12000" : "0") + (cout.empty() ? "" : "," + cout) + "\n";
  }
  return r;
}

class NeedsSummary : public testing::ReportHarness {
 protected:
  template <class Rapport = Timp_preco_V2>
  void Lance(const std::string& lignes) {
    Recommence();
    Charge(std::string(testing::kFoyerDupont) + "    14 = 1\n" + lignes);
    Imprime<Rapport>("IMPPRECO");
  }
  // The body of the table: "SST1 <group>", "L1 <label>" and "LV6".
  std::vector<std::string> Corps() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees) {
      const std::string style = l.descripteur.substr(0, l.descripteur.find('/'));
      if (style == "LV6") r.push_back(style);
      if ((style == "SST1" || style == "L1") && !l.cellules.empty())
        r.push_back(style + " " + l.cellules[0]);
    }
    return r;
  }
  bool MontreSuccession() const {
    return Pages().find(Cp1252ToUtf8("de régler les droits de succession")) != std::string::npos;
  }
};

TEST_F(NeedsSummary, OnlyTheHeadingsWithSomethingToGuaranteeAreGrouped) {
  struct Cas {
    std::vector<int> supplements;
    std::vector<std::string> corps;
    bool succession;
  } cas[] = {
      {{2, 5}, {"SST1 Prévoyance", "L1 Capital décès", "L1 Rente décès", "LV6"}, false},
      {{1, 9},
       {"SST1 Retraite", "L1 Rente annuelle", "LV6", "SST1 Droits de succession",
        "L1 Capital à garantir si décès en premier", "LV6"},
       true},
      {{3}, {"SST1 Prévoyance", "L1 Capital invalidité ", "LV6"}, false},
      {{10}, {"SST1 Droits de succession", "L1 Capital à garantir si décès en second", "LV6"},
       true},
      {{}, {}, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.corps.empty() ? "none" : c.corps.back());
    Lance(LignesBesoins(c.supplements));
    EXPECT_EQ(Corps(), c.corps);
    EXPECT_EQ(MontreSuccession(), c.succession);
    EXPECT_EQ(trace.RangeesDeStyle("FBG").size(), 1u);
  }
}

TEST_F(NeedsSummary, CostsOfRetirementAndProvidentNeeds) {
  Lance(LignesBesoins({1, 4, 9}));
  const auto l1 = trace.RangeesDeStyle("L1");
  ASSERT_EQ(l1.size(), 3u);
  // Retirement: the cost as written; provident: 12 000 x 0.015; duties: none.
  EXPECT_EQ(l1[0].cellules,
            (std::vector<std::string>{"Rente annuelle", "50 000", "12 000", "1 500"}));
  EXPECT_EQ(l1[1].cellules, (std::vector<std::string>{"Capital invalidité professionnelle",
                                                      "50 000", "12 000", "180"}));
  EXPECT_EQ(l1[2].cellules[3], "");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Etats des besoins",
                                               "Etat des besoins de Monsieur Jean DUPONT;IMPPRECO;2"}));
  EcritPdf("needs_summary");
  // A cost of a few cents prints nothing rather than "0".
  Recommence();
  Charge(std::string(testing::kFoyerDupont) +
         "rows\n  IWTYPIMP 0 0 | IMPPRECO,1,N,O\n  IWPRECO1 1 0 | 0,0,0\n"
         "  IWPRECO1 2 0 | 1000,30,0.01500\n");
  Imprime<Timp_preco_V2>("IMPPRECO");
  ASSERT_EQ(trace.RangeesDeStyle("L1").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules,
            (std::vector<std::string>{"Capital décès", "1 000", "30", " "}));
}

// ---- The older layout's row --------------------------------------------------

// Only rows 2 and 9 written, each on its own line number: nothing shifts.
TEST_F(NeedsSummary, OlderLayoutPlacesEachNeedOnTheLineOfItsNumber) {
  Lance<Timp_preco>(
      "rows\n  IWTYPIMP 0 0 | IMPPRECO,1,N,O\n  IWPRECO1 2 0 | 0,100000,0.0125\n"
      "  IWPRECO1 9 0 | 0,40000\n  IWPRECO1 11 0 | 0,5000\n");
  EXPECT_EQ(Corps(), (std::vector<std::string>{"SST1 Prévoyance", "L1 Capital décès", "LV6",
                                               "SST1 Droits de succession",
                                               "L1 Capital à garantir si décès en premier", "LV6"}));
  const auto l1 = trace.RangeesDeStyle("L1");
  ASSERT_EQ(l1.size(), 2u);
  EXPECT_EQ(l1[0].cellules[3], "1 250");
  EXPECT_EQ(l1[1].cellules[3], "");
  EXPECT_TRUE(MontreSuccession());
  EXPECT_EQ(trace.anomalies.size(), 1u);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_EQ(signets.back(), "Etat des besoins de Monsieur Jean DUPONT;IMPPRECO;2");
  // Row 1's cost is its own cell, not a product.
  Lance<Timp_preco>("rows\n  IWTYPIMP 0 0 | IMPPRECO,1,N,O\n  IWPRECO1 1 0 | 0,1200,350\n");
  ASSERT_EQ(trace.RangeesDeStyle("L1").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("L1")[0].cellules[3], "350");
}

}  // namespace
}  // namespace velmora
