// GARNIER's BIC studies printed from the rows their producers wrote
// (tests/simulations/business/golden): the chapters read the producers'
// cells where the fixtures' rows stand in elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_files.h"
#include "platform/text_encoding.h"
#include "reports/current/business/takeover_dump_fixture.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

class GarnierLegalForm : public testing::LegalFormHarness {
 protected:
  void Etude(const std::string& classe, const std::string& code, const std::string& dump) {
    Recommence();
    Charge(testing::kFoyerTransformation);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(testing::LignesDumpReprise(dump), &erreur)) << erreur;
    auto r = Cree(classe, code);
    ASSERT_NE(r, nullptr) << classe;
    r->Imprime("");
  }
  bool Paragraphe(const std::string& texte) const {
    for (const std::string& p : trace.paragraphes)
      if (p == texte) return true;
    return false;
  }
  // The pensions' "Cumul" row, its blanks taken out of each cell.
  std::vector<std::string> CumulRetraites() const {
    std::vector<std::string> cumul;
    for (const auto& l : trace.rangees)
      if (l.cellules.size() == 5 && l.cellules[0] == "Cumul")
        for (std::string c : l.cellules) {
          std::erase(c, ' ');
          cumul.push_back(c);
        }
    return cumul;
  }
  bool Rangee(const std::vector<std::string>& cellules) const {
    for (const auto& l : trace.rangees)
      if (l.cellules == cellules) return true;
    return false;
  }
};

// 200 000 EUR at 4 % over 84 months from January 2025, insurance 0.30 % a
// year: instalment 2 733.76 + 50 insurance, first interest 666.67, 174 735
// still owed at the end of 2025. The year's cumulated capital and interest
// add the exact amounts: 25 265 and 7 540, where the rounded rows add to
// 25 266 and 7 542.
TEST_F(GarnierLegalForm, SaleStudyCharacteristicsAndSchedule) {
  Etude("Timp_BicV_V2", "IMPBICV", "garnier_bic_sale.txt");
  EXPECT_TRUE(Rangee({"Date du passage en SARL", " : 01/01/2025"}));
  EXPECT_TRUE(Contient("Rémunération de 2023"));
  EXPECT_TRUE(Contient("Rémunération de 2024"));
  EXPECT_TRUE(Contient("TABLEAU D'AMORTISSEMENT DE L'EMPRUNT"));
  int periodes = 0;
  for (const auto& l : trace.rangees) {
    if (l.cellules.size() != 8 || l.cellules[0].size() != 7 || l.cellules[0][2] != '-') continue;
    ++periodes;
    if (periodes == 1) {
      EXPECT_EQ(l.cellules, (std::vector<std::string>{"01-2025", "667", "2 067", "2 067", "50",
                                                      "2 784", "667", "197 933"}));
    }
    if (l.cellules[0] == "12-2025") {
      // The year's running sums add the exact amounts, rounded once.
      EXPECT_EQ(l.cellules, (std::vector<std::string>{"12-2025", "590", "2 144", "25 265", "50",
                                                      "2 784", "7 540", "174 735"}));
      EXPECT_NE(l.descripteur.find("(TG8)"), std::string::npos) << l.descripteur;
    }
  }
  EXPECT_EQ(periodes, 84);
  // The totals: 84 × 50 of insurance under "Assur.", the payments under
  // "Rembours" (the producer writes payments before insurance).
  int totaux = 0;
  for (const auto& l : trace.rangees) {
    if (l.descripteur.rfind("FMG/15,15,15,15,15,15,15,16", 0) != 0 || l.cellules.size() < 6)
      continue;
    ++totaux;
    EXPECT_EQ(l.cellules[4], "4 200");
    EXPECT_EQ(l.cellules[5], "233 836");
  }
  EXPECT_EQ(totaux, 1);
  EcritPdf("legal_form_garnier_bic_sale");
}

// CGI art. 151 octies I: the fittings' short-term gain of 10 000, a
// depreciable item's, joins the SARL's results; the goodwill's long-term
// gain of 170 000, a non-depreciable item's, is deferred until the shares
// are sold. No long-term gain on depreciable items, so no option for
// immediate taxation (open to those alone); the move in 2025 quotes the
// rates of 2025.
TEST_F(GarnierLegalForm, ContributionStudyConsequences) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt");
  EXPECT_FALSE(Contient("Toutefois, en ce qui concerne les plus-values à long terme"));
  EXPECT_TRUE(Paragraphe("L'imposition immédiate n'a pas été retenue."));
  EXPECT_TRUE(Contient("Le taux d'imposition pourra donc être de 15 % et / ou 25 %"));
  EXPECT_EQ(Cellules("LB/2,70/g,g"),
            (std::vector<std::string>{"|- Court terme : 10 000 €|", "|- Long terme : 0 €|",
                                      "|- Court terme : 0 €|", "|- Long terme : 170 000 €|"}));
  // The tangible assets' net value (items 5 to 7) under its own label, the
  // market value (none entered) empty.
  EXPECT_TRUE(Rangee({"Valeur nette des actifs corporels", "30 000 €"}));
  EXPECT_TRUE(Rangee({"Valeur commerciale des actifs corporels", ""}));
  EcritPdf("legal_form_garnier_bic_contribution");
}

// GARNIER's pensions: 3 730.07 in the shop against 3 374.12 in the SARL
// (basic 2 799.30 - 419.89 on the shop's profits, each year up to its
// ceiling, against 2 748.54 - 412.28 on the pay; complementary 1 534.84
// against 1 179.39, each year's RCI contribution at 21.532 a point paid
// 1.335, less 12 % for the 12 quarters the basic pension misses of the full
// rate, 1 % a quarter: 184.18 and 141.53), so 355.95 short: the producer
// wrote the contributions and the saving. Pension amounts print rounded to
// the euro, as the assessment's. The capital making up the gap: 12 692 for
// 356 (the exact gap, each year's CSG on its contributions' base).
TEST_F(GarnierLegalForm, SaleStudyRetirement) {
  Etude("Timp_BicV_V2", "IMPBICV", "garnier_bic_sale.txt");
  EXPECT_EQ(CumulRetraites(), (std::vector<std::string>{"Cumul", "", "3730", "3374", "-356"}));
  EXPECT_TRUE(Paragraphe(" (voir page suivante)"));
  EXPECT_TRUE(Paragraphe("Il doit pour cela se constituer un capital de 12 692 € qui lui "
                         "permettra de percevoir le revenu manquant de 356 €."));
  const std::string texte = testing::PdfTextLines(EcritPdf("legal_form_garnier_bic_sale_retirement"));
  for (const char* t : {"Régime de Base", "Régime Complémentaire",
                        "Cotisations périodiques à investir", "Cumul des cotisations SARL"})
    EXPECT_NE(texte.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  // A trader has no supplementary scheme: no detail of one.
  EXPECT_EQ(texte.find(Cp1252ToUtf8("Régime Supplémentaire")), std::string::npos);
  // The totals row: the practice's, the company's, then the gap, negative.
  const size_t totaux = texte.find("Cumul\n");
  ASSERT_NE(totaux, std::string::npos);
  const size_t individuel = texte.find("3 730\n", totaux);
  const size_t societe = texte.find("3 374\n", individuel);
  // The sign beside its figure, never a run of its own.
  EXPECT_NE(texte.find("-356\n", societe), std::string::npos);
  EXPECT_EQ(texte.find("-\n", societe), std::string::npos);
}

// The physiotherapist's pensions, no career period stored: her career runs
// from the practice's installation (1 January 1995) to her retirement at
// 64, its points those of the study's incomes, each year's with that year's
// Madelin premium, the eight months of 2033 with their share, a point at
// 2025's 0,6540: basic 12 639.49 - 1 579.94 in the practice against
// 12 632.34 - 1 579.04 as manager (10 quarters short of 172, all before the
// full rate at 67: 12.5 %), complementary 9 530.31 - 476.52 against
// 9 438.26 - 471.91, supplementary 2 745.60 - 137.28 on both sides (each
// fund's reduction for leaving before 65): 22 722 against 22 628, 94 short,
// which the contract's saving makes up (3 143 of capital). Never a table of
// zeros for a person who contributes.
TEST_F(GarnierLegalForm, SelarlSaleStudyRetirement) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt");
  EXPECT_EQ(CumulRetraites(), (std::vector<std::string>{"Cumul", "", "22722", "22628", "-94"}));
  EXPECT_TRUE(Paragraphe("Il doit pour cela se constituer un capital de 3 143 € qui lui "
                         "permettra de percevoir le revenu manquant de 94 €."));
  EXPECT_TRUE(Contient("Détail des cotisations retraite"));
}

// The trading business's contribution prints its pensions alone: no saving.
// The contribution's gap: 2 799.30 - 419.89 + 1 534.84 - 184.18 = 3 730.07
// in the shop against the manager's 2 748.54 - 412.28 + 1 179.39 - 141.53 =
// 3 374.12 (his basic pension on the pay he contributes on, as in the
// sale), 356 rounded.
TEST_F(GarnierLegalForm, RetirementWithoutSaving) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt");
  std::string gap;
  for (const auto& l : trace.rangees)
    if (l.cellules.size() == 5 && l.cellules[0] == "Cumul") gap = l.cellules[4];
  std::erase(gap, ' ');
  EXPECT_EQ(gap, "-356");
  EXPECT_TRUE(Contient("DETAIL DES CALCULS"));
  EXPECT_FALSE(Contient("Cotisations périodiques à investir"));
  EXPECT_FALSE(Contient("Détail des cotisations retraite"));
}

// The rows of the tables drawn under an annex's title, first cell a year.
std::vector<std::vector<std::string>> AnneesAnnexe(const testing::TraceEnregistree& trace,
                                                   const std::string& chapitre, size_t cellules) {
  std::vector<std::vector<std::string>> r;
  for (const auto& l : trace.CellulesDuChapitre("", chapitre))
    if (l.size() == cellules && l[0].size() == 4 && l[0].rfind("20", 0) == 0) r.push_back(l);
  return r;
}

// The SELARL sale study's nine years from 2025: the 2025 profit with no
// increase (none applies from the incomes of 2023) is taxable as it stands;
// the company's first year shows its working-capital requirement. 2025:
// charges 45 000 + contributions 10 956.05 (the physiotherapist's family
// allowances, basic pension and 0.30 % for daily allowances on the single
// base from 2025, and the training contribution of 0.25 % of the ceiling) +
// Madelin 2 000 + CSG deductible 6.8 % of the single base its contributions
// stand on, 57 600.35 (the training contribution left out), 3 916.82:
// 61 873, a profit of 58 127; it adds 17 438 to the household's tax
// (Michel's 60 000 on two parts taxed 4 208 alone); the budget adds 2.9 %
// of non-deductible CSG and CRDS, 1 670.41: 63 543, cash 56 457, 39 019
// left after tax (to a euro of rounding).
TEST_F(GarnierLegalForm, SelarlSaleStudyAnnexes) {
  Etude("Timp_Sel_V2", "IMPSELARL", "garnier_selarl_sale.txt");
  EXPECT_TRUE(Contient("(BNC ou BIC) - Détail des calculs"));
  EXPECT_TRUE(Contient("(SELARL ou SARL) - Détail des calculs"));
  const auto calculs = AnneesAnnexe(trace, "Annexe : BNC ou BIC", 12);
  ASSERT_EQ(calculs.size(), 9u);
  EXPECT_EQ(calculs[0], (std::vector<std::string>{"2025", "120 000", "61 873", "58 127", "",
                                                  "58 127", "17 438", "", "120 000", "63 543",
                                                  "56 457", "39 019"}));
  // The results' nine years, then the social charges' nine.
  const auto resultats = AnneesAnnexe(trace, "Annexe : SELARL ou SARL", 16);
  ASSERT_EQ(resultats.size(), 18u);
  EXPECT_EQ(resultats[0][2], "5 000");
  // The company's results and charges on landscape pages.
  int paysages = 0;
  for (int p = 0; p < canevas.PageCount(); ++p)
    paysages += canevas.Pages().at(static_cast<size_t>(p)).landscape;
  EXPECT_GE(paysages, 2);
  EcritPdf("legal_form_garnier_selarl_sale");
}

// The BIC contribution study: the charges table's columns in the
// producer's order, the social charges' overall total under "géné.".
TEST_F(GarnierLegalForm, BicContributionStudyAnnexes) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt");
  const auto sociales = trace.CellulesDuChapitre("FMG/16,1,16", "Annexe : BIC");
  ASSERT_EQ(sociales.size(), 1u);
  // The five rows' total, 98 898: their exact amounts added, rounded once
  // (their printed euros add to 98 900; the page says so). Each row's CSG
  // stands on its contributions' base: from 2025 on the single base,
  // B = 0.74 x (60 000 + the contributions but the training's) = 58 838.17,
  // the basic pension
  // 17.87 % of the 47 100 ceiling and 0.72 % of B, 8 840.40; the family
  // allowances 3.1 % x B x (B - 1.1 x 47 100) / (0.3 x 47 100) = 907.24,
  // the rate unrounded (CSS D613-1).
  EXPECT_EQ(sociales[0].back(), " 98 898");  // as the producer pads it
  const auto cumul = AnneesAnnexe(trace, "Annexe : SARL", 15);
  ASSERT_EQ(cumul.size(), 10u);  // the results, then the charges
  // The manager's 2025: 16 236 of contributions on his single base (16 156
  // with the basic pension at 17.75 %), CSG 6.8 % and 2.9 % of (47 000 +
  // 16 236 - 117.75 of training) x 0.74 = 46 707.51: 3 176 and 1 355. The
  // non-deductible CSG
  // stands among the common charges, before the first gap, so each total
  // adds up over the columns before it: the operating total (2) 777 300 +
  // 45 000 + 16 236 + 2 000 + 3 176 + 1 355 + 6 000 of depreciation =
  // 851 066 to a euro of rounding; the cash total (3) the common charges
  // alone (no loan), 851 066 - 6 000 = 845 066.
  EXPECT_EQ(cumul[5], (std::vector<std::string>{"2025", "777 300", "45 000", "16 236", "2 000", "",
                                                "3 176", "1 355", "", "6 000", "851 066", "", "",
                                                "", "845 066"}));
}

}  // namespace
}  // namespace velmora
