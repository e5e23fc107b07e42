// The older study of the takeover of a sole proprietorship: the class the
// wizard picks in the older layout, the divider asked for by "O" alone, the
// mark-up's heading by the law of the detail's first year, the taxable
// profit as the sum of the gross profit and the mark-up as printed, and
// GARNIER's shop from its producer's rows against its golden. The golden was
// read against the rows before it was accepted: remunerations of 2023 and
// 2024, 300 000 + 10 310 of duties = 310 310, 240 000 borrowed over 40
// quarterly instalments, the schedule's totals 52 374 of interest, 240 000 of
// capital and 292 374 of instalments, the taxable profit of 2025 26 438 (no
// mark-up: the buyer is a member of an approved centre).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/older/business/takeover_older_fixture.h"
#include "reports/older/business/takeover_sole_proprietorship.h"

namespace velmora {
namespace {

const char kGoldenReprEIAncien[] = "tests/reports/older/business/golden/";

std::vector<std::string> LignesBoutiqueAncienne(const std::vector<std::string>& remplace = {}) {
  return testing::LignesDumpReprise("garnier_shop.txt", remplace);
}

// The detail's first year with its gross profit and mark-up (cells 10, 11).
std::string AnneeBICAncienne(const std::string& annee, const std::string& benefice,
                             const std::string& majoration) {
  return "IW_SIMSEL8A|||" + annee + ",320 000,260 310,18 604,9 303,,5 345,,293 562," + benefice +
         "," + majoration +
         ",7 931,26 438,320 000,260 310,18 604,,9 303,,5 345,2 280,19 934,315 776,4 224,7 931,"
         "-3 707,";
}

class OlderTakeoverShop : public testing::RepriseAncienneEssai {
 protected:
  // Row `annee` of the fiscal and budget table: its twelve cells.
  std::vector<std::string> LigneBIC(const std::string& annee) const {
    for (const auto& r : trace.rangees)
      if (r.cellules.size() == 12 && r.cellules[0] == annee) return r.cellules;
    return {};
  }
};

TEST_F(OlderTakeoverShop, GarnierShopAgainstItsGolden) {
  EXPECT_EQ(LanceDumpAncienne("IMPSIMEI", LignesBoutiqueAncienne()), "Timp_ReprEI");
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                           "IMP_Simulation : Reprise", "Page de garde;IMPSIMEI;2",
                           "Entête de chapitre;IMPSIMEI;3", "Informations générales;IMPSIMEI;4",
                           "Paramètres du BIC;IMPSIMEI;5", "Synthèse des résultats;IMPSIMEI;6",
                           "Tableau d'amortissement;IMPSIMEI;7", "Détail des calculs;IMPSIMEI;8"}));
  EXPECT_TRUE(Ecrit("Rémunération de 2023"));
  EXPECT_TRUE(Ecrit("Abattement de 300 000"));
  EXPECT_TRUE(Ecrit("292 374"));
  // 2025's gross profit 37 837 (no duties under the close-relative
  // allowance; contributions and CSG on one single base, the family
  // allowances' rate unrounded), no mark-up: the
  // taxable profit is the same.
  const std::vector<std::string> l = LigneBIC("2025");
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[4], "");
  EXPECT_NE(l[5].find("37 837"), std::string::npos) << l[5];
  testing::CompareAvecGolden(std::string(kGoldenReprEIAncien) +
                                 "older_garnier_takeover_shop.pages.txt",
                             Pages());
  EcritPdf("business_older_garnier_takeover_shop");
}

TEST_F(OlderTakeoverShop, TheDividerNeedsAnO) {
  for (const char* champ : {"", "N", "O"}) {
    SCOPED_TRACE(champ);
    LanceDumpAncienne("IMPSIMEI", LignesBoutiqueAncienne({std::string("IWTYPIMP|||IMPSIMEI,1,N,") +
                                                          champ + ",O"}));
    EXPECT_EQ(Entrees(), (std::string(champ) == "O"
                              ? std::vector<std::string>{"IMP_Simulation : Reprise",
                                                         "Entête de chapitre;IMPSIMEI;3",
                                                         "Informations générales;IMPSIMEI;4"}
                              : std::vector<std::string>{"IMP_Simulation : Reprise",
                                                         "Informations générales;IMPSIMEI;4"}));
  }
}

TEST_F(OlderTakeoverShop, TheMarkUpFollowsTheLawOfTheFirstYearAndAddsToTheProfit) {
  const struct {
    const char* annee;
    const char* benefice;
    const char* majoration;
    const char* entete;
    const char* imposable;
  } cas[] = {
      {"2019", "40000", "10000", "125%", "50 000"},
      {"2020", "40000", "8000", "120%", "48 000"},
      {"2022", "40000", "4000", "110%", "44 000"},
      {"2025", "40000", "0", "", "40 000"},
      // Decimals count as printed; a half is left out, its rounding being the
      // formatter's.
      {"2021", "40000.6", "10000", "115%", "50 001"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.annee);
    LanceDumpAncienne("IMPSIMEI",
                      LignesBoutiqueAncienne({"IWTYPIMP|||IMPSIMEI,1,N,N,N,N,N,N,O",
                                              AnneeBICAncienne(c.annee, c.benefice,
                                                               c.majoration)}));
    bool entete = false;
    for (const auto& r : trace.rangees)
      if (r.cellules.size() == 12 && r.cellules[0] == "Année") {
        EXPECT_EQ(r.cellules[4], c.entete);
        entete = true;
      }
    EXPECT_TRUE(entete);
    const std::vector<std::string> l = LigneBIC(c.annee);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[5], c.imposable);
    if (std::string(c.majoration) == "0") {
      EXPECT_EQ(l[4], "");
    }
    if (std::string(c.majoration) == "10000") {
      EXPECT_EQ(l[4], "10 000");
    }
  }
}

}  // namespace
}  // namespace velmora
