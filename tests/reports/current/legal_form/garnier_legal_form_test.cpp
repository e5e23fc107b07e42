// GARNIER's BIC studies printed from the rows their producers wrote
// (tests/simulations/business/golden): the chapters read the producers'
// cells where the fixtures' rows stand in elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  bool Rangee(const std::vector<std::string>& cellules) const {
    for (const auto& l : trace.rangees)
      if (l.cellules == cellules) return true;
    return false;
  }
};

// 200 000 EUR at 4 % over 84 months from January 2025, insurance 0.30 % a
// year: instalment 2 733.76 + 50 insurance, first interest 666.67, 174 735
// still owed at the end of 2025. The producer sums the rounded rows, so the
// year's cumulated capital and interest read 25 266 and 7 542 (25 265 and
// 7 540 unrounded).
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
      EXPECT_EQ(l.cellules, (std::vector<std::string>{"12-2025", "590", "2 144", "25 266", "50",
                                                      "2 784", "7 542", "174 735"}));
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

// The long-term gain of 170 000 written with decimals, taxed at 30 %:
// 51 000; the move in 2025 quotes the rates of 2025.
TEST_F(GarnierLegalForm, ContributionStudyConsequences) {
  Etude("Timp_Bic_V2", "IMPBIC", "garnier_bic_contribution.txt");
  EXPECT_TRUE(Paragraphe("Toutefois, en ce qui concerne les plus-values à long terme soit "
                         "170 000 €, il est possible d' opter pour l'imposition immédiate et "
                         "définitive au taux proprotionnel de 30.00 % soit 51 000 €."));
  EXPECT_TRUE(Paragraphe("L'imposition immédiate n'a pas été retenue."));
  EXPECT_TRUE(Contient("Le taux d'imposition pourra donc être de 15 % et / ou 25 %"));
  EXPECT_EQ(Cellules("LB/2,70/g,g"),
            (std::vector<std::string>{"|- Court terme : 10 000 €|", "|- Long terme : 170 000 €|",
                                      "|- Court terme : 10 000 €|", "|- Long terme : 170 000 €|"}));
  // The tangible assets' net value (items 5 to 7) under its own label, the
  // market value (none entered) empty.
  EXPECT_TRUE(Rangee({"Valeur nette des actifs corporels", "30 000 €"}));
  EXPECT_TRUE(Rangee({"Valeur commerciale des actifs corporels", ""}));
  EcritPdf("legal_form_garnier_bic_contribution");
}

}  // namespace
}  // namespace velmora
