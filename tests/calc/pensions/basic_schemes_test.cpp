/*
 * Checks the basic pensions of liberal professions, the prorated scheme, farmers and civil
 * servants. Each fixture test starts from one set of inputs, changes the few fields a rule depends
 * on, then compares the returned amounts and rates with figures worked out by hand. The simulated
 * date is a global, so the fixture sets it before a test to match the work date in the inputs and
 * restores it afterwards.
 */
#include "calc/pensions/basic_schemes.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/text/dates.h"

namespace velmora {
namespace {

class BasicSchemes : public ::testing::Test {
 protected:
  void SetUp() override { DateSimulation = "20260101"; }
  void TearDown() override { ReinitialiseDateSimulation(); }

  // Born on 1 January 1964, 62 at the work date, retiring at r.
  static BasicSchemeInputs Entrees(int r) {
    BasicSchemeInputs e;
    e.s.age = 62;
    e.s.ageDepart = r;
    e.s.anneeCourante = 2026;
    // Must agree with the two ages: r = 65 gives 2029, three years away. A test that changes the
    // age afterwards has to reset this year by hand.
    e.s.anneeRetraite = 2026 + r - 62;
    e.dateNaissance = "19640101";
    e.dateTravail = "20260101";
    e.ageTauxPlein = 67;
    e.trimestresRequis = 166;
    // Equal to the required quarters, so no reduction or increase appears unless a test moves this
    // number.
    e.trimestresValides = 166;
    return e;
  }
};

TEST_F(BasicSchemes, LiberalProfessionsNeedAPeriodToCountTheirPoints) {
  BasicSchemeInputs e = Entrees(65);
  e.s.droits = {{0, 10000, 0}, {0, 5000, 0}};
  // 15000 points are present, yet without a period they pay nothing.
  EXPECT_EQ(CalculePensionProfLib(e).acquise, 0);

  e.periodes = {{"19900101", "20000101", false, false, 0},  // profession unknown
                {"20000101", "", true, true, 0},
                {"20100101", "", true, true, 0}};
  // The projection runs from 62 to 65, three years, and is counted once for each of the two
  // running periods; the closed one adds nothing to it.
  e.s.pointsAnnuelsBase = 500;
  const BasicPension b = CalculePensionProfLib(e);
  // In 2026 a point pays the last value known, 2025's 0,6540.
  EXPECT_NEAR(b.acquise, 15000 * 0.6540, 1e-9);
  // each running period projects the yearly points
  EXPECT_NEAR(b.future, 2 * 3 * 500 * 0.6540, 1e-9);
  EXPECT_EQ(b.ageRegime, 65);
}

// Each year its own value; before the table its first, after it its last.
TEST(ValeurPointProfLib, EachYearServesItsOwnValue) {
  const std::pair<int, double> cas[] = {
      {2022, 0.6076}, {2023, 0.6076}, {2024, 0.6399}, {2025, 0.6540}, {2031, 0.6540}};
  for (const auto& [annee, valeur] : cas) EXPECT_DOUBLE_EQ(ValeurPointProfLib(annee), valeur) << annee;
}

TEST_F(BasicSchemes, LiberalProfessionsGiveAWomanEightQuartersAChild) {
  struct Cas { bool homme; int enfants; int valides; double m; double p; };
  // 166 quarters are required and the age is two years under 67, which caps the shortfall at 8
  // quarters of 0.0125, or 0.10. Two children bring the first woman from 150 to 166, one child
  // leaves the second at 158. A surplus earns 0.0075 a quarter: 170 gives 0.03.
  const Cas cas[] = {
      {false, 2, 150, 0, 0},
      {false, 1, 150, 0.10, 0},
      {true, 2, 150, 0.10 + 0.0125 * 0, 0},  // a man: 16 missing, capped by 4 x 2 years
      {false, 0, 170, 0, 0.0075 * 4},
      {false, 0, 100, 0.10, 0},
  };
  for (const auto& c : cas) {
    BasicSchemeInputs e = Entrees(65);
    e.s.clientHomme = c.homme;
    e.s.enfants = c.enfants;
    e.trimestresValides = c.valides;
    const BasicPension b = CalculePensionProfLib(e);
    EXPECT_NEAR(b.tauxDecote, c.m, 1e-12) << c.homme << c.enfants << c.valides;
    EXPECT_NEAR(b.tauxMajoration, c.p, 1e-12) << c.homme << c.enfants << c.valides;
  }
}

TEST_F(BasicSchemes, StoredReductionCountsTheFutureOnlyForAnActiveProfession) {
  BasicSchemeInputs e = Entrees(65);
  // Eight quarters short of 166 gives a rate of 8 x 0.0125 = 0.10.
  e.trimestresValides = 158;
  e.s.droits = {{0, 10000, 0}};
  e.s.pointsAnnuelsBase = 1000;
  e.periodes = {{"20000101", "", true, true, 0}};
  BasicPension b = CalculePensionProfLib(e);
  EXPECT_NEAR(b.decote, static_cast<float>(0.1 * b.acquise), 0.01);
  // The flag changes the base of the reduction: first 10% of 6540, then 10% of 6540 + 1962.
  e.enActiviteO = true;
  b = CalculePensionProfLib(e);
  EXPECT_NEAR(b.decote, static_cast<float>(0.1 * (b.acquise + b.future)), 0.01);
}

TEST_F(BasicSchemes, ProratedSchemeFallsBackOnTheShortCareerPension) {
  BasicSchemeInputs e = Entrees(64);
  // A duration is whole years plus leftover days over 365, both end dates included. The running
  // period adds 31 December and 1 January to the 12 years; the future part, up to 1 January 2028,
  // is 2 x 365 + 1 = 731 days.
  e.periodes = {{"20000101", "20111231", false, true, 0},  // 12 years
                {"20251231", "", true, true, 0}};
  e.trimestresValides = 100;
  const BasicPension b = CalculePensionProratisee(e);
  const double y1 = 12 + 2.0 / 365;   // + the running days, both counted
  const double y2 = 731.0 / 365;
  EXPECT_NEAR(b.acquise, y1 / 15 * 3709.08, 1e-9);
  EXPECT_NEAR(b.future, y2 / 15 * 3709.08, 1e-9);
  EXPECT_EQ(b.ageRegime, 60);
}

TEST_F(BasicSchemes, ProratedSchemeProratesALongCareerOnTheRequiredQuarters) {
  BasicSchemeInputs e = Entrees(64);
  // 240 months make 80 quarters, so the pension is 80/166 of 18299, about 8818.80. The increase
  // comes from the validated quarters instead: 170 - 166 = 4.
  e.periodes = {{"19860101", "20060101", false, true, 0}};  // 240 months
  e.trimestresValides = 170;
  const BasicPension b = CalculePensionProratisee(e);
  EXPECT_NEAR(b.acquise, 80 * 18299.0 / 166, 1e-9);
  EXPECT_NEAR(b.tauxMajoration, 0.0125 * 4, 1e-12);
}

TEST_F(BasicSchemes, ProratedSchemePaysNothingBefore60) {
  BasicSchemeInputs e = Entrees(59);
  e.s.age = 55;
  // Four years from 55 to 59, replacing the 2023 that Entrees derived from an age of 62.
  e.s.anneeRetraite = 2030;
  e.periodes = {{"19860101", "20060101", false, true, 0}};
  e.trimestresValides = 100;
  const BasicPension b = CalculePensionProratisee(e);
  EXPECT_EQ(b.acquise + b.future + b.tauxDecote + b.tauxMajoration, 0);
  EXPECT_EQ(b.ageRegime, 60);
}

TEST_F(BasicSchemes, FarmersReductionCountsRealMissingYearsCappedAtHalf) {
  struct Cas { int r; int valides; double m; };
  // The rate is 0.10 a year on the smaller of the missing years and the years left before 67. 40
  // quarters are 10 years, but 63 is 4 years early, hence 0.4; 10 quarters are 2.5 years, kept as
  // a fraction.
  const Cas cas[] = {
      {63, 166 - 40, 0.4},     // 10 missing years, 4 before the full rate
      {63, 166 - 10, 0.25},    // 2.5 missing years
      {67, 100, 0},            // at the full-rate age
  };
  for (const auto& c : cas) {
    BasicSchemeInputs e = Entrees(c.r);
    e.trimestresValides = c.valides;
    EXPECT_NEAR(CalculePensionExploitants(e).tauxDecote, c.m, 1e-12) << c.r;
  }
  // Here 66 missing quarters are 16.5 years and the departure is 8 years early, which would give
  // 0.8 without the cap.
  BasicSchemeInputs e = Entrees(59);
  e.s.age = 50;
  e.s.anneeRetraite = 2035;
  e.trimestresValides = 100;
  EXPECT_NEAR(CalculePensionExploitants(e).tauxDecote, 0.5, 1e-12);
}

TEST_F(BasicSchemes, FarmersAddPointsAboveTheFlatCeiling) {
  BasicSchemeInputs e = Entrees(64);
  // The flat part stays at 3709.08 even though 200 quarters exceed the 166 required. The points
  // come on top at 4.068 each: 100 acquired give 406.8, and 10 a year give 40.68 for each of the
  // two years to 64.
  e.periodes = {{"19700101", "20200101", false, true, 0}};  // 200 quarters
  e.s.droits = {{0, 100, 0}};
  e.s.enActivite = true;
  e.s.pointsAnnuels[0] = 10;
  e.s.enfants = 3;
  const BasicPension b = CalculePensionExploitants(e);
  EXPECT_NEAR(b.acquise, 3709.08 + 406.8, 1e-9);
  EXPECT_NEAR(b.future, 2 * 40.68, 1e-9);
  EXPECT_EQ(b.tauxMajoration, 0.1);
  EXPECT_EQ(b.ageRegime, 55);
  // the same year is not a later retirement
  e = Entrees(62);
  e.s.droits = {{0, 100, 0}};
  EXPECT_EQ(CalculePensionExploitants(e).acquise, 0);
}

TEST_F(BasicSchemes, CivilServantsCountAtMostFortyYears) {
  BasicSchemeInputs e = Entrees(67);
  e.periodes = {{"20250101", "", true, true, 0}};
  // The 38 is read as years of service, and the period is not added to it. Five years remain
  // before 67, but only two count, since 38 + 2 reaches 40.
  e.s.droits = {{0, 38, 0}};
  e.revenuSalaires = 30000;
  e.s.enfants = 5;
  BasicPension b = CalculePensionFonctionnaires(e);
  EXPECT_NEAR(b.acquise, 30000 * 0.01807 * 38, 1e-6);
  EXPECT_NEAR(b.future, 30000 * 0.01807 * 2, 1e-6);
  EXPECT_NEAR(b.majoration, 0.2 * 30000 * 0.01807 * 40, 0.01);
  EXPECT_EQ(b.decote, 0);
  EXPECT_EQ(b.ageRegime, 67);
  // the children increase stops at the salary
  e.s.enfants = 10;
  b = CalculePensionFonctionnaires(e);
  EXPECT_NEAR(b.majoration, 30000 - 30000 * 0.01807 * 40, 0.01);
}

TEST_F(BasicSchemes, CivilServantsTakeTheSalaryOfTheLastPeriod) {
  BasicSchemeInputs e = Entrees(65);
  // With no rights entered, the years come from the periods, each 10 years and a day because both
  // ends count. The 25000 applies to the earlier period too.
  e.periodes = {{"19900101", "20000101", false, true, 20000},
                {"20000101", "20100101", false, true, 25000}};
  const BasicPension b = CalculePensionFonctionnaires(e);
  const double y = (3650 + 1) / 365.0 + (3650 + 1) / 365.0;
  EXPECT_NEAR(b.acquise, 25000 * 0.01807 * y, 1e-6);
  EXPECT_EQ(b.future, 0);
}

TEST_F(BasicSchemes, SurvivorsPensionsShareWithTheOtherMarriages) {
  BasicSchemeInputs e = Entrees(65);
  e.s.droits = {{0, 10000, 0}};
  e.periodes = {{"20000101", "", true, true, 0}};
  e.s.couple = true;
  e.s.dureeMariage = 20;
  e.s.dureeMariageRetraite = 23;
  // Other marriages enlarge the divisor: 20 / (20 + 5) for the pension today and 23 / (23 + 5) for
  // the one at retirement. The test on the spouse's age zeroes only the first.
  e.autresUnionsConjoint = 5;
  e.s.ageConjoint = 54;
  BasicPension b = CalculePensionProfLib(e);
  EXPECT_EQ(b.reversion[0], 0);  // the spouse is under 55
  EXPECT_NEAR(b.reversion[1], 0.54 * b.acquise * 23 / 28, 1e-9);
  e.s.ageConjoint = 55;
  b = CalculePensionProfLib(e);
  EXPECT_NEAR(b.reversion[0], 20.0 / 25 * 0.54 * b.acquise, 1e-9);
  e.s.couple = false;
  b = CalculePensionProfLib(e);
  EXPECT_EQ(b.reversion[0] + b.reversion[1], 0);
}

TEST_F(BasicSchemes, ARetirementAgeAlreadyPassedGivesZerosAndTheReferenceAge) {
  // 60 is below the current age of 62, so nothing is computed, yet each scheme still reports its
  // own reference age.
  BasicSchemeInputs e = Entrees(60);
  e.s.droits = {{0, 10000, 0}};
  e.periodes = {{"20000101", "", true, true, 0}};
  EXPECT_EQ(CalculePensionProfLib(e).acquise, 0);
  EXPECT_EQ(CalculePensionProfLib(e).ageRegime, 65);
  EXPECT_EQ(CalculePensionProratisee(e).ageRegime, 60);
  EXPECT_EQ(CalculePensionExploitants(e).ageRegime, 55);
  EXPECT_EQ(CalculePensionFonctionnaires(e).ageRegime, 67);
  EXPECT_EQ(CalculePensionFonctionnaires(e).acquise, 0);
}

}  // namespace
}  // namespace velmora
