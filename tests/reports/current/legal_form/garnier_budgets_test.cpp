// GARNIER's studies' treasuries and budgets chapters printed from the rows
// their producers wrote (tests/simulations/business/golden), for a client
// whose retirement falls in the producers' last year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/current/legal_form/yearly_chapters_fixture.h"

namespace velmora {
namespace test_garnier_budgets {

class GarnierBudgets : public testing::YearlyChapterHarness {
 protected:
  // The household with both persons born in `naissance` (retiring at 62).
  void Etude(const std::string& classe, const std::string& code, const std::string& dump,
             const std::string& naissance) {
    Recommence();
    std::string foyer = testing::kFoyerTransformation;
    foyer.replace(foyer.find("19600510"), 4, naissance);
    foyer.replace(foyer.find("19700920"), 4, naissance);
    Charge(foyer);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(testing::LignesDumpReprise(dump), &erreur)) << erreur;
    auto r = Cree(classe, code);
    ASSERT_NE(r, nullptr) << classe;
    // The two chapters alone: fields 11 and 12 of a sale, 9 and 10 of a
    // contribution.
    const int premier = code == "IMPBIC" || code == "IMPSELARL2" ? 9 : 11;
    std::string flags = code + ",1";
    for (int i = 2; i <= 24; ++i) flags += i == premier || i == premier + 1 ? ",O" : ",N";
    r->Imprime(flags);
  }
  // The years of the rows whose cell `n` (from 1) is that text.
  std::vector<std::string> Annees(int n, const std::string& texte) const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (static_cast<int>(l.cellules.size()) >= n &&
          l.cellules[static_cast<size_t>(n - 1)] == texte)
        r.push_back(l.cellules[0]);
    return r;
  }
  bool Rangee(const std::vector<std::string>& cellules) const {
    for (const auto& l : trace.rangees)
      if (l.cellules == cellules) return true;
    return false;
  }
};

// Five years, 2025 to 2029: the practice's turnover of 900 000 and the
// company's rows from line 7; no withdrawal from the contract. From 2025
// the shop's contributions and its CSG and CRDS stand on the single base
// B = 0.74 (60 000 + C(B)) (ceiling 47 100, RCI 43 891), its basic pension
// 17.87 % up to the ceiling and 0.72 % of B, the training contribution of
// 0.25 % of the ceiling (117.75) outside B: contributions 19 628.79; CSG
// and CRDS 6.8 % and 2.9 % of B. Its profit 58 370 adds what it adds to the
// household's tax (Isabelle's 55 000 stays in the return): 45 943 left.
// The SARL's manager (47 000 with his Madelin): contributions 16 235.82 on
// his single base, CSG and CRDS 9.7 % of (47 000 + 16 235.82 - 117.75) x
// 0.74 = 4 530.61: the company's 2025 charges 886 782 with the duties on the
// goodwill with its fittings (CGI art. 719: 3 % x 177 000 + 5 % x 80 000 =
// 9 310) and the loan's exact monthly interest (7 540.42), its result
// 33 083.42 taxed 15 %, 4 963, its reserve 8 256 after 15 000 repaid on the
// vendor credit, the 96 310 the capital and the loan leave of the price
// (280 000 - (210 000 - 9 310 - 2 000 - 15 000)): 81 310 still owed. Five
// years' cash 312 356 against the SARL's yearly flows, 17 233, the sum of
// the printed rows (the loan's capital, as its interest, from the schedule). The
// manager's total is rounded once, as the assessment prints it.
TEST_F(GarnierBudgets, BicSaleStudy) {
  Etude("Timp_BicV_V2", "IMPBICV", "garnier_bic_sale.txt", "1967");
  const std::vector<std::string> cinq = {"2025", "2026", "2027", "2028", "2029"};
  // The practice's table, then the company's before and after.
  EXPECT_EQ(
      Annees(2, "900 000"),
      (std::vector<std::string>{"2025", "2026", "2027", "2028", "2029", "2025", "2026", "2027",
                                "2028", "2029", "2025", "2026", "2027", "2028", "2029"}));
  // Cells 8 and 9 of the row: no dividend, 8 249 in reserve.
  EXPECT_TRUE(Rangee(
      {"2025", "900 000", "886 782", "4 963", "15 000", "81 310", "8 256", " ", "", "8 256"}));
  EXPECT_TRUE(Rangee({"", " ", " ", " ", "75 000", " ", " ", " ", ""}));
  EXPECT_TRUE(Rangee({"", "312 356", "17 233", "-295 123"}));
  ASSERT_EQ(trace.scripts.size(), 3u);  // the treasuries' chart, the budgets' two
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"25", "26", "27", "28", "29"}));
  EXPECT_EQ(Script(0, "#VALEURS=#2 "),
            (std::vector<std::string>{"8256", "2602", "2373", "2130", "1872"}));
  // Budgets: the income tax left empty in the company's totals; the
  // contract's totals row holds no budget totals in cells 4 and 5.
  EXPECT_EQ(Annees(2, "45 000"), cinq);
  EXPECT_TRUE(Rangee({"", " 225 000", " 0", " 75 000", "", " 241 373"}));
  EXPECT_EQ(Script(1, "#VALEURS=#1 "),
            (std::vector<std::string>{"45943", "45329", "45822", "46058", "45869"}));
  EXPECT_FALSE(Contient("Après retraits effectués"));
  EcritPdf("legal_form_garnier_bic_sale_budgets");
}

// Nine years, 2025 to 2033, the contract making up the company's budget
// whenever it falls below the practice's: never below, so the first
// sentence. The SELARL repays its loan's capital out of its cash (12 832 in
// 2025), which stays negative every year: the vendor credit is never repaid
// and the manager keeps her pay less what it adds to the household's tax
// (15 236 a year, 137 124 as printed, the total rounded once: 357 872). The
// practice's 2025 budget: 120 000 less 45 000 of charges, 10 956.05 of
// contributions (from 2025 her family allowances, basic pension and 0.30 %
// for daily allowances on the single base, her fund on the income, the
// training contribution of 0.25 % of the ceiling: worked
// in the engine's tests), 2 000 of Madelin and CSG and CRDS of 9.7 % of the
// single base its contributions stand on, the training contribution left
// out, (67 000 + 10 956.05 - 117.75) x 0.74 = 57 600.34 (5 587.23): 56 457;
// its nine years' tax 159 351 (17 438 in 2025: what its profit adds to the
// household's), 357 718 left (the producer's total, rounded once).
TEST_F(GarnierBudgets, SelarlSaleStudy) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt", "1971");
  EXPECT_EQ(Annees(2, "55 000").size(), 9u);
  EXPECT_EQ(Annees(2, "56 457").size(), 2u);  // the practice's budget, 2025, and its comparison
  // The practice's sums and the producer's available total; the company's
  // income tax added up: 9 x 15 236 = 137 124.
  EXPECT_TRUE(Rangee({"", "517 069", "159 351", "357 718"}));
  EXPECT_TRUE(Rangee({"", " 495 000", " 0", " 0", "137 124", " 357 872"}));
  ASSERT_EQ(trace.scripts.size(), 4u);
  // 2033: the contract brings the company's 39 764 up to the practice's
  // 57 854 of cash less 17 815 of tax.
  EXPECT_EQ(Script(3, "#VALEURS=#2 ").back(), "40039");
  EXPECT_TRUE(Note("le revenu disponible en société est toujours au minimum égal"));
  EcritPdf("legal_form_garnier_selarl_sale_budgets");
}

// The contribution: the company's rows after the distribution from line 6
// (N + 1), the comparison's totals from its own row.
// Only the fittings' 10 000 of gain joins the SARL's result, 2 000 a year
// (CGI art. 151 octies I b; the goodwill's is deferred): the same charges as
// the sale's but no loan, no duties and 3 000 of set-up, 845 075 of cash
// out in 2025, a result of 50 934 taxed 15 % x 42 500 + 25 % x 8 434 =
// 8 483, its cash 46 450, its reserve the net profit 42 450. The shop's
// five years leave 229 022 (45 943 in 2025, as in the sale), the manager
// 166 373.
TEST_F(GarnierBudgets, BicContributionStudy) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt", "1967");
  EXPECT_TRUE(Rangee({"2025", "900 000", "845 066", "8 483", "46 450", "", "42 450"}));
  EXPECT_TRUE(Rangee({" ", "229 022", "166 373"}));
  ASSERT_EQ(trace.scripts.size(), 3u);
  EXPECT_EQ(Script(2, "#ETIQUETTES="), (std::vector<std::string>{"2025", "2026", "2027", "2028"}));
  EcritPdf("legal_form_garnier_bic_contribution_budgets");
}

}  // namespace test_garnier_budgets
}  // namespace velmora
