// GARNIER's four transformation studies printed whole from the rows their
// producers wrote (tests/simulations/business/golden): the tax comparison's
// totals and the assessment worked from those rows, in both layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "foundation/text/conversions.h"
#include "platform/text_encoding.h"
#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

struct EtudeGarnier {
  const char* classe;
  const char* code;
  const char* dump;
  // The totals row of the tax comparison: individual, company, gap.
  std::vector<std::string> totaux;
  // The assessment's comparison of net incomes ("Total" and the gap), empty
  // for a contribution study.
  std::string total;
  std::string ecart;
};

class GarnierTaxAssessment : public testing::LegalFormHarness {
 protected:
  void Imprime(const EtudeGarnier& e) {
    Recommence();
    Charge(testing::kFoyerTransformation);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(testing::LignesDumpReprise(e.dump), &erreur)) << erreur;
    auto r = Cree(e.classe, e.code);
    ASSERT_NE(r, nullptr) << e.classe;
    r->Imprime("");
  }
  // The tax comparison's totals, trimmed.
  std::vector<std::string> Totaux() const {
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("FMG/20,1,20,1,20,", 0) == 0 && l.cellules.size() == 9)
        return {SupprimeBlancs(l.cellules[2], 3), SupprimeBlancs(l.cellules[6], 3),
                SupprimeBlancs(l.cellules[8], 3)};
    return {};
  }
  std::string TotalComparatif() const {
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("L1/85,30,30/", 0) == 0 && l.cellules.at(0) == "Total")
        return SupprimeBlancs(l.cellules.at(2), 3);
    return "";
  }
  std::string Ecart() const {
    const std::string debut = "Ecart en faveur de l'exploitation en société : ";
    for (const std::string& p : trace.paragraphes)
      if (p.rfind(debut, 0) == 0) return SupprimeBlancs(p.substr(debut.size()), 3);
    return "";
  }
};

// The producers' yearly gaps are rounded apart from their columns: the
// totals' gap is that of the two totals. From 2025 each practice's
// contributions and its CSG stand on the single base, the income of two
// years before with the contributions, less 26 %: the shop's 2025 tax
// 10 698 (its contributions 19 554 and CSG on the base 58 870, worked in the
// budgets' tests), 52 955 over the study; the physiotherapist's 2025 result
// 58 245 (her contributions 10 838.30 with her family allowances, basic
// pension and the liberal professions' 0.30 % for daily allowances on the
// single base 57 600.35, CSG 6.8 % of it 3 916.82), tax 10 639, 97 642 over
// the study. The contributions' companies no longer bear the tax on the
// clientele's or goodwill's gain spread in their results (deferred
// instead, CGI art. 151 octies I a); their managers' contributions and CSG
// stand on the single base too (the SARL's 2025 charges 1 201 lower, 25 %
// of it in tax): 82 928; the SELARL's manager's 90 358 with its corporate
// tax, 15 % of each year's profit (466 in 2025, on 3 108): 96 546. The
// SELARL sale pays no income from reserves, its cash negative every year
// once its loan's capital is repaid; its first year's loss of 3 297 is
// carried forward (CGI art. 209 I): 2026's 1 678 bears no tax (252
// without), 2027 is taxed on 2 151 - 1 619 = 532, 80 (323 without): the
// company route 93 846, 3 796 less than the practice's 97 642. The SARL
// pays the duties of the goodwill with its fittings, 1 500 more in 2025
// (15 % of it less tax), and its vendor credit is the 96 310 the price
// leaves: 70 552. Each sale's savings are the contract's at the end of its
// last year, after that year's withdrawals: 376 781 against 259 686 of the
// shop, 117 095 ahead; 427 081 (404 639 of the manager's, 15 751 drawn from
// the contract and its 6 691 left) against 420 390, 6 691 ahead.
const EtudeGarnier kEtudes[] = {
    {"Timp_Bic_V2",
     "IMPBIC",
     "garnier_bic_contribution.txt",
     {"52 955", "82 928", "29 973"},
     "",
     ""},
    {"Timp_BicV_V2",
     "IMPBICV",
     "garnier_bic_sale.txt",
     {"52 955", "70 552", "17 597"},
     "376 781 €",
     "117 095 €"},
    {"Timp_Sel2_V2",
     "IMPSELARL2",
     "garnier_selarl_contribution.txt",
     {"97 642", "96 546", "-1 096"},
     "",
     ""},
    // The company route costs 3 796 less over the study.
    {"Timp_Sel_V2",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"97 642", "93 846", "-3 796"},
     "427 081 €",
     "6 691 €"},
    {"Timp_Bic", "IMPBIC", "garnier_bic_contribution.txt", {"52 955", "82 928", "29 973"}, "", ""},
    {"Timp_BicV",
     "IMPBICV",
     "garnier_bic_sale.txt",
     {"52 955", "70 552", "17 597"},
     "376 781 €",
     "117 095 €"},
    {"Timp_Sel2",
     "IMPSELARL2",
     "garnier_selarl_contribution.txt",
     {"97 642", "96 546", "-1 096"},
     "",
     ""},
    {"Timp_Sel",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"97 642", "93 846", "-3 796"},
     "427 081 €",
     "6 691 €"},
};

TEST_F(GarnierTaxAssessment, TotalsAndAssessmentWorkedFromTheProducersRows) {
  for (const EtudeGarnier& e : kEtudes) {
    SCOPED_TRACE(e.classe);
    Imprime(e);
    EXPECT_EQ(Totaux(), e.totaux);
    EXPECT_TRUE(Contient("BILAN DE FIN DE CARRIERE"));
    EXPECT_EQ(TotalComparatif(), e.total);
    EXPECT_EQ(Ecart(), e.ecart);
  }
}

// The BIC contribution: its income of 189 887 in the SARL and 259 686 in
// BIC, the reserves of 228 443 (each year the smaller of its cash and its
// net profit, the SARL's profit no longer holding 34 000 a year of the
// goodwill's gain: 2025 keeps its net profit 42 508) and the goodwill's
// deferred gain of 170 000 (CGI art. 151 octies I a); no tax at the
// contribution. The cessation tax is the producer's cell 3, empty here (no
// corporate tax on the profits); cell 5 holds the fittings' 10 000 spread,
// the gain shares, not a tax. The shop's pension 3 645 and the manager's
// 2 996: from 2025 their RCI contributions at 8.1 % and 9.1 % of the single
// base buy more points than at 7 % and 8 %.
TEST_F(GarnierTaxAssessment, BicContributionAssessmentRows) {
  Imprime(kEtudes[0]);
  std::vector<std::string> lignes;
  for (const auto& l : trace.rangees)
    if (l.descripteur == "L2/100,45/g,c" || l.descripteur == "L1/100,45/g,c")
      lignes.push_back(l.cellules.at(0).substr(0, 20) + "=" + SupprimeBlancs(l.cellules.at(1), 3));
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Cumul des revenus di=259 686 €",
                        "Retraite estimée=3 645 €",
                        "Cumul des revenus di=189 887 €",
                        "Réserves restant à d=228 443 €",
                        "Retraite estimée=2 996 €",
                        "Impôts payés sur les=",
                        "au moment de la cess=",
                        "Impôt de plus-value =",
                        "Plus-value en report=",
                        "l'apport. *=170 000 €",
                        "Lorsque les droits d=",
                        "value en report d'im=",
                        "prévues à l'article =",
                    }));
}

// The two contribution studies to PDF: both chapters read back from it.
TEST_F(GarnierTaxAssessment, ContributionStudiesToPdf) {
  struct Cas {
    const EtudeGarnier* etude;
    const char* pdf;
    const char* total;   // the tax comparison's gap
    const char* revenu;  // the company's cumulated income
  } cas[] = {{&kEtudes[0], "legal_form_garnier_bic_contribution_whole", "29 973", "189 887"},
             {&kEtudes[2], "legal_form_garnier_selarl_contribution", "-1 096", "404 639"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pdf);
    Imprime(*c.etude);
    const std::string pdf = EcritPdf(c.pdf);
    const std::string texte =
        Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' -"));
    for (const char* attendu : {"Comparaison de la fiscalité", "BILAN DE FIN DE CARRIERE",
                                "- CONSEQUENCES DE L'APPORT -", c.total, c.revenu})
      EXPECT_NE(texte.find(attendu), std::string::npos) << attendu;
  }
}

}  // namespace
}  // namespace velmora
