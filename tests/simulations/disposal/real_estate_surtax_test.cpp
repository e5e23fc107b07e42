#include "simulations/disposal/real_estate_surtax.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CalculeTaxePlusValueElevee, FollowsTheScaleWithItsSmoothedBracketStarts) {
  struct Cas { double plusValue; double attendu; };
  const Cas cas[] = {
      {0.0, 0.0},
      {-20000.0, 0.0},
      {50000.0, 0.0},       // the threshold itself is not taxed
      {50000.5, 500.035},   // above the threshold: taxed, smoothed
      {50001.0, 500.07},
      {55000.0, 850.0},
      {60000.0, 1200.0},    // smoothing meets the flat rate at its bound
      {60000.5, 1200.01},   // between two published brackets: the flat one
      {60001.0, 1200.02},
      {100000.0, 2000.0},
      {100001.0, 2000.13},
      {105000.0, 2650.0},
      {110000.0, 3300.0},
      {150001.0, 4500.19},
      {155000.0, 5450.0},
      {160000.0, 6400.0},
      {200001.0, 8000.25},
      {205000.0, 9250.0},
      {210000.0, 10500.0},
      {250001.0, 12500.31},
      {255000.0, 14050.0},
      {260000.0, 15600.0},
      {260001.0, 15600.06},
      {300000.0, 18000.0},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(CalculeTaxePlusValueElevee(c.plusValue, 2025), c.attendu, 0.005) << c.plusValue;
}

TEST(CalculeTaxePlusValueElevee, SalesBeforeTheSurtaxExistedOweNothing) {
  EXPECT_EQ(CalculeTaxePlusValueElevee(300000.0, 2012), 0.0);
  EXPECT_NEAR(CalculeTaxePlusValueElevee(300000.0, 2013), 18000.0, 0.005);
}

// Each of several sellers in equal shares owes the surtax on his share:
//   90 000 by two: 45 000 each, below the threshold: 0
//   80 000 by one: 2 % = 1 600
//   135 000 by three: 45 000 each: 0
//   300 000 by two: 150 000 each at 3 % = 4 500, 9 000 (one seller: 18 000)
//   110 000 by two: 55 000 each, 2 % x 55 000 - 5 000 / 20 = 850, 1 700
TEST(CalculeTaxePlusValueEleveeCedants, EachSellerOwesItOnHisShare) {
  struct Cas { double plusValue; int cedants; double attendu; };
  const Cas cas[] = {{90000.0, 2, 0.0},       {80000.0, 1, 1600.0}, {135000.0, 3, 0.0},
                     {300000.0, 2, 9000.0},   {300000.0, 1, 18000.0}, {110000.0, 2, 1700.0},
                     {110000.0, 0, 3300.0}};
  for (const auto& c : cas)
    EXPECT_NEAR(CalculeTaxePlusValueEleveeCedants(c.plusValue, 2025, c.cedants), c.attendu, 0.005)
        << c.plusValue << " / " << c.cedants;
}

}  // namespace
}  // namespace velmora
