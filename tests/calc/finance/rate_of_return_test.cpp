#include "calc/finance/rate_of_return.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct BlocTxRdtInt : ::testing::Test {
  void SetUp() override { AlloueTxRdtInt(); }
  void TearDown() override { LibereTxRdtInt(); }
};

TEST_F(BlocTxRdtInt, FindsTheRateOfASinglePayment) {
  ASSERT_TRUE(ParametreTxRdtInt(1, 0, 1, 0.00001f, 0.001f));
  AjouteFluxTxRdtInt(1, 100);
  EXPECT_NEAR(CalculeTxRdtInt(105), 0.05, 0.00001);
  EXPECT_TRUE(TxRdtIntTrouve());
  EXPECT_EQ(TxRdtInt->Cible, 105.0f);
}

TEST_F(BlocTxRdtInt, MatchesTheCompoundedValueOfSeveralFlows) {
  // 1 000 a year for 10 years plus a withdrawal; the rate found must give
  // back the target when the flows are compounded at it.
  struct Cas { float bas; float haut; float taux; };
  const Cas cas[] = {{0, 1, 0.035f}, {-1, 1, 0.08f}, {-1, 1, -0.02f}};
  for (const auto& c : cas) {
    AlloueTxRdtInt();
    ParametreTxRdtInt(10, c.bas, c.haut, 0.000001f, 1);
    for (int p = 1; p <= 10; ++p) AjouteFluxTxRdtInt(p, 1000);
    AjouteFluxTxRdtInt(6, -500);
    double cible = 0;
    for (int p = 1; p <= 10; ++p)
      cible += TxRdtInt->Flux[p] * std::pow(1.0 + c.taux, 10 - p + 1);
    const float r = CalculeTxRdtInt(static_cast<float>(cible));
    EXPECT_TRUE(TxRdtIntTrouve()) << c.taux;
    EXPECT_NEAR(r, c.taux, 0.0002) << c.taux;
  }
}

// A value known at a term before the last period: the flows after the
// term are brought back to it, the earlier ones grow to it.
TEST_F(BlocTxRdtInt, SolvesForAValueAtATermBeforeTheLastPeriod) {
  struct Cas { int terme; float taux; };
  const Cas cas[] = {{5, 0.0323f}, {6, 0.027f}, {7, 0.0233f}, {3, -0.04f}};
  for (const auto& c : cas) {
    AlloueTxRdtInt();
    ParametreTxRdtInt(7, -1, 1, 0.000001f, 0.01f);
    AjouteFluxTxRdtInt(1, 103000);
    for (int p = 2; p <= 6; ++p) AjouteFluxTxRdtInt(p, -2600);
    AjouteFluxTxRdtInt(7, 2100);
    double cible = 0;
    for (int p = 1; p <= 7; ++p)
      cible += TxRdtInt->Flux[p] * std::pow(1.0 + c.taux, c.terme - p + 1);
    const float r = CalculeTxRdtIntAuTerme(static_cast<float>(cible), c.terme);
    EXPECT_TRUE(TxRdtIntTrouve()) << c.terme;
    EXPECT_NEAR(r, c.taux, 0.0001) << c.terme;
  }
  // At the last period it is the plain search.
  AlloueTxRdtInt();
  ParametreTxRdtInt(2, -1, 1, 0.000001f, 0.001f);
  AjouteFluxTxRdtInt(1, 100);
  EXPECT_NEAR(CalculeTxRdtIntAuTerme(121, 2), CalculeTxRdtInt(121), 1e-6);
}

TEST_F(BlocTxRdtInt, ReportsNoSolutionInsteadOfARateNearABound) {
  // Flows all zero: no rate reaches a positive target.
  ParametreTxRdtInt(5, 0, 1, 0.00001f, 10);
  EXPECT_EQ(CalculeTxRdtInt(1000), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());

  // 100 growing to 300 in one period needs 200 %: above the upper bound.
  AlloueTxRdtInt();
  ParametreTxRdtInt(1, -1, 1, 0.00001f, 0.01f);
  AjouteFluxTxRdtInt(1, 100);
  EXPECT_EQ(CalculeTxRdtInt(300), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());
  // ... and 100 shrinking to -5 needs a rate below -1.
  EXPECT_EQ(CalculeTxRdtInt(-5), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());
  // The same block still solves a reachable target.
  EXPECT_NEAR(CalculeTxRdtInt(110), 0.1, 0.0001);
  EXPECT_TRUE(TxRdtIntTrouve());
}

// At -100 % any series is worth nothing at term, so a study that leaves
// nothing at term would meet its target only there: no rate, whether the
// search stops on a money tolerance (1 000 euros was reached a hair above
// -100 %, at -99.22 %) or on the rate alone. A target of 10 on 100 000 paid
// two periods before the term is a true rate: sqrt(10 / 100 000) - 1 = -99 %.
TEST_F(BlocTxRdtInt, NothingAtTermHasNoRate) {
  struct Cas {
    float tolerance;
    float flux1, flux2;
    float cible;
    bool trouve;
    double taux;
  };
  const Cas cas[] = {
      {1000, 60000, 40000, 0, false, 0},
      {0, 60000, 40000, 0, false, 0},
      {0, 100000, 0, 10, true, -0.99},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.tolerance) + " " + std::to_string(c.cible));
    AlloueTxRdtInt();
    ParametreTxRdtInt(2, -1, 1, 0.00001f, c.tolerance);
    AjouteFluxTxRdtInt(1, c.flux1);
    AjouteFluxTxRdtInt(2, c.flux2);
    EXPECT_NEAR(CalculeTxRdtInt(c.cible), c.taux, 0.0001);
    EXPECT_EQ(TxRdtIntTrouve(), c.trouve);
  }
}

TEST_F(BlocTxRdtInt, ABracketedRootFoundToThePrecisionIsARate) {
  // A tolerance too tight to be met: the search still narrows to the root.
  ParametreTxRdtInt(1, 0, 1, 0.001f, 0.0f);
  AjouteFluxTxRdtInt(1, 1000000);
  const float r = CalculeTxRdtInt(1050000);
  EXPECT_TRUE(TxRdtIntTrouve());
  EXPECT_NEAR(r, 0.05, 0.001);
}

// Without a money tolerance the rate is found to the precision asked: a
// final value a few euros from the target can be basis points away on small
// flows. 10 000 paid once, worth 10 000 x 0.98 x 1.03^3 = 10 708.72 after
// three years, is a rate of (1.0708725)^(1/3) - 1 = 2.309 %; 10 496.11 net of
// tax (the gain of 708.72 at 30 %) is (1.049611)^(1/3) - 1 = 1.627 %.
// Stopping within 10 euros of the target gave 2.29 % and 1.66 %. Large
// flows: 5 000 000 grown at 5 % for 30 years is 5 000 000 x 1.05^30 =
// 21 609 711.88.
TEST_F(BlocTxRdtInt, WithoutAToleranceTheRateIsFoundToThePrecision) {
  struct Cas {
    int periodes;
    float versement;
    float cible;
    double taux;
  };
  const Cas cas[] = {
      {3, 10000, 10708.72f, 0.023087},
      {3, 10000, 10496.11f, 0.016271},
      {30, 5000000, 21609712.0f, 0.05},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cible);
    AlloueTxRdtInt();
    ParametreTxRdtInt(c.periodes, -1, 1, 0.00001f, 0);
    AjouteFluxTxRdtInt(1, c.versement);
    EXPECT_NEAR(CalculeTxRdtInt(c.cible), c.taux, 0.00002);
    EXPECT_TRUE(TxRdtIntTrouve());
  }
}

TEST_F(BlocTxRdtInt, BoundsCloserThanThePrecisionGiveZeroWithoutComputing) {
  ParametreTxRdtInt(1, 0.05f, 0.050001f, 0.00001f, 0.001f);
  AjouteFluxTxRdtInt(1, 100);
  EXPECT_EQ(CalculeTxRdtInt(105), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());
}

TEST_F(BlocTxRdtInt, SolvingTwiceGivesIndependentResults) {
  ParametreTxRdtInt(2, 0, 1, 0.00001f, 0.001f);
  AjouteFluxTxRdtInt(1, 100);
  AjouteFluxTxRdtInt(1, 0);  // several amounts may go to one period
  const float r1 = CalculeTxRdtInt(121);
  const float r2 = CalculeTxRdtInt(144);
  EXPECT_NEAR(r1, 0.1, 0.00002);
  EXPECT_NEAR(r2, 0.2, 0.00002);
  EXPECT_EQ(TxRdtInt->Bas, 0.0f);
  EXPECT_EQ(TxRdtInt->Haut, 1.0f);
  EXPECT_EQ(TxRdtInt->Flux[1], 100.0f);
}

TEST_F(BlocTxRdtInt, FlowsOutsideTheCountAreIgnored) {
  ParametreTxRdtInt(3, 0, 1, 0.00001f, 0.001f);
  AjouteFluxTxRdtInt(0, 100);
  AjouteFluxTxRdtInt(4, 100);
  AjouteFluxTxRdtInt(-1, 100);
  for (int p = 0; p <= MaxFluxTxRdtInt; ++p) EXPECT_EQ(TxRdtInt->Flux[p], 0.0f) << p;
}

TEST_F(BlocTxRdtInt, ACountAboveTheCapacityIsRefused) {
  EXPECT_TRUE(ParametreTxRdtInt(600, 0, 1, 0.00001f, 0.001f));
  AjouteFluxTxRdtInt(600, 1);
  EXPECT_EQ(TxRdtInt->Flux[600], 1.0f);
  EXPECT_FALSE(ParametreTxRdtInt(601, 0, 1, 0.00001f, 0.001f));
  EXPECT_EQ(TxRdtInt->Nombre, 0);
  AjouteFluxTxRdtInt(601, 1);  // nothing is written past the block
  EXPECT_FALSE(ParametreTxRdtInt(-3, 0, 1, 0.00001f, 0.001f));
  EXPECT_EQ(CalculeTxRdtInt(1), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());
}

TEST(TxRdtIntSansBloc, CallsBeforeAllocationDoNothing) {
  LibereTxRdtInt();
  EXPECT_FALSE(ParametreTxRdtInt(1, 0, 1, 0.1f, 0.1f));
  AjouteFluxTxRdtInt(1, 1);
  EXPECT_EQ(CalculeTxRdtInt(1), 0.0f);
  EXPECT_FALSE(TxRdtIntTrouve());
}

}  // namespace
}  // namespace velmora
