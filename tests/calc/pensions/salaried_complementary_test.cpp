#include "calc/pensions/salaried_complementary.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CutSalaryIntoTranches, FillsTheTranchesUpToEightCeilings) {
  struct Cas { double salaire; bool bc; double t1, t2, tb, tc; };
  const Cas cas[] = {
      {100000, true, 40000, 0, 60000, 0},
      {500000, true, 40000, 0, 120000, 160000},  // above 8 ceilings: no points
      {30000, true, 30000, 0, 0, 0},
      {100000, false, 40000, 60000, 0, 0},
      {200000, false, 40000, 80000, 0, 0},       // tranche 2 stops at 3 ceilings
      {-5, false, 0, 0, 0, 0},
  };
  for (const auto& c : cas) {
    const auto t = CutSalaryIntoTranches(c.salaire, 40000, c.bc);
    EXPECT_DOUBLE_EQ(t.t1, c.t1) << c.salaire;
    EXPECT_DOUBLE_EQ(t.t2, c.t2) << c.salaire;
    EXPECT_DOUBLE_EQ(t.tb, c.tb) << c.salaire;
    EXPECT_DOUBLE_EQ(t.tc, c.tc) << c.salaire;
  }
}

TEST(SalariedReduction, YearsCountedAndRate) {
  struct Cas { double requis, detenus; int depart, tauxPlein, annees; double taux; };
  const Cas cas[] = {
      {43, 40, 62, 67, 3, 0.12},    // short by 3 years, 5 before the full rate
      {43, 30, 62, 67, 5, 0.22},    // short by more: the years to the full rate
      {43, 41.25, 62, 67, 1, 0.04}, // 1.75 truncated
      {43, 43, 58, 67, 0, 0},       // all quarters before 60: rate 0
      {43, 50, 58, 67, -7, 0},
      {43, 20, 52, 67, 15, 0.57},
  };
  for (const auto& c : cas) {
    const int n = SalariedReductionYears(c.requis, c.detenus, c.depart, c.tauxPlein);
    EXPECT_EQ(n, c.annees) << c.requis << " " << c.detenus << " " << c.depart;
    EXPECT_DOUBLE_EQ(SalariedReductionRate(n), c.taux) << n;
  }
  EXPECT_DOUBLE_EQ(SalariedReductionRate(9), 0.5);
  EXPECT_DOUBLE_EQ(SalariedReductionRate(50), 0.57);
  EXPECT_DOUBLE_EQ(SalariedReductionRate(51), 0);
}

TEST(FamilyCoefficients, ByNumberOfChildren) {
  struct Cas { int enfants; double c1, c2; };
  const Cas cas[] = {{0, 1, 1}, {2, 1, 1}, {3, 1.1, 1.1}, {4, 1.1, 1.15},
                     {5, 1.1, 1.2}, {6, 1.1, 1.25}, {7, 1.1, 1.3}, {9, 1.1, 1.3}};
  for (const auto& c : cas) {
    EXPECT_DOUBLE_EQ(FirstPensionFamilyCoefficient(c.enfants), c.c1) << c.enfants;
    EXPECT_NEAR(SecondPensionFamilyCoefficient(c.enfants), c.c2, 1e-12) << c.enfants;
  }
}

TEST(SpouseAgeShare, ReducedBetween55And59) {
  EXPECT_DOUBLE_EQ(SpouseAgeShare(54), 0);
  EXPECT_NEAR(SpouseAgeShare(55), 0.92, 1e-12);
  EXPECT_NEAR(SpouseAgeShare(57), 0.952, 1e-12);
  EXPECT_DOUBLE_EQ(SpouseAgeShare(60), 1);
  EXPECT_DOUBLE_EQ(SpouseAgeShare(75), 1);
}

}  // namespace
}  // namespace velmora
