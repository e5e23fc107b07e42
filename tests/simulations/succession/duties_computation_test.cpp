/*
 * Checks the duties on successions and gifts at three levels: one amount spread over a scale, one
 * heir with his gifts, and a whole estate. CalculeDroitsHeritier leaves an heir's figures on his
 * SUCCRESE row and each gift's duties on its DONATION row; CalculeDroitsSuccession also totals the
 * heirs into CLIPART. The date of the computation, the couple's situation and the second-death
 * flag are globals, so a test sets them before computing. Expected amounts are written out bracket
 * by bracket, and the duties due on a share at death are rounded to whole euros, while those on
 * gifts keep their cents.
 */
#include "simulations/succession/duties_store.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"
#include "simulations/succession/succession_fixture.h"

namespace velmora {
namespace {

using namespace testing;

// Heirs added in a loop often share a class, so each needs a number of its own to get a distinct
// key.
std::string Numero(int n) { return FormateEntier(n, 3); }

// The scales are loaded once the base set-up is done, so a test only adds heirs, gifts and dates,
// or an extra bracket.
class DroitsTest : public SuccessionTest {
 protected:
  void SetUp() override {
    SuccessionTest::SetUp();
    ChargeBaremes();
  }
};

// Each slot goes in as a width and a rate and comes back with the width actually used; the credit
// comes back as the part actually used. For 300 with a credit of 3, the slots give 0 + 10 + 20 =
// 30 gross, hence 27 due.
TEST(CalculeDroitsTranches, FillsTheSlotsInOrderAndKeepsWhatEachUsed) {
  struct Cas {
    const char* nom;
    float taxable;
    float credit;
    double droits;
    float creditUtilise;
    float largeurs[3];
  };
  const Cas cas[] = {
      {"within the second slot", 150, 0, 5, 0, {100, 50, 0}},
      {"beyond the eighth slot: the rest is not taxed", 1000000, 0, 10 + 6 * 100 * 0.2, 0,
       {100, 100, 100}},
      {"credit below the gross duties", 300, 3, 27, 3, {100, 100, 100}},
      {"credit above: only the gross is used", 150, 20, 0, 5, {100, 50, 0}},
      {"an amount that rounds to 0 uses nothing", 0.4f, 0, 0, 0, {0, 0, 0}},
      {"a negative base uses nothing", -500, 0, 0, 0, {0, 0, 0}},
  };
  for (const Cas& c : cas) {
    // The slots are rebuilt for each case because the call overwrites their widths. Eight slots of
    // 100 reach 800, beyond which nothing is taxed: 10 + 6 x 20 = 130 at most.
    TranchesDroits t{};
    t[0] = {100, 0};
    t[1] = {100, 0.1f};
    for (int k = 2; k < 8; ++k) t[k] = {100, 0.2f};
    // Passed as a variable of its own, since the call changes it and the case is const.
    float credit = c.credit;
    EXPECT_NEAR(CalculeDroitsTranches(t, credit, c.taxable), c.droits, 0.01) << c.nom;
    EXPECT_FLOAT_EQ(credit, c.creditUtilise) << c.nom;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(t[k].Largeur, c.largeurs[k], 0.01) << c.nom << " " << k;
  }
}

// One heir of the deceased computed alone, on the scales of 2025-01-01.
TEST_F(DroitsTest, DutiesOfOneHeirByRelationship) {
  struct Cas {
    const char* nom;
    Heritier h;
    double droits;
  };
  // The child's 135 000 less 100 000 leaves 35 000: 403.60 + 403.70 + 573.45 on the first 15 932,
  // then 20 % of 19 068, in all 5 194.35. The brother has 184 068 left after 15 932, taxed at 35 %
  // up to 24 430 and 45 % above. The nephew pays 55 % above 7 967, and the unrelated heir 60 %
  // above 1 594.
  const Cas cas[] = {
      {"child", {.classe = "1", .lien = "10001", .part = 135000}, 5194.35},
      {"brother", {.classe = "2", .lien = "11003", .part = 200000}, 80387.60},
      {"nephew in his own name", {.classe = "2", .lien = "11010", .part = 200000}, 105618.15},
      {"disabled child: both allowances",
       {.classe = "1", .lien = "10001", .part = 300000, .handicape = "O"}, 6329.35},
      // CGI art. 779 II: the disabled heir's 159 325 adds to every allowance.
      // 200 000 - 15 932 - 159 325 = 24 743: 35 % to 24 430, 45 % above.
      {"disabled brother: his own allowance and the supplement",
       {.classe = "2", .lien = "11003", .part = 200000, .handicape = "O"}, 8691.35},
      // (200 000 - 7 967 - 159 325) x 55 %.
      {"disabled nephew: his own allowance and the supplement",
       {.classe = "2", .lien = "11010", .part = 200000, .handicape = "O"}, 17989.40},
      {"no relationship", {.classe = "5", .lien = "15001", .part = 10000}, 5043.60},
  };
  int n = 0;
  for (const Cas& c : cas) {
    Heritier h = c.h;
    h.numero = Numero(++n);
    const std::string cle = AjouteHeritier(h);
    CalculeDroitsHeritier("S", cle);
    EXPECT_NEAR(ItemHeritier(cle, 16), std::round(c.droits), 0.01) << c.nom;  // owed in whole euros
  }
}

TEST_F(DroitsTest, SpouseIsExemptAndKeepsHerShareAsAllowanceLeft) {
  const std::string cle = AjouteHeritier({.classe = "4", .lien = "13001", .part = 300000});
  CalculeDroitsHeritier("S", cle);
  EXPECT_FLOAT_EQ(ItemHeritier(cle, 16), 0);
  // Item 30 is the allowance left; for the exempt spouse it takes her whole share, whatever the
  // amount.
  EXPECT_FLOAT_EQ(ItemHeritier(cle, 30), 300000);
}

TEST_F(DroitsTest, GiftsTakeTheGiftAllowanceOfTheRelationship) {
  const std::string epouse = AjouteHeritier({.classe = "4", .lien = "13001"});
  const std::string petitEnfant = AjouteHeritier({.classe = "1", .numero = "002", .lien = "10010"});
  AjouteDonation(epouse, "001", "20240601", {0, 0, 100000});
  AjouteDonation(petitEnfant, "001", "20240601", {0, 0, 50000});
  CalculeDroitsHeritier("S", epouse);
  CalculeDroitsHeritier("S", petitEnfant);
  // The exemption at death does not cover gifts: 100 000 less 80 724 leaves 19 276, taxed 403.60 +
  // 786 + 501.60.
  EXPECT_NEAR(DroitsDonation(epouse + "001"), 1691.20, 0.01);
  // 50 000 less the grandchild's 31 865 leaves 18 135: 1 380.75 on the first 15 932, then 20 % of
  // 2 203.
  EXPECT_NEAR(DroitsDonation(petitEnfant + "001"), 1821.35, 0.01);
  // The gifts' duties are carried on the heir's row.
  EXPECT_NEAR(ItemHeritier(petitEnfant, 25), 1821.35, 0.01);
}

// A gift to a disabled sibling: the same sum of both allowances as at death.
TEST_F(DroitsTest, AGiftToADisabledSiblingAddsTheSupplementToHisAllowance) {
  const std::string frere = AjouteHeritier(
      {.classe = "2", .lien = "11003", .handicape = "O"});
  AjouteDonation(frere, "001", "20240601", {0, 0, 200000});
  CalculeDroitsHeritier("D", frere);
  EXPECT_NEAR(DroitsDonation(frere + "001"), 8691.35, 0.01);
}

TEST_F(DroitsTest, ACompanyGiftByADonorUnderSeventyPaysHalf) {
  // Born in 1960, the donor is 60 on the day of the gift.
  FixeNaissanceDefunt("19600101");
  const std::string enfant = AjouteHeritier({});
  AjouteDonation(enfant, "001", "20200101", {0, 0, 200000}, "20001", "O");
  CalculeDroitsHeritier("D", enfant);
  // Half of the ordinary duties on 100 000 above the allowance: 1 380.75 + 20 % of 84 068 = 18
  // 194.35.
  EXPECT_NEAR(DroitsDonation(enfant + "001"), 18194.35 / 2, 0.01);
}

TEST_F(DroitsTest, NephewRepresentingHisSisterIsTaxedOnTheSiblingsScale) {
  struct Cas {
    const char* dateTravail;
    double droits;
  };
  // Before 2007 a representing nephew kept his own 55 % scale.
  const Cas cas[] = {{"20250101", 80387.60}, {"20061231", (200000 - 1500) * 0.55}};
  int n = 0;
  for (const Cas& c : cas) {
    // Must be set before the computation, which picks the scale and the rule on representation by
    // this date.
    DateSimulation = c.dateTravail;
    const std::string soeur = AjouteHeritier({.classe = "2", .numero = Numero(++n), .lien = "11003",
                                              .part = 200000, .exclu = "O", .representants = 1});
    const std::string neveu =
        AjouteHeritier({.classe = "2", .numero = Numero(++n), .lien = "11010", .predecede = soeur});
    CalculeDroitsHeritier("S", neveu);
    EXPECT_NEAR(ItemHeritier(neveu, 16), std::round(c.droits), 0.01) << c.dateTravail;
    // The nephew was added without a share; item 22 shows the 200 000 taken over from his mother's
    // row.
    EXPECT_FLOAT_EQ(ItemHeritier(neveu, 22), 200000) << c.dateTravail;
  }
}

TEST_F(DroitsTest, GiftsOfTheLastFifteenYearsAreRecalled) {
  struct Cas {
    const char* dateDon;
    float abattementUtilise;
    float abattementRestant;
    double droits;
  };
  // The share at death is 100 000, exactly the child's allowance. A recalled gift has used that
  // allowance up, so the share is taxed in full for 18 194.35; a gift out of the period leaves it
  // whole and nothing is due.
  const Cas cas[] = {
      {"20150601", 100000, 0, 18194.35},  // 9.6 years
      {"20090601", 0, 100000, 0},         // 15.6 years
      // The period runs to the gift's fifteenth anniversary, leap days
      // counted: a day short of it (5 478 days, above 15 x 365) still
      // recalled; on it, no longer.
      {"20100102", 100000, 0, 18194.35},
      {"20100101", 0, 100000, 0},
  };
  int n = 0;
  for (const Cas& c : cas) {
    const std::string enfant = AjouteHeritier({.numero = Numero(++n), .part = 100000});
    AjouteDonation(enfant, "001", c.dateDon, {0, 0, 100000});
    CalculeDroitsHeritier("S", enfant);
    // The gift itself owes nothing in any of the cases, recalled or not; the recall only weighs on
    // the share at death.
    EXPECT_FLOAT_EQ(DroitsDonation(enfant + "001"), 0) << c.dateDon;
    EXPECT_FLOAT_EQ(ItemHeritier(enfant, 29), c.abattementUtilise) << c.dateDon;
    EXPECT_FLOAT_EQ(ItemHeritier(enfant, 30), c.abattementRestant) << c.dateDon;
    EXPECT_NEAR(ItemHeritier(enfant, 16), std::round(c.droits), 0.01) << c.dateDon;
  }
}

TEST_F(DroitsTest, ASecondGiftIsRecalledOverThePeriodOfItsOwnDate) {
  struct Cas {
    const char* dateDon;
    float montant;
    double droits;
  };
  // The first gift, in 2000, uses the whole allowance of its date. The donor
  // is 84 in 2004 (duties halved) and 87 in 2007 (no reduction).
  const Cas cas[] = {
      // 4 years within 10: 265.29 of allowance left, then 5/10/15/20 %.
      {"20040101", 46000, (380 + 380 + 540 + (46000 - 265.29 - 15000) * 0.2) * 0.5},
      // 7.2 years beyond 6: the whole 50 000 of 2007.
      {"20070301", 60000, 380 + 240},
  };
  FixeNaissanceDefunt("19200101");
  int n = 0;
  for (const Cas& c : cas) {
    const std::string enfant = AjouteHeritier({.numero = Numero(++n)});
    // The amount is the exact allowance in force in 2000: this gift owes nothing and leaves
    // nothing over for the second.
    AjouteDonation(enfant, "001", "20000101", {0, 0, 45734.71f});
    AjouteDonation(enfant, "002", c.dateDon, {0, 0, c.montant});
    CalculeDroitsHeritier("D", enfant);
    EXPECT_FLOAT_EQ(DroitsDonation(enfant + "001"), 0) << c.dateDon;
    EXPECT_NEAR(DroitsDonation(enfant + "002"), c.droits, 0.01) << c.dateDon;
  }
}

TEST_F(DroitsTest, AGiftEightYearsBeforeA2011SuccessionIsRecalledAtSeventyPercent) {
  DateSimulation = "20111001";
  // The donor is 83 at the gift, and the 1 150 of duties expected below bear no reduction for age.
  FixeNaissanceDefunt("19200101");
  const std::string enfant = AjouteHeritier({.part = 200000});
  AjouteDonation(enfant, "001", "20030601", {0, 0, 60000});
  CalculeDroitsHeritier("S", enfant);
  // The gift at its date: 46 000 of allowance, then 5/10/15 %.
  EXPECT_NEAR(DroitsDonation(enfant + "001"), 380 + 380 + 390, 0.01);
  // Recalled for 42 000 of the 159 325 allowance of 2011.
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 29), 42000);
  // 159 325 less 42 000 leaves 117 325 of allowance, so 82 675 is taxed, of which 66 743 in the 20
  // % bracket.
  EXPECT_NEAR(ItemHeritier(enfant, 16), std::round(403.6 + 403.7 + 573.45 + 66743 * 0.2), 0.01);
}

TEST_F(DroitsTest, FamilyReductionEndsWithSuccessionsOf2017) {
  struct Cas {
    const char* dateTravail;
    std::string classe;
    double droits;
  };
  // Both cases have four children; the reduction is 610 for each from the third on, hence 1 220
  // off on the last day of 2016 and nothing off the day after.
  const Cas cas[] = {
      {"20161231", "1", 5194.35 - 2 * 610},
      {"20170101", "1", 5194.35},
  };
  int n = 0;
  for (const Cas& c : cas) {
    DateSimulation = c.dateTravail;
    const std::string cle =
        AjouteHeritier({.classe = c.classe, .numero = Numero(++n), .part = 135000, .enfants = 4});
    CalculeDroitsHeritier("S", cle);
    EXPECT_NEAR(ItemHeritier(cle, 16), std::round(c.droits), 0.01) << c.dateTravail;
  }
}

TEST_F(DroitsTest, ExemptGiftCategoriesCarryNoDuties) {
  const std::string enfant = AjouteHeritier({});
  const std::string epouse = AjouteHeritier({.classe = "4", .lien = "13001"});
  AjouteDonation(enfant, "001", "20200101", {0, 0, 500000}, "20010");
  AjouteDonation(enfant, "002", "20210101", {0, 0, 500000}, "21010");
  AjouteDonation(epouse, "001", "20200101", {0, 0, 500000}, "22999");
  for (const std::string& cle : {enfant + "001", enfant + "002", epouse + "001"}) {
    ASSERT_TRUE(LitEnregistrementExact("DONATION", "CODDON", cle));
    // The gifts start with duties of 999, so the zeros below prove that the computation clears an
    // old figure and does not merely skip the row.
    EcritReelItemHF("DONATION", 11, 999);
    HModifie("DONATION");
  }
  CalculeDroitsHeritier("S", enfant);
  CalculeDroitsHeritier("S", epouse);
  for (const std::string& cle : {enfant + "001", enfant + "002", epouse + "001"})
    EXPECT_FLOAT_EQ(DroitsDonation(cle), 0) << cle;
  // They use no allowance either.
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 30), 100000);
}

TEST_F(DroitsTest, ExemptBeneficiaryPaysNothingAndCarriesItsShareAsExempt) {
  // The relationship code is that of the unrelated heir taxed at 60 % in the table above; class 7
  // alone makes the difference.
  const std::string cle = AjouteHeritier({.classe = "7", .lien = "15001", .part = 40000});
  CalculeDroitsHeritier("S", cle);
  EXPECT_FLOAT_EQ(ItemHeritier(cle, 16), 0);
  // Item 42 is the exempt amount, here the entire share.
  EXPECT_FLOAT_EQ(ItemHeritier(cle, 42), 40000);
}

// Adds the deceased's CLIPART row, whose item 12 takes the estate's total. It starts at 99 so that
// a total of 0 written by the run differs from a row left untouched.
class SuccessionDroitsTest : public DroitsTest {
 protected:
  void SetUp() override {
    DroitsTest::SetUp();
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", 1, kDefunt);
    EcritReelItemHF("CLIPART", 12, 99);
    HAjoute("CLIPART");
  }
  float TotalClipart() { return Reel("CLIPART", "CODCLI", kDefunt, 12); }
  // Gives an heir duties before the run, to see whether they are kept. A failed ASSERT here only
  // leaves this helper; the test itself goes on.
  void FixeDroits(const std::string& cle, float droits) {
    ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", cle));
    EcritReelItemHF("SUCCRESE", 16, droits);
    HModifie("SUCCRESE");
  }
};

TEST_F(SuccessionDroitsTest, ADeceasedWithoutHeirsOwesNothing) {
  CalculeDroitsSuccession(kDefunt);
  // The 99 is replaced by 0: a run without heirs still stores its total.
  EXPECT_FLOAT_EQ(TotalClipart(), 0);
}

TEST_F(SuccessionDroitsTest, TotalsTheHeirsAndLeavesAManualHeirAsEntered) {
  SituationCouple = 1;
  const std::string enfant = AjouteHeritier({.part = 135000});
  const std::string conjoint = AjouteHeritier({.classe = "4", .lien = "13003", .part = 10000});
  // Computed on his share of 500 000, this heir would owe far more than the 1 234 entered, so the
  // checks below show that he was skipped yet counted in the total.
  const std::string manuel =
      AjouteHeritier({.classe = "1", .numero = "002", .part = 500000, .manuel = "N"});
  FixeDroits(manuel, 1234);
  EcritLigneInterfa("AB0000011-JOB1", "DC2" + kDefunt, 0, 0, "300000");

  CalculeDroitsSuccession(kDefunt);

  EXPECT_NEAR(ItemHeritier(enfant, 16), 5194, 0.01);  // 5 194.35
  // Unlike code 13001 above, 13003 in class 4 is taxed here like an unrelated heir: 60 % of 10 000
  // less 1 594.
  EXPECT_NEAR(ItemHeritier(conjoint, 16), 5044, 0.01);  // 5 043.60, owed in whole euros
  EXPECT_FLOAT_EQ(ItemHeritier(manuel, 16), 1234);
  EXPECT_FLOAT_EQ(ItemHeritier(manuel, 30), 0);
  EXPECT_NEAR(TotalClipart(), 5194 + 5044 + 1234, 0.01);
  // The spouse's duties come off what she received.
  HLitRecherche("INTERFA", "MOTCLEF", "DC2" + kDefunt);
  ASSERT_FALSE(HEnDehors());
  // 300 000 less the 5 044 rounded duties, the same figure as on her row.
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "294956");

  // A second run finds the same figures.
  CalculeDroitsSuccession(kDefunt);
  EXPECT_NEAR(ItemHeritier(enfant, 16), 5194, 0.01);  // 5 194.35
  // The total is stored afresh; adding it to the earlier one would double it to 22 944.
  EXPECT_NEAR(TotalClipart(), 5194 + 5044 + 1234, 0.01);
}

TEST_F(SuccessionDroitsTest, APredeceasedHeirIsTaxedOnlyThroughItsRepresentative) {
  // The sister's row holds the 200 000 but is excluded, with two representatives. Her share is
  // divided between the nephews' rows, which name her as predeceased.
  const std::string soeur = AjouteHeritier({.classe = "2", .numero = "001", .lien = "11003",
                                            .part = 200000, .exclu = "O", .representants = 2});
  const std::string neveu1 =
      AjouteHeritier({.classe = "2", .numero = "002", .lien = "11010", .predecede = soeur});
  const std::string neveu2 =
      AjouteHeritier({.classe = "2", .numero = "003", .lien = "11010", .predecede = soeur});
  CalculeDroitsSuccession(kDefunt);
  // Each nephew takes half his mother's share, on the siblings' scale; half
  // her 15 932 allowance is below his own 7 967, which serves.
  const double chacun = 24430 * 0.35 + (100000 - 7967 - 24430) * 0.45;
  // Duties on her row as well would tax the same 200 000 twice.
  EXPECT_FLOAT_EQ(ItemHeritier(soeur, 16), 0);
  EXPECT_NEAR(ItemHeritier(neveu1, 16), std::round(chacun), 0.01);
  EXPECT_NEAR(ItemHeritier(neveu2, 16), std::round(chacun), 0.01);
  EXPECT_NEAR(TotalClipart(), 2 * std::round(chacun), 0.01);
}

TEST_F(SuccessionDroitsTest, BeforeAugust2007TheGlobalAllowanceGoesToTheLargerShare) {
  DateSimulation = "20060601";
  const std::string grand = AjouteHeritier({.numero = "001", .part = 300000});
  // His 30 000 is already covered by the 46 000 personal allowance, so a part of the global one
  // would be wasted on him.
  const std::string petit = AjouteHeritier({.numero = "002", .part = 30000});
  CalculeDroitsSuccession(kDefunt);
  EXPECT_NEAR(ItemHeritier(grand, 48), 50000, 0.01);
  EXPECT_FLOAT_EQ(ItemHeritier(petit, 48), 0);
  // 46 000 + 50 000 of allowance, then the 2006 direct-line brackets.
  EXPECT_NEAR(ItemHeritier(grand, 16), std::round(380 + 380 + 540 + (300000 - 96000 - 15000) * 0.2), 0.01);
  EXPECT_FLOAT_EQ(ItemHeritier(petit, 16), 0);
}

TEST_F(SuccessionDroitsTest, ASecondDeathLeavesTheFirstDeathsRowsAlone) {
  SituationCouple = 1;
  // With the flag set, the run must leave both CLIPART and the INTERFA line as they are. With the
  // same child and spouse, a first death would have stored a total of 10 238 and brought the 300
  // 000 down to 294 956.
  CalculSecondDeces = true;
  AjouteHeritier({.part = 135000});
  AjouteHeritier({.classe = "4", .lien = "13003", .part = 10000});
  EcritLigneInterfa("AB0000011-JOB1", "DC2" + kDefunt, 0, 0, "300000");
  CalculeDroitsSuccession(kDefunt);
  EXPECT_FLOAT_EQ(TotalClipart(), 99);
  HLitRecherche("INTERFA", "MOTCLEF", "DC2" + kDefunt);
  EXPECT_EQ(RInterfa.TexteComplet.Get(), "300000");
}

TEST_F(SuccessionDroitsTest, AScaleOfMoreThanSevenBracketsStoresNothing) {
  const std::string enfant = AjouteHeritier({.part = 135000});
  // The 77 here and the 99 in CLIPART are markers: both must survive, since the run has to stop
  // before storing anything.
  FixeDroits(enfant, 77);
  // The extra bracket starts far above the 35 000 to tax, so the refusal comes from the number of
  // brackets in force at that date, whether or not the share reaches them.
  AjouteTranche("1", 8, 1000000000, 2000000000, 50, "20250101", "20251231");
  CalculeDroitsSuccession(kDefunt);
  EXPECT_EQ(CommandeWD, "ERREUR,Le barème 1 compte plus de 7 tranches au 01/01/2025.");
  // The error is counted once for the run, besides the message naming the scale and the date.
  EXPECT_EQ(ErreursCalculDroits, 1);
  EXPECT_FLOAT_EQ(ItemHeritier(enfant, 16), 77);
  EXPECT_FLOAT_EQ(TotalClipart(), 99);
}

}  // namespace
}  // namespace velmora
