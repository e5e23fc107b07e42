/*
 * Checks which box of the form a REVENUS record of business income lands in, depending on its
 * rubric, declarant, regime and indicators. Each run prepares the household and then calls all the
 * section's fillers on the same records, so an amount picked up by the wrong filler shows in a box
 * that should be 0. Boxes are read back from the recording library and, in the exchange mode, from
 * the Ovd2042 object as well.
 */
#include "exchange/form2042/business_profits_section.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

class BusinessProfitsSection : public testing::Form2042Test {
 protected:
  void Remplit(int mode = 0, Ovd2042* objet = nullptr) {
    PrepareFoyerFiscal(kClientOvd, "2023", mode, objet);
    RemplitRegimesMicro2042(kClientOvd, "2023", mode, objet);
    RemplitBeneficesAgricoles2042(kClientOvd, "2023", mode, objet);
    RemplitBicProfessionnels2042(kClientOvd, "2023", mode, objet);
    RemplitBicNonProfessionnels2042(kClientOvd, "2023", mode, objet);
    RemplitBncProfessionnels2042(kClientOvd, "2023", mode, objet);
    RemplitBncNonProfessionnels2042(kClientOvd, "2023", mode, objet);
  }
};

// Runs the fillers on one record at a time and compares the whole list of boxes, not just the one
// expected.
TEST_F(BusinessProfitsSection, EachRecordFindsItsBoxByKindRegimeAndIndicators) {
  struct Cas {
    const char* quoi;
    const char* code;
    const char* rubrique;
    const char* montant;
    const char* regime;
    const char* pro;
    const char* centre;
    const char* seconde;
    std::vector<std::pair<int16_t, int>> attendus;  // every other box stays 0
  };
  // Deficits are written as positive amounts in boxes of their own: -3000 gives 3000 in 5OY. A
  // record of the couple is halved, -5000 giving 2500 to each declarant. Regime 2 means micro,
  // even with a space before it; blank, 0 and 1 go to the other boxes, and 3 fills nothing.
  const Cas cas[] = {
      {"BIC non-pro, centre, second activity", kPersonne2, "40014", "12000", "1", "", "O", "O",
       {{DR_5OA, 12000}}},
      {"the same in deficit", kPersonne2, "40014", "-3000", "1", "", "O", "O", {{DR_5OY, 3000}}},
      {"BNC pro deficit of the couple", kCommun, "40015", "-5000", "", "O", "", "",
       {{DR_5QK, 2500}, {DR_5RK, 2500}}},
      {"agricultural profit, no centre, blank regime", kPersonne1, "40016", "700", " ", "", "",
       "O", {{DR_5HI, 700}}},
      {"BIC pro profit: no second-activity boxes", kPersonne1, "40014", "800", "0", "O", "O", "O",
       {{DR_5KC, 800}}},
      {"BNC non-pro, zero is a deficit", kPersonne1, "40015", "0", "1", "", "", "", {}},
      {"micro BIC pro second activity", kPersonne1, "40014", "900", "2", "O", "", "O",
       {{DR_5KP, 900}}},
      {"micro agricultural", kPersonne2, "40016", "400", " 2", "", "", "", {{DR_5YB, 400}}},
      {"micro BNC", kPersonne2, "40015", "300", "2", "", "", "", {{DR_5LU, 300}}},
      {"regime 3 is nobody's", kPersonne1, "40014", "300", "3", "", "", "", {}},
  };
  const std::vector<int16_t> boxes = {
      DR_5HC, DR_5IC, DR_5HI, DR_5II, DR_5HF, DR_5IF, DR_5HL, DR_5IL, DR_5KC, DR_5LC, DR_5KI,
      DR_5LI, DR_5KF, DR_5LF, DR_5KL, DR_5LL, DR_5NC, DR_5OC, DR_5NA, DR_5OA, DR_5NI, DR_5OI,
      DR_5NK, DR_5OK, DR_5NF, DR_5OF, DR_5NY, DR_5OY, DR_5NL, DR_5OL, DR_5NZ, DR_5OZ, DR_5QC,
      DR_5RC, DR_5QI, DR_5RI, DR_5QE, DR_5RE, DR_5QK, DR_5RK, DR_5JG, DR_5RF, DR_5SN, DR_5NS,
      DR_5JJ, DR_5RG, DR_5SP, DR_5NU, DR_5XB, DR_5YB, DR_5KO, DR_5LO, DR_5KP, DR_5LP, DR_5NO,
      DR_5OO, DR_5ND, DR_5OD, DR_5HQ, DR_5IQ, DR_5KU, DR_5LU};
  Couple();
  for (const auto& c : cas) {
    // Each pass adds a single record, so deleting the first one found empties the file; on the
    // first pass there is none.
    HLitPremier("REVENUS", "CODCLEF");
    if (!HEnDehors()) HSupprime("REVENUS");
    // Without this, amounts recorded for the previous case could pass for results of this one.
    etat_->entrees.clear();
    Ligne("REVENUS", c.code, c.rubrique, "001", c.montant,
          {{16, c.centre}, {20, c.pro}, {33, c.regime}, {34, c.seconde}});
    Remplit();
    for (int16_t b : boxes) {
      // Case gives -1 for a box never written, so expecting 0 also requires the fillers to write
      // their empty boxes.
      int attendu = 0;
      for (const auto& [box, v] : c.attendus)
        if (box == b) attendu = v;
      EXPECT_EQ(Case(b), attendu) << c.quoi << ": " << NomCaseDR(b);
    }
  }
}

// The library receives the 400 in 5XB, but the object has no line for that box and reads as an
// empty string. Boxes 5KO and 5OA do get a line, with "0", which shows that the object was being
// filled.
TEST_F(BusinessProfitsSection, MicroAgriculturalProfitsWriteNoExchangeLine) {
  Couple();
  Ligne("REVENUS", kPersonne1, "40016", "001", "400", {{33, "2"}});
  Ovd2042 objet("D_01000012_2042_SIM", "2024");
  Remplit(2, &objet);
  EXPECT_EQ(Case(DR_5XB), 400);
  EXPECT_EQ(objet.LitValeurCase(DR_5XB), "");
  EXPECT_EQ(objet.LitValeurCase(DR_5KO), "0");
  EXPECT_EQ(objet.LitValeurCase(DR_5OA), "0");
}

}  // namespace
}  // namespace velmora
