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
// company's rows from line 7; no withdrawal from the contract. The shop's
// CSG and CRDS are assessed on its profit with the contributions added back
// (CSS art. L136-3): 2025 pays 9.7 % of its 19 211 of contributions more,
// 1 864, so its cash is 62 775 - 1 864 = 60 911 and its tax 30 % of the
// 6.8 % deductible (1 306) less, 10 737 - 392 = 10 345: 50 566 left. Its
// five years' cash 60 911 + 60 544 + 61 355 + 61 492 + 61 245 = 305 546
// (rows rounded), against the SARL's 14 071. The manager's total is rounded
// once, as the assessment prints it.
TEST_F(GarnierBudgets, BicSaleStudy) {
  Etude("Timp_BicV_V2", "IMPBICV", "garnier_bic_sale.txt", "1967");
  const std::vector<std::string> cinq = {"2025", "2026", "2027", "2028", "2029"};
  // The practice's table, then the company's before and after.
  EXPECT_EQ(
      Annees(2, "900 000"),
      (std::vector<std::string>{"2025", "2026", "2027", "2028", "2029", "2025", "2026", "2027",
                                "2028", "2029", "2025", "2026", "2027", "2028", "2029"}));
  // Cells 8 and 9 of the row: no dividend, 8 575 in reserve.
  EXPECT_TRUE(Rangee(
      {"2025", "900 000", "886 406", "5 019", "15 000", "75 000", "8 575", " ", "", "8 575"}));
  EXPECT_TRUE(Rangee({"", " ", " ", " ", "75 000", " ", " ", " ", ""}));
  EXPECT_TRUE(Rangee({"", "305 546", "14 071", "-291 476"}));
  ASSERT_EQ(trace.scripts.size(), 3u);  // the treasuries' chart, the budgets' two
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"25", "26", "27", "28", "29"}));
  EXPECT_EQ(Script(0, "#VALEURS=#2 "),
            (std::vector<std::string>{"8575", "1751", "1509", "1253", "982"}));
  // Budgets: the income tax left empty in the company's totals; the
  // contract's totals row holds no budget totals in cells 4 and 5.
  EXPECT_EQ(Annees(2, "45 000"), cinq);
  EXPECT_TRUE(Rangee({"", " 225 000", " 0", " 75 000", "", " 264 189"}));
  EXPECT_EQ(Script(1, "#VALEURS=#1 "),
            (std::vector<std::string>{"50566", "50394", "50960", "51056", "50883"}));
  EXPECT_FALSE(Contient("Après retraits effectués"));
  EcritPdf("legal_form_garnier_bic_sale_budgets");
}

// Nine years, 2025 to 2033, the contract making up the company's budget
// whenever it falls below the practice's: never below, so the first
// sentence. The SELARL repays its loan's capital out of its cash (12 832 in
// 2025), which stays negative every year: the vendor credit is never repaid
// and the manager keeps her pay less its tax, 495 000 - 91 709 = 403 288.
// The practice's 2025 budget: 120 000 less 45 000 of charges, 11 583 of
// contributions, 2 000 of Madelin and CSG and CRDS of 9.7 % of 70 000 +
// 2 000 + 11 583 (8 108): 53 309; its sums 500 340 of cash, 93 706 of tax,
// 406 633 left (the producer's total, rounded once).
TEST_F(GarnierBudgets, SelarlSaleStudy) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt", "1971");
  EXPECT_EQ(Annees(2, "55 000").size(), 9u);
  EXPECT_EQ(Annees(2, "53 309").size(), 1u);  // the practice's budget, 2025
  // The practice's sums and the producer's available total; the company's
  // income tax added up: 10 245 + 8 x 10 183 = 91 709.
  EXPECT_TRUE(Rangee({"", "500 340", "93 706", "406 633"}));
  EXPECT_TRUE(Rangee({"", " 495 000", " 0", " 0", "91 709", " 403 288"}));
  ASSERT_EQ(trace.scripts.size(), 4u);
  // 2033: the contract brings the company's 44 817 up to the practice's
  // 56 020 of cash less 10 521 of tax.
  EXPECT_EQ(Script(3, "#VALEURS=#2 ").back(), "45499");
  EXPECT_TRUE(Note("le revenu disponible en société est toujours au minimum égal"));
  EcritPdf("legal_form_garnier_selarl_sale_budgets");
}

// The contribution: the company's rows after the distribution from line 6
// (N + 1), the comparison's totals from its own row.
// Only the fittings' 10 000 of gain joins the SARL's result, 2 000 a year
// (CGI art. 151 octies I b; the goodwill's is deferred): 2025's result
// 83 809 - 34 000 = 49 809, its tax 15 % x 42 500 + 25 % x 7 309 = 8 202,
// its cash 37 107 + (16 702 - 8 202) = 45 607, its reserve the net profit
// 41 607. The shop's five years leave 253 859.
TEST_F(GarnierBudgets, BicContributionStudy) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt", "1967");
  EXPECT_TRUE(Rangee({"2025", "900 000", "846 191", "8 202", "45 607", "", "41 607"}));
  EXPECT_TRUE(Rangee({" ", "253 859", "189 189"}));
  ASSERT_EQ(trace.scripts.size(), 3u);
  EXPECT_EQ(Script(2, "#ETIQUETTES="), (std::vector<std::string>{"2025", "2026", "2027", "2028"}));
  EcritPdf("legal_form_garnier_bic_contribution_budgets");
}

}  // namespace test_garnier_budgets
}  // namespace velmora
