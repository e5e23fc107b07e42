/*
 * Checks the path from a family link to the figures used for duties: DonneCodesBareme picks an
 * allowance code and a scale code, and LitAbattement and LitTranchesBareme read the amounts stored
 * for such codes at a date. Further tests cover the reductions on gift duties and the global
 * allowance, which RepartitAbattementGlobal writes to item 48 of each heir. Dates are YYYYMMDD
 * text. The fixture tests need their scale rows, donor or heirs stored before the call, and some
 * also set DateSimulation.
 */
#include "simulations/succession/scales_store.h"

#include <gtest/gtest.h>

#include "simulations/succession/succession_fixture.h"

namespace velmora {
namespace {

using namespace testing;

TEST(DonneCodesBareme, ChoosesAllowanceAndScaleByRelationshipDateAndEvent) {
  struct Cas {
    const char* date;
    const char* lien;
    const char* indicateur;
    const char* abattement;
    const char* bareme;
  };
  // The two codes vary separately: 10500 changes allowance between gift and death but keeps scale
  // 1. For 13001 at death, 2007-08-21 still gives allowance 2, while the 2008 case gives C. A link
  // that is not a number falls back to 5 and 5.
  const Cas cas[] = {
      {"20080101", "13001", "S", "C", "2"},  // spouse exempt at death
      {"20080101", "13001", "D", "2", "2"},  // but not on gifts
      {"20070821", "13001", "S", "2", "2"},
      {"20250101", "10500", "D", "A", "1"},  // grandchild
      {"20250101", "10500", "S", "5", "1"},
      {"20250101", "10001", "S", "1", "1"},
      {"20250101", "10005", "S", "5", "5"},
      {"20250101", "11003", "S", "3", "3"},
      {"20250101", "11010", "S", "D", "4"},
      {"20070821", "11010", "S", "4", "4"},
      {"20070821", "13002", "S", "B", "B"},  // partner before the reform
      {"20250101", "13002", "D", "B", "2"},
      {"20250101", "13002", "S", "C", "2"},
      {"20250101", "14001", "S", "4", "4"},
      {"20250101", "16001", "S", "6", "6"},
      {"20250101", "abcde", "S", "5", "5"},
  };
  for (const Cas& c : cas) {
    // Fresh strings for each case, so that an output left unset shows as empty instead of
    // repeating the previous answer.
    std::string abattement, bareme;
    DonneCodesBareme(c.date, c.lien, c.indicateur, abattement, bareme);
    EXPECT_EQ(abattement, c.abattement) << c.lien << " " << c.date << " " << c.indicateur;
    EXPECT_EQ(bareme, c.bareme) << c.lien << " " << c.date << " " << c.indicateur;
  }
}

class BaremesTest : public SuccessionTest {};

TEST_F(BaremesTest, AnAllowanceRowServesEveryDateUpToItsOwn) {
  ChargeBaremes();
  struct Cas {
    const char* code;
    const char* variante;
    const char* date;
    double montant;
  };
  // A row's date is its last day of use: 2006-12-31 still reads 46 000 and the next day 50 000. A
  // code and variant without a row gives 0.
  const Cas cas[] = {
      {"1", "0", "20061231", 46000},   {"1", "0", "20070101", 50000},
      {"1", "0", "20120816", 159325},  {"1", "0", "20120817", 100000},
      {"1", "1", "20250101", 159325},  {"2", "1", "20250101", 0},  // no supplement row
      {"D", "0", "20250101", 7967},    {"E", "0", "20250101", 0},
  };
  for (const Cas& c : cas)
    EXPECT_FLOAT_EQ(LitAbattement(c.code, c.variante, c.date), c.montant)
        << c.code << c.variante << " " << c.date;
}

TEST_F(BaremesTest, AnAllowanceReadPastItsCodesLastRowGivesNothing) {
  AjouteAbattement("3", "0", "20111231", 15932);
  AjouteAbattement("3", "1", "99991231", 159325);
  AjouteAbattement("4", "0", "99991231", 1594);
  EXPECT_FLOAT_EQ(LitAbattement("3", "0", "20111231"), 15932);
  // The row dated 2011 is the last of variant 0. The search must not run on to variant 1 and
  // return its 159 325.
  EXPECT_FLOAT_EQ(LitAbattement("3", "0", "20250101"), 0);
  // No row of code 4 has variant 1, and none was added after it, so this search runs off the end
  // of the added rows.
  EXPECT_FLOAT_EQ(LitAbattement("4", "1", "20250101"), 0);
}

TEST_F(BaremesTest, BracketsOfTheDateInRankOrder) {
  ChargeBaremes();
  TranchesDroits t{};
  // Entry 0 belongs to the caller and must survive the read; the brackets of the scale fill
  // entries 1 to 7.
  t[0] = {123, 0};
  ASSERT_TRUE(LitTranchesBareme("1", "20100101", t));
  EXPECT_FLOAT_EQ(t[0].Largeur, 123);
  const double largeurs2010[8] = {123, 7600, 3800, 3600, 505000, 330000, 850000, 998300000};
  // Near 998 300 000, neighbouring single-precision values are 64 apart, so the tolerance allows
  // one such step on the widest bracket.
  for (int k = 0; k < 8; ++k) EXPECT_NEAR(t[k].Largeur, largeurs2010[k], 64) << k;
  EXPECT_FLOAT_EQ(t[7].Taux, 0.40f);

  // The array still holds the seven brackets of the previous scale. This scale has two, so the
  // read must also clear the entries after them; a width of 0 marks an unused one.
  ASSERT_TRUE(LitTranchesBareme("3", "20250101", t));
  EXPECT_FLOAT_EQ(t[1].Largeur, 24430);
  EXPECT_FLOAT_EQ(t[1].Taux, 0.35f);
  EXPECT_FLOAT_EQ(t[2].Taux, 0.45f);
  EXPECT_FLOAT_EQ(t[3].Largeur, 0);

  // A scale without rows at the date taxes nothing beyond the allowance.
  ASSERT_TRUE(LitTranchesBareme("6", "20250101", t));
  for (int k = 1; k < 8; ++k) EXPECT_FLOAT_EQ(t[k].Largeur, 0) << k;
}

// The brackets are kept between reads while nothing is written: a bracket
// added to the scale afterwards, and a scale grown past seven brackets, are
// seen at the next read, and the error is reported at each read.
TEST_F(BaremesTest, BracketsWrittenBetweenTwoReadsAreReadAgain) {
  ChargeBaremes();
  TranchesDroits t{};
  ASSERT_TRUE(LitTranchesBareme("3", "20250101", t));
  // The repeated read, with nothing written in between, is one that the kept brackets can answer.
  ASSERT_TRUE(LitTranchesBareme("3", "20250101", t));
  EXPECT_FLOAT_EQ(t[2].Taux, 0.45f);
  EXPECT_FLOAT_EQ(t[3].Largeur, 0);

  AjouteTranche("3", 3, 50000, 60000, 50, "20110730", "99991231");
  // The array is emptied so that the new bracket can only come from the next read. Its width is 60
  // 000 - 50 000 = 10 000, and the rate stored as 50 is returned as 0.50.
  t = {};
  ASSERT_TRUE(LitTranchesBareme("3", "20250101", t));
  EXPECT_FLOAT_EQ(t[3].Largeur, 10000);
  EXPECT_FLOAT_EQ(t[3].Taux, 0.50f);

  // Ranks 4 to 8 bring the scale to eight brackets, one more than the array can hold after entry
  // 0.
  for (int rang = 4; rang <= 8; ++rang)
    AjouteTranche("3", rang, 60000, 70000, 50, "20110730", "99991231");
  for (int fois = 1; fois <= 2; ++fois) {
    // Resetting the counter on each pass shows that the second failing read reports its own error.
    // Both passes must also leave entries 1 to 7 with no width.
    ErreursCalculDroits = 0;
    EXPECT_FALSE(LitTranchesBareme("3", "20250101", t)) << fois;
    EXPECT_EQ(ErreursCalculDroits, 1) << fois;
    for (int k = 1; k < 8; ++k) EXPECT_FLOAT_EQ(t[k].Largeur, 0) << fois << " " << k;
  }
  // The counter is a global, so it is put back to 0 for whatever runs next.
  ErreursCalculDroits = 0;
}

TEST_F(BaremesTest, ReductionOfGiftDutiesByTheDonorsAge) {
  struct Cas {
    const char* naissance;
    const char* date;
    const char* categorie;
    bool entreprise;
    const char* demembrement;
    int16_t heritiersDeRang;
    double coef;
  };
  // The coefficient is the share of the duties still owed, 1 meaning no reduction. It depends on
  // the donor's age at the gift: born 1938-01-01, the donor is 60 on 1998-08-31 and owes 0.65 with
  // one heir of the order, 0.75 with two. In the 2010 and 2020 cases a donor aged exactly 80 gets
  // nothing, and a company gift is reduced in full ownership (PP) but not in usufruct (US).
  const Cas cas[] = {
      {"19380101", "19980831", "20001", false, "PP", 1, 0.65},  // 60, group A
      {"19380101", "19980831", "20001", false, "PP", 2, 0.75},
      {"19400101", "19950101", "20003", false, "PP", 0, 0.75},
      {"19300101", "19950101", "20003", false, "PP", 0, 0.85},
      {"19300101", "19950101", "20001", false, "PP", 0, 1},
      {"19300101", "19981201", "20001", false, "PP", 0, 0.7},   // 68, group B
      {"19200101", "19981130", "20001", false, "PP", 0, 0.7},   // 78, from 1998-11-25
      {"19200101", "19981120", "20001", false, "PP", 0, 1},
      {"19350101", "20031001", "20001", false, "US", 0, 0.7},   // 68
      {"19500101", "20050101", "20001", false, "NP", 0, 0.65},  // 55
      {"19350101", "20050101", "20001", false, "NP", 0, 0.9},   // 70
      {"19200101", "20050101", "20001", false, "PP", 0, 0.5},   // 85
      {"19200101", "20050101", "20001", false, "NP", 0, 1},
      {"19380101", "20100101", "20001", false, "NP", 0, 0.9},   // 72
      {"19300101", "20100101", "20001", false, "PP", 0, 1},     // 80
      {"19600101", "20200101", "20001", true, "PP", 0, 0.5},    // company gift
      {"19600101", "20200101", "20001", true, "US", 0, 1},
      {"19600101", "20200101", "20001", false, "PP", 0, 1},
      {"19400101", "20200101", "20001", true, "PP", 0, 1},      // 80
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", kDefunt));
    EcritTexteItemHF("CLIENT", 15, c.naissance);
    SetItemInt16("CLIENT", 26, c.heritiersDeRang);
    // The birth date and the heir count must be saved before the call, which receives only a key
    // beginning with the donor's and so has to find them in the stored row.
    HModifie("CLIENT");
    EXPECT_DOUBLE_EQ(CoefReductionDonation(kDefunt + "1001", c.date, c.categorie, c.entreprise,
                                           c.demembrement),
                     c.coef)
        << c.naissance << " " << c.date << " " << c.demembrement;
  }
}

TEST(ReductionFamille, PerChildBeyondTwoUntil2017) {
  // Two children count beyond the first two, so 2 x 610 = 1 220. Code 2 gives 305 per child, hence
  // 610.
  EXPECT_DOUBLE_EQ(ReductionFamille(4, '1', "20161231"), 1220);
  EXPECT_DOUBLE_EQ(ReductionFamille(4, '4', "20161231"), 1220);
  EXPECT_DOUBLE_EQ(ReductionFamille(4, '2', "20161231"), 610);
  EXPECT_DOUBLE_EQ(ReductionFamille(2, '1', "20161231"), 0);
  EXPECT_DOUBLE_EQ(ReductionFamille(4, '1', "20170101"), 0);
}

TEST_F(BaremesTest, GlobalAllowanceGoesToTheHeirsWhoseShareExceedsTheirAllowance) {
  DateSimulation = "20060601";
  const std::string grand = AjouteHeritier({.numero = "001", .part = 300000, .abattementRestant = 100000});
  const std::string petit = AjouteHeritier({.numero = "002", .part = 30000, .abattementRestant = 100000});
  // A brother is not eligible.
  const std::string frere =
      AjouteHeritier({.classe = "2", .numero = "003", .lien = "11003", .part = 90000});
  // The first split is over the two children's 330 000: 50 000 x 30 000 / 330 000 = 4 545.45. Were
  // the brother's 90 000 included, it would be 3 571.43. The small share gives its amount back
  // because its own allowance of 100 000 already covers its 30 000.
  RepartitAbattementGlobal(kDefunt);
  // The small share first receives 4 545.45, gives it back, and the whole
  // 50 000 ends with the other child.
  EXPECT_NEAR(ItemHeritier(grand, 48), 50000, 0.01);
  EXPECT_FLOAT_EQ(ItemHeritier(petit, 48), 0);
  EXPECT_FLOAT_EQ(ItemHeritier(frere, 48), 0);
}

TEST_F(BaremesTest, GlobalAllowanceSharedByShareWhenEveryoneExceeds) {
  DateSimulation = "20060601";
  SituationCouple = 1;
  const std::string enfant = AjouteHeritier({.numero = "001", .part = 300000, .abattementRestant = 46000});
  const std::string conjoint = AjouteHeritier(
      {.classe = "4", .numero = "001", .lien = "13001", .part = 100000, .abattementRestant = 76000});
  RepartitAbattementGlobal(kDefunt);
  // Both shares exceed their allowances, so nothing is given back: 50 000 x 300 000 / 400 000 = 37
  // 500 for the child, and the remaining 12 500 for the spouse.
  EXPECT_NEAR(ItemHeritier(enfant, 48), 37500, 0.01);
  EXPECT_NEAR(ItemHeritier(conjoint, 48), 12500, 0.01);

  // No global allowance for successions from 2007-08-22.
  DateSimulation = "20070822";
  // The heirs still carry the amounts of the first call, so this one has to write 0 over them
  // rather than return early.
  RepartitAbattementGlobal(kDefunt);
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 48), 0);
  EXPECT_FLOAT_EQ(ItemHeritier(conjoint, 48), 0);
}

}  // namespace
}  // namespace velmora
