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
// B = 0.74 (60 000 + C(B)) (ceiling 47 100, RCI 43 891): B = 58 782.89,
// sickness 3 936.92, daily allowances 293.91, family allowances 899.38,
// basic pension 8 783.49, RCI 4 910.33, invalidity 612.30, training
// 117.75: 19 554; CSG and CRDS on the same base, (60 000 + 19 554) x 0.74
// = 58 870: 4 003 deductible, 1 707 not. Its budget 810 000 + 19 554 +
// 2 000 + 4 003 + 1 707 = 837 264, cash 62 736, tax 30 % higher on the 101
// more of profit than with the CSG on the 60 000 of 2024 (10 668): 10 698,
// 52 037 left.
// The SARL's manager (47 000 with his Madelin): contributions 16 156 on
// B = 46 648 (15 799 under the 2024 rules), CSG and CRDS 9.7 % of
// (47 000 + 16 156) x 0.74 = 4 533 (6 092): the company's 2025 charges
// 1 201 lower, its tax 15 % higher by 180, its reserve 8 575 + 1 201 - 180
// = 9 597 with the duties on the goodwill alone; on the goodwill with its
// fittings (CGI art. 719: 3 % x 177 000 + 5 % x 80 000 = 9 310, 1 500
// more): charges 886 704, tax 5 199 - 15 % x 1 500 = 4 974, reserve
// 9 597 - 1 500 + 225 = 8 322, after 15 000 repaid on the vendor credit,
// the 96 310 the capital and the loan leave of the price (280 000 -
// (210 000 - 9 310 - 2 000 - 15 000)): 81 310 still owed. Five years' cash
// 312 641 against the SARL's 17 538. The manager's total is rounded once,
// as the assessment prints it.
TEST_F(GarnierBudgets, BicSaleStudy) {
  Etude("Timp_BicV_V2", "IMPBICV", "garnier_bic_sale.txt", "1967");
  const std::vector<std::string> cinq = {"2025", "2026", "2027", "2028", "2029"};
  // The practice's table, then the company's before and after.
  EXPECT_EQ(
      Annees(2, "900 000"),
      (std::vector<std::string>{"2025", "2026", "2027", "2028", "2029", "2025", "2026", "2027",
                                "2028", "2029", "2025", "2026", "2027", "2028", "2029"}));
  // Cells 8 and 9 of the row: no dividend, 8 322 in reserve.
  EXPECT_TRUE(Rangee(
      {"2025", "900 000", "886 704", "4 974", "15 000", "81 310", "8 322", " ", "", "8 322"}));
  EXPECT_TRUE(Rangee({"", " ", " ", " ", "75 000", " ", " ", " ", ""}));
  EXPECT_TRUE(Rangee({"", "312 641", "17 538", "-295 103"}));
  ASSERT_EQ(trace.scripts.size(), 3u);  // the treasuries' chart, the budgets' two
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"25", "26", "27", "28", "29"}));
  EXPECT_EQ(Script(0, "#VALEURS=#2 "),
            (std::vector<std::string>{"8322", "2661", "2432", "2190", "1933"}));
  // Budgets: the income tax left empty in the company's totals; the
  // contract's totals row holds no budget totals in cells 4 and 5.
  EXPECT_EQ(Annees(2, "45 000"), cinq);
  EXPECT_TRUE(Rangee({"", " 225 000", " 0", " 75 000", "", " 264 887"}));
  EXPECT_EQ(Script(1, "#VALEURS=#1 "),
            (std::vector<std::string>{"52037", "51489", "51956", "52192", "52012"}));
  EXPECT_FALSE(Contient("Après retraits effectués"));
  EcritPdf("legal_form_garnier_bic_sale_budgets");
}

// Nine years, 2025 to 2033, the contract making up the company's budget
// whenever it falls below the practice's: never below, so the first
// sentence. The SELARL repays its loan's capital out of its cash (12 832 in
// 2025), which stays negative every year: the vendor credit is never repaid
// and the manager keeps her pay less its tax (90 358 as printed, the total
// rounded once: 495 000 - 90 361 = 404 639). The practice's 2025 budget:
// 120 000 less 45 000 of charges, 10 838.30 of contributions (from 2025 her
// family allowances, basic pension and 0.30 % for daily allowances on the
// single base, her fund on the income: worked in the engine's tests),
// 2 000 of Madelin and CSG and CRDS of 9.7 % of the single base its
// contributions stand on, (67 000 + 10 838.30) x 0.74 = 57 600.35
// (5 587.23): 56 574; its sums 518 032 of cash, 97 642 of tax, 420 390
// left (the producer's total, rounded once).
TEST_F(GarnierBudgets, SelarlSaleStudy) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt", "1971");
  EXPECT_EQ(Annees(2, "55 000").size(), 9u);
  EXPECT_EQ(Annees(2, "56 574").size(), 2u);  // the practice's budget, 2025, and its comparison
  // The practice's sums and the producer's available total; the company's
  // income tax added up: 10 094 + 8 x 10 033 = 90 358.
  EXPECT_TRUE(Rangee({"", "518 032", "97 642", "420 390"}));
  EXPECT_TRUE(Rangee({"", " 495 000", " 0", " 0", "90 358", " 404 639"}));
  ASSERT_EQ(trace.scripts.size(), 4u);
  // 2033: the contract brings the company's 44 967 up to the practice's
  // 57 961 of cash less 10 952 of tax.
  EXPECT_EQ(Script(3, "#VALEURS=#2 ").back(), "47009");
  EXPECT_TRUE(Note("le revenu disponible en société est toujours au minimum égal"));
  EcritPdf("legal_form_garnier_selarl_sale_budgets");
}

// The contribution: the company's rows after the distribution from line 6
// (N + 1), the comparison's totals from its own row.
// Only the fittings' 10 000 of gain joins the SARL's result, 2 000 a year
// (CGI art. 151 octies I b; the goodwill's is deferred): 2025's result
// 83 809 - 34 000 = 49 809 under the 2024 rules; the manager's single base
// of 2025 takes 1 201 off its charges (as in the sale: 16 156 of
// contributions against 15 799, CSG and CRDS 4 533 against 6 092): 51 011,
// its tax 15 % x 42 500 + 25 % x 8 511 = 8 503, its cash 37 107 + 1 201 +
// (16 702 - 8 503) = 46 508, its reserve the net profit 42 508. The shop's
// five years leave 259 686 (52 037 in 2025, as in the sale).
TEST_F(GarnierBudgets, BicContributionStudy) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt", "1967");
  EXPECT_TRUE(Rangee({"2025", "900 000", "844 989", "8 503", "46 508", "", "42 508"}));
  EXPECT_TRUE(Rangee({" ", "259 686", "189 887"}));
  ASSERT_EQ(trace.scripts.size(), 3u);
  EXPECT_EQ(Script(2, "#ETIQUETTES="), (std::vector<std::string>{"2025", "2026", "2027", "2028"}));
  EcritPdf("legal_form_garnier_bic_contribution_budgets");
}

}  // namespace test_garnier_budgets
}  // namespace velmora
