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
// totals' gap is that of the two totals. Each way's income tax is what its
// income adds to the household's (a couple, two parts; the 2025 incomes on
// the 2026 scale: 11 % from 11 600, 30 % from 29 579, CGI 197 I 1). The
// shop: Isabelle's 55 000 of practice profit stays in the return, taxed
// 2 x 11 % x (27 500 - 11 600) = 3 498 alone; the shop's profit bears its
// contributions and its CSG and CRDS on the one base of the 2025 reform
// (income and contributions, the training contribution left out, less
// 26 %): 83 335 over the five years. The SARL's manager: his pay with the
// non-deductible CSG, less 10 %, with the SARL's corporate tax 15 % of its
// result (the loan's exact monthly interest among its charges; the
// contribution's result takes the fittings' gain by fifths), each tax in
// whole euros before they are added: 93 976 and 106 341. The practice:
// Michel's 60 000 stays, taxed 4 208 alone; her profit on the one base
// adds 159 351 over nine years; her pay as manager with the SELARL's
// corporate tax 140 451 after the sale (143 141 after the contribution).
// Each sale counts what the household owns at the end: the incomes, the
// contract's savings (compounded exact), the proceeds kept off the
// contract, the vendor credit still owed to it and the company's cash less
// its debts as printed: the shop's sale 320 421 against the shop's
// 229 022, 91 399 ahead; the practice's 387 169 against 357 718, 29 451
// ahead.
const EtudeGarnier kEtudes[] = {
    {"Timp_Bic_V2",
     "IMPBIC",
     "garnier_bic_contribution.txt",
     {"83 335", "106 341", "23 006"},
     "",
     ""},
    {"Timp_BicV_V2",
     "IMPBICV",
     "garnier_bic_sale.txt",
     {"83 335", "93 976", "10 641"},
     "320 421 €",
     "91 399 €"},
    {"Timp_Sel2_V2",
     "IMPSELARL2",
     "garnier_selarl_contribution.txt",
     {"159 351", "143 141", "-16 210"},
     "",
     ""},
    // The company route costs 18 900 less over the study.
    {"Timp_Sel_V2",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"159 351", "140 451", "-18 900"},
     "387 169 €",
     "29 451 €"},
    {"Timp_Bic", "IMPBIC", "garnier_bic_contribution.txt", {"83 335", "106 341", "23 006"}, "", ""},
    {"Timp_BicV",
     "IMPBICV",
     "garnier_bic_sale.txt",
     {"83 335", "93 976", "10 641"},
     "320 421 €",
     "91 399 €"},
    {"Timp_Sel2",
     "IMPSELARL2",
     "garnier_selarl_contribution.txt",
     {"159 351", "143 141", "-16 210"},
     "",
     ""},
    {"Timp_Sel",
     "IMPSELARL",
     "garnier_selarl_sale.txt",
     {"159 351", "140 451", "-18 900"},
     "387 169 €",
     "29 451 €"},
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

// The BIC contribution: its income of 166 373 in the SARL and 229 022 in
// BIC (each taxed as its income adds to the household's), the reserves of
// 228 147 (each year the smaller of its cash and its net profit)
// and the goodwill's deferred gain of 170 000 (CGI
// art. 151 octies I a); no tax at the contribution. The cessation tax is
// the producer's cell 3, empty here (no corporate tax on the profits); cell
// 5 holds the fittings' 10 000 spread, the gain shares, not a tax. The
// shop's pension 3 730 (basic 2 799.30 - 419.89, RCI 1 534.84 - 184.18) and
// the manager's 3 374 (basic 2 748.54 - 412.28, RCI 1 179.39 - 141.53): the
// RCI reduced as the basic pension is, 12 quarters short of the full rate,
// 1 % a quarter; the manager's basic pension stands on the pay he
// contributes on, as in the sale.
TEST_F(GarnierTaxAssessment, BicContributionAssessmentRows) {
  Imprime(kEtudes[0]);
  std::vector<std::string> lignes;
  for (const auto& l : trace.rangees)
    if (l.descripteur == "L2/100,45/g,c" || l.descripteur == "L1/100,45/g,c")
      lignes.push_back(l.cellules.at(0).substr(0, 20) + "=" + SupprimeBlancs(l.cellules.at(1), 3));
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "Cumul des revenus di=229 022 €",
                        "Retraite estimée=3 730 €",
                        "Cumul des revenus di=166 373 €",
                        "Réserves restant à d=228 147 €",
                        "Retraite estimée=3 374 €",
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
  } cas[] = {{&kEtudes[0], "legal_form_garnier_bic_contribution_whole", "23 006", "166 373"},
             {&kEtudes[2], "legal_form_garnier_selarl_contribution", "-16 210", "357 872"}};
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
