#include "calc/pensions/liberal_points.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CotisationParTranches, AddsEachBracketPassedAtItsRate) {
  struct Cas { const char* classe; float revenu; double attendu; };
  const Cas cas[] = {
      {"1", 50000, 42507 * 0.048 + 7493 * 0.092},  // 2 729.692
      {"1", 42507, 42507 * 0.048},
      {"1", 0, 0},
      {"1", -10, 0},
      {"2", 100000, 42507 * 0.054 + 42507 * 0.104 + 14986 * 0.122},
      {"3", 130000, 42507 * (0.06 + 0.116 + 0.137) + 2479 * 0.158},
      // above the last bound nothing more is added
      {"4", 1e6f, 42507 * (0.06 + 0.116 + 0.137 + 0.158 + 0.204)},
      {"6", 1e6f, 42507 * (0.06 + 0.116 + 0.137 + 0.158 + 0.204)},
      {"5", 200000, 42507 * (0.06 + 0.116 + 0.137 + 0.158) + 29972 * 0.204},
      // class "0" is the first, classes after "6" the sixth
      {"0", 50000, 2729.692},
      {"9", 1e6f, 42507 * (0.06 + 0.116 + 0.137 + 0.158 + 0.204)},
      {"", 50000, 2729.692},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(CotisationParTranches(c.classe, c.revenu), c.attendu, 0.01)
        << c.classe << " " << c.revenu;
  EXPECT_NEAR(CotisationParTranches("1", 50000), 2729.692, 0.001);
}

TEST(LiberalPointsFormulas, FollowEachFundsScale) {
  struct Cas { const char* nom; double obtenu; double attendu; };
  const Cas cas[] = {
      {"doctors at the cap", DoctorsPoints(200000), 10},
      {"doctors", DoctorsPoints(15397.2), 1},
      {"doctors, negative income", DoctorsPoints(-5), 0},
      {"auxiliaries at the threshold", MedicalAuxiliariesPoints(25246), 8},
      {"auxiliaries, capped", MedicalAuxiliariesPoints(300000), 30},
      {"auxiliaries", MedicalAuxiliariesPoints(25246 + 8100), 8 + 1},
      {"dentists at the ceiling", DentistsPoints(40000, 40000), 6},
      {"dentists", DentistsPoints(40000 + 4615, 40000), 6 + 0.97},
      {"dentists above five ceilings", DentistsPoints(1e6, 40000), 6 + 160000 * 0.097 / 461.5},
      {"ministerial officers, extra income counted",
       MinisterialOfficersPoints(300000 + 100000), 351936 * 0.125 / 48.29},
      {"craftsmen below the ceiling", CraftsmenPoints(20000, 40000), 1400 / 19.394},
      {"craftsmen above four ceilings", CraftsmenPoints(200000, 40000), 12400 / 19.394},
  };
  for (const auto& c : cas) EXPECT_NEAR(c.obtenu, c.attendu, 1e-6) << c.nom;
  EXPECT_NEAR(MinisterialOfficersPoints(400000), 910.99, 0.01);
  EXPECT_NEAR(CraftsmenPoints(200000, 40000), 639.37, 0.005);
}

// A year's contribution buys its points at that year's price, not at one
// price for every year.
TEST(CraftsmenPointsOfContribution, AtThePriceOfTheContributionsYear) {
  struct Cas { int annee; double attendu; };
  const Cas cas[] = {
      {2025, 4914.4 / 21.532},  // the single base's first year
      {2029, 4914.4 / 21.532},  // a later year keeps the last price published
      {2024, 4914.4 / 20.734},
      {2018, 4914.4 / 17.456},
      {2019, 4914.4 / 17.515},
      {2020, 4914.4 / 17.691},
      {2021, 4914.4 / 17.765},
      {2022, 4914.4 / 17.956},
      {2023, 4914.4 / 19.394},
      {2010, 4914.4 / 17.309},  // before the table: its first row
  };
  for (const auto& c : cas)
    EXPECT_NEAR(CraftsmenPointsOfContribution(4914.4, c.annee), c.attendu, 1e-9) << c.annee;
  // A pension starting in 2029 is paid at the last value published.
  EXPECT_DOUBLE_EQ(CraftsmenPointValue(2029), 1.335);
  // Each earlier year its own value, none taking another's.
  struct Valeur { int annee; double valeur; };
  const Valeur valeurs[] = {{2014, 1.177}, {2015, 1.177}, {2016, 1.178}, {2017, 1.178},
                            {2018, 1.187}, {2019, 1.191}, {2020, 1.203}, {2021, 1.208},
                            {2022, 1.221}, {2023, 1.28},  {2025, 1.335}};
  for (const auto& v : valeurs) {
    EXPECT_DOUBLE_EQ(CraftsmenPointValue(v.annee), v.valeur) << v.annee;
    EXPECT_EQ(CraftsmenPointValueYear(v.annee), v.annee);
  }
  // A year without its own published value names the year it is paid at.
  const std::pair<int, int> servies[] = {{2024, 2023}, {2029, 2025}, {2010, 2013}};
  for (const auto& [annee, servie] : servies) EXPECT_EQ(CraftsmenPointValueYear(annee), servie);
}

TEST(PointsOfClass, TakesTheClassHoldingTheIncome) {
  struct Cas { std::span<const ClassePoints> classes; double r; float attendu; };
  const Cas cas[] = {
      {ArchitectsClasses(), 26580, 72},
      {ArchitectsClasses(), 26579.99, 36},
      {ArchitectsClasses(), 1, 36},
      {ArchitectsClasses(), 0.5, 0},
      {ArchitectsClasses(), 5e6, 468},
      {ArchitectsClasses(), 1e8, 0},
      {AccountantsClasses(), 94850, 1200},
      {AccountantsClasses(), 132780, 1500},
      {VeterinariansClasses(), 23878, 3},
      {VeterinariansClasses(), 95520, 24},
  };
  for (const auto& c : cas) EXPECT_EQ(PointsOfClass(c.classes, c.r), c.attendu) << c.r;
}

TEST(LiberalBasicPoints, CountsEachEraByItsRule) {
  const double p = 40000;
  struct Cas { const char* debut; const char* fin; double r; double attendu; };
  const Cas cas[] = {
      // quarters before 2004: 36 months
      {"20000101", "20030101", 30000, 1200},
      // stopped in 2004: 48 months, then five months of 2004's points
      {"20000101", "20040601", 30000, 1600 + 5 / 12.0 * 30000 * 525 / (0.85 * p)},
      // 2004 to 2014 under 85 % of the ceiling: 5 years
      {"20050101", "20100101", 17000, 5 * 17000 * 525 / (0.85 * p)},
      // above it
      {"20050101", "20100101", 100000, 5 * ((100000 - 0.85 * p) / (4.15 * p / 25) + 525)},
      // from 2015: five years and the six months of 2020
      {"20150101", "20200701", 20000, 5.5 * 20000 * 525 / p},
      {"20150101", "20200701", 300000, 5.5 * (5 * p / (5 * p / 25) + 525)},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(LiberalBasicPoints(c.debut, c.fin, c.r, p), c.attendu, 1e-6)
        << c.debut << "-" << c.fin;
}

TEST(LiberalBasicPoints, TheYearOfLeavingEarnsItsMonthsShare) {
  const double p = 48060;
  const double an = 30000 * 525 / p;
  struct Cas { const char* fin; double annees; };
  const Cas cas[] = {
      {"20330101", 18},           // leaving on 1 January: nothing of that year
      {"20330902", 18 + 8 / 12.0}, // at 64 on 2 September: eight months
      {"20331231", 18 + 11 / 12.0},
      {"20340101", 19},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(LiberalBasicPoints("20000901", c.fin, 30000, p),
                1300 + 11 * 30000 * 525 / (0.85 * p) + c.annees * an, 1e-6)
        << c.fin;
  // A career begun and ended within one year earns its months only.
  EXPECT_NEAR(LiberalBasicPoints("20200301", "20200901", 30000, p), 0.5 * an, 1e-6);
  EXPECT_EQ(LiberalBasicPoints("20200901", "20200301", 30000, p), 0);
}

TEST(LiberalBasicPoints, EarnsNothingAfter2004WithoutACeiling) {
  EXPECT_EQ(LiberalBasicPoints("20000101", "20100101", 50000, 0), 1600);
}

}  // namespace
}  // namespace velmora
