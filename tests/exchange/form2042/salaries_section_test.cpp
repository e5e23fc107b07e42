/*
 * Checks that salaries, pensions and annuities from REVENUS reach the right boxes in the right
 * declarant's column. Remplit runs the household preparation and then the two fills; the tests
 * read the boxes and, in mode 2, the object. The tables cover column swapping, the sharing of
 * common income and the age bands of annuities.
 */
#include "exchange/form2042/salaries_section.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

class SalariesSection : public testing::Form2042Test {
 protected:
  void Remplit(int mode = 0, Ovd2042* objet = nullptr) {
    // Must come first: it sets the columns of the two persons that the amounts are then placed by.
    PrepareFoyerFiscal(kClientOvd, "2023", mode, objet);
    RemplitSalaires2042(kClientOvd, "2023", mode, objet);
    RemplitPensions2042(kClientOvd, "2023", mode, objet);
  }
  static void Vide() {
    for (const char* f : {"CLIENT", "REVENUS"}) {
      // The two files are read by different keys: CODCLI for CLIENT, CODCLEF for REVENUS.
      HLitPremier(f, f[0] == 'C' ? "CODCLI" : "CODCLEF");
      while (!HEnDehors()) {
        HSupprime(f);
        HLitPremier(f, f[0] == 'C' ? "CODCLI" : "CODCLEF");
      }
    }
  }
};

TEST_F(SalariesSection, AmountsGoToTheirDeclarantsColumns) {
  struct Cas {
    const char* quoi;
    const char* civilite1;
    const char* situation;
    const char* code;
    const char* rubrique;
    const char* montant;
    int16_t box1, box2;
    int attendu1, attendu2;
  };
  // Rubric 40012 fills two boxes of the same person with the full 1000. In the swapped cases
  // person 1 is married with civility 2, so the amount lands in the second column. An owner code
  // ending in 4 belongs to neither person nor to the couple and is left out.
  const Cas cas[] = {
      {"pay of rubric 40012", "1", "M", kPersonne1, "40012", "1000", DR_1AJ, DR_1GF, 1000, 1000},
      {"manager's pay", "1", "M", kPersonne2, "40017", "5000", DR_1GB, DR_1HB, 0, 5000},
      // 15 000.5 a column, rounded half to even.
      {"a couple's salary", "1", "M", kCommun, "40001", "30001", DR_1AJ, DR_1BJ, 15000, 15000},
      {"swapped columns", "2", "M", kPersonne1, "40001", "20000", DR_1AJ, DR_1BJ, 0, 20000},
      {"partners never swap", "2", "P", kPersonne1, "40001", "20000", DR_1AJ, DR_1BJ, 20000, 0},
      {"swapped pension", "2", "M", kPersonne1, "40002", "9000", DR_1AS, DR_1BS, 0, 9000},
      {"alimony", "1", "M", kPersonne2, "40013", "3000", DR_1AO, DR_1BO, 0, 3000},
      {"sold record", "1", "M", kPersonne1, "40001", "20000", DR_1AJ, DR_1BJ, 0, 0},
      {"another owner digit", "1", "M", "010000124", "40001", "20000", DR_1AJ, DR_1BJ, 0, 0},
  };
  for (const auto& c : cas) {
    Vide();
    etat_->entrees.clear();
    Couple(c.civilite1, c.situation);
    // The "V" in item 7 marks the record as sold. It depends on the case's label, so renaming that
    // label would turn the case into an ordinary salary.
    Ligne("REVENUS", c.code, c.rubrique, "001", c.montant,
          {{7, std::string(c.quoi) == "sold record" ? "V" : ""}});
    Remplit();
    EXPECT_EQ(Case(c.box1), c.attendu1) << c.quoi;
    EXPECT_EQ(Case(c.box2), c.attendu2) << c.quoi;
  }
}

TEST_F(SalariesSection, AnnuitiesGoByTheOwnersAgeAtTheirStart) {
  struct Cas {
    const char* code;
    const char* debut;
    int W[4];
  };
  // Person 1 born 1 January 1970, person 2 on 1 January 1972.
  const Cas cas[] = {
      {kPersonne1, "20400101", {0, 0, 0, 10000}},   // 70
      {kPersonne1, "20391231", {0, 0, 10000, 0}},   // 69
      {kPersonne1, "20191231", {10000, 0, 0, 0}},   // 49
      {kCommun, "20310101", {0, 5000, 5000, 0}},    // 61 and 59
      {kPersonne2, "   ", {0, 0, 0, 0}},            // no start: left out
  };
  for (const auto& c : cas) {
    Vide();
    Couple();
    Ligne("REVENUS", c.code, "40007", "001", "10000", {{9, c.debut}});
    Remplit();
    const int16_t boxes[] = {DR_1AW, DR_1BW, DR_1CW, DR_1DW};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Case(boxes[k]), c.W[k]) << c.debut << " band " << k;
  }
}

TEST_F(SalariesSection, TheEmploymentFlagsGoToTheLibraryAlwaysAndToTheObjectWithPay) {
  Couple();
  Ligne("REVENUS", kPersonne1, "40001", "001", "2");
  Ovd2042 objet("D_01000012_2042_SIM", "2024");
  Remplit(2, &objet);
  // Both persons get their flag among the boxes, although person 2 has no salary.
  EXPECT_EQ(Case(DR_8HV), 1);
  EXPECT_EQ(Case(DR_8IV), 1);
  EXPECT_EQ(objet.LitValeurCase(DR_8HV), "1");
  EXPECT_EQ(objet.LitValeurCase(DR_8IV), "");  // person 2 has no pay
  EXPECT_EQ(objet.LitValeurCase(DR_1AJ), "2");
  EXPECT_EQ(objet.LitValeurCase(DR_1BJ), "0");

  Vide();
  // Without this, the flags of the couple above would still be there, and the -1 expected for
  // person 2 could not be seen.
  etat_->entrees.clear();
  Personne(kPersonne1, "C", "1", "19700101");
  SituationCouple = 0;
  Remplit();
  EXPECT_EQ(Case(DR_8HV), 1);  // even without any salary
  EXPECT_EQ(Case(DR_8IV), -1);
}

}  // namespace
}  // namespace velmora
