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
// totals' gap is that of the two totals. The practices' income tax falls as
// their CSG base adds the contributions back, and rises again from 2025 as
// that base is the single base (26 % lower): 2025, the shop's result
// 58 342 against 57 266 (its contributions 19 554 on its single base, CSG
// 4 104 against 5 522), 30 % of 1 076 more tax, 10 668 against 10 345; the
// physiotherapist's 57 993 (her contributions 10 838 with her family
// allowances, basic pension and the liberal professions' 0.30 % for daily
// allowances on the single base too, CSG 4 168): 52 943 and 97 710 over
// the studies. The contributions' companies no longer bear
// the tax on the clientele's or goodwill's gain spread in their results
// (deferred instead, CGI art. 151 octies I a); their managers' lower
// contributions and CSG raise their results (the SARL's 2025 by 1 201, 25 %
// of it in tax): 82 928 and 96 546. The SELARL sale pays no more income
// from reserves, its cash negative every year once its loan's capital is
// repaid (94 341). The sale studies' savings: 373 976 against 259 648 in
// BIC, 114 328 ahead; 442 703 against 420 643 for the SELARL, 22 060 (the
// contract's) ahead.
// Then each practice's CSG came to stand on the base of its contributions,
// the income of two years before with them (58 000 and 67 000 for 2025
// instead of the 60 000 and 70 000 of 2024): the shop pays 52 955 over the
// study, the physiotherapist 98 090. The SELARL's first year's loss of
// 3 136 is carried forward (CGI art. 209 I): 2026's 1 839 bears no tax (276
// before), 2027 is taxed on 2 312 - 1 297 = 1 015, 152 (347 before): 471
// less, 94 056. The SARL pays the duties of the goodwill with its fittings,
// 1 500 more in 2025 (15 % of it less tax), and its vendor credit is the
// 96 310 the price leaves: 70 552. Each sale's savings are the contract's
// at the end of its last year, after that year's withdrawals: 376 781
// against 259 686 of the shop, 117 095 ahead; 426 891 against 421 438,
// 5 453 ahead.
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
     {"98 090", "96 766", "-1 324"},
     "",
     ""},
    // The company route costs 4 034 less over the study.
    {"Timp_Sel_V2",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"98 090", "94 056", "-4 034"},
     "426 891 €",
     "5 453 €"},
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
     {"98 090", "96 766", "-1 324"},
     "",
     ""},
    {"Timp_Sel",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"98 090", "94 056", "-4 034"},
     "426 891 €",
     "5 453 €"},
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
             {&kEtudes[2], "legal_form_garnier_selarl_contribution", "-1 324", "404 647"}};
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
