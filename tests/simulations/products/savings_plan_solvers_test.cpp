#include <cmath>

#include <gtest/gtest.h>

#include "simulations/products/savings_account.h"
#include "simulations/products/savings_test_support.h"

namespace velmora {
namespace {

struct PlanEpargne : testing::DateTravailEpargne {};

// A scheduled account in net mode: yearly deposits over the first years,
// 3 % on both compartments, half unit-linked, 1 % fees.
TXDAss_CompteMixte ComptePlan(int annees, int anneesVersement, double versement) {
  TXDAss_CompteMixte c;
  c.SetDateSouscription("20240101");
  c.SetNombreAnnees(annees);
  c.RetraitNetImpose = 1;
  c.SetPartUC(1, 50);
  c.SetRendementEuro(1, 0.03);
  c.SetRendementUC(1, 0.03);
  c.SetTauxFrais(1, 0.01);
  c.SetVersementAnnuel(1, versement);
  if (anneesVersement < annees) c.SetVersementAnnuel(anneesVersement + 1, 0);
  return c;
}

double EurosPlan(double x) { return std::nearbyint(x); }

TEST_F(PlanEpargne, AFixedNetAboveTheAccountEndsTheProjectionThatYear) {
  TXDAss_CompteMixte c = ComptePlan(4, 3, 10000);
  c.CalculeRetraitsProgrammes(1e9, 0);
  EXPECT_EQ(c.NombreAnnees(), 4);
  EXPECT_LE(c.GetEpargne(4), 0.5);
  EXPECT_GT(c.GetRetraitNet(4), 25000);  // the whole account, net of its tax
}

TEST_F(PlanEpargne, AFixedNetRunsWhileTheAccountLasts) {
  TXDAss_CompteMixte c = ComptePlan(4, 3, 10000);
  c.CalculeRetraitsProgrammes(5000, 0);
  const int n = c.NombreAnnees();
  EXPECT_GT(n, 8);
  EXPECT_LT(n, 12);
  EXPECT_LE(c.GetEpargne(n), 0.5);
  EXPECT_GT(c.GetEpargne(n - 1), 0.5);
  for (int a = 4; a < n; ++a) EXPECT_NEAR(c.GetRetraitNet(a), 5000, 0.5) << a;
  EXPECT_EQ(c.GetVersementAnnuel(n), 0);  // years added have no deposit
}

TEST_F(PlanEpargne, ANetOfOneExtendsTheProjectionToOneHundredYears) {
  TXDAss_CompteMixte c = ComptePlan(3, 2, 50000);
  c.CalculeRetraitsProgrammes(1, 0);
  EXPECT_EQ(c.NombreAnnees(), 100);
  EXPECT_GT(c.GetEpargne(100), 1000);
}

TEST_F(PlanEpargne, TheConstantWithdrawalEmptiesTheAccountInItsLastYear) {
  struct Cas { int annees; int versements; double n; };
  const Cas cas[] = {{30, 20, 10}, {25, 20, 4.6}, {25, 20, 3}, {12, 2, 10}, {40, 30, 20}};
  for (const auto& k : cas) {
    TXDAss_CompteMixte c = ComptePlan(k.annees, k.versements, 6000);
    c.CalculeRetraitsProgrammes(0, k.n);
    const int N = k.annees;
    EXPECT_TRUE(c.PlanAjuste()) << k.annees;
    EXPECT_LE(c.NombreEssais(), 101);
    EXPECT_EQ(EurosPlan(c.GetEpargne(N)), 0) << k.annees;
    EXPECT_GT(EurosPlan(c.GetEpargne(N - 1)), 0) << k.annees;
    const double m = c.Annees[static_cast<size_t>(N)].RetraitNetVise;
    const int premier = N - static_cast<int>(EurosPlan(k.n)) + 1;
    EXPECT_EQ(c.GetRetraitNetDemande(premier - 1), 0) << k.annees;
    for (int a = premier; a < N; ++a) EXPECT_NEAR(c.GetRetraitNet(a), m, 0.5) << a;
    EXPECT_LE(std::fabs(EurosPlan(c.GetRetraitNet(N)) - EurosPlan(m)), 1) << k.annees;
    EXPECT_GT(m, 1000) << k.annees;
  }
}

TEST_F(PlanEpargne, AnEmptyAccountCannotPayAConstantWithdrawal) {
  TXDAss_CompteMixte c = ComptePlan(10, 0, 0);
  c.CalculeRetraitsProgrammes(0, 5);
  EXPECT_FALSE(c.PlanAjuste());
  EXPECT_EQ(c.GetRetraitNet(10), 0);
}

TEST_F(PlanEpargne, ACapitalTargetWithCentsIsMetInWholeEuros) {
  for (bool unique : {false, true}) {
    TXDAss_CompteMixte c = ComptePlan(11, 10, 0);
    c.CalculeVersementsNecessaires(0, unique, 12345.67);
    EXPECT_TRUE(c.PlanAjuste()) << unique;
    EXPECT_LE(c.NombreEssais(), 100) << unique;
    EXPECT_EQ(EurosPlan(c.GetRetraitNet(11)), 12346) << unique;
    EXPECT_EQ(EurosPlan(c.GetEpargne(11)), 0) << unique;
    EXPECT_EQ(c.GetVersementAnnuel(11), 0) << unique;
    EXPECT_GT(c.GetVersementAnnuel(1), 0) << unique;
    EXPECT_EQ(c.GetVersementAnnuel(2), unique ? 0 : c.GetVersementAnnuel(1)) << unique;
  }
}

TEST_F(PlanEpargne, AnUnreachableSearchKeepsItsClosestTrialAndSaysSo) {
  // Fees of 100 %: no deposit reaches the account.
  TXDAss_CompteMixte c = ComptePlan(6, 5, 0);
  c.SetTauxFrais(1, 1.0);
  c.CalculeVersementsNecessaires(0, false, 5000);
  EXPECT_FALSE(c.PlanAjuste());
  EXPECT_LE(c.NombreEssais(), 101);
  EXPECT_TRUE(std::isfinite(c.GetVersementAnnuel(1)));
}

TEST_F(PlanEpargne, TheDepositSearchPaysEachOfTheLastYears) {
  TXDAss_CompteMixte c = ComptePlan(25, 20, 0);
  c.SetVersementComplementaire(3, 500);
  c.CalculeVersementsNecessaires(5, false, 10000);
  EXPECT_TRUE(c.PlanAjuste());
  for (int a = 21; a <= 25; ++a) EXPECT_GE(EurosPlan(c.GetRetraitNet(a)), 10000) << a;
  EXPECT_LT(EurosPlan(c.GetEpargne(25)), 1);
  EXPECT_EQ(c.GetVersementAnnuel(21), 0);
  // The extra deposit comes on top of the trial deposit, twice its half.
  EXPECT_NEAR(c.GetVersementAnnuel(3), c.GetVersementAnnuel(2) + 1000, 1e-6);
  EXPECT_LT(c.GetVersementAnnuel(1), 5000);
}

TEST_F(PlanEpargne, TheDepositSearchNeverProposesMoreThanItsBound) {
  TXDAss_CompteMixte c = ComptePlan(3, 2, 0);
  c.CalculeVersementsNecessaires(1, true, 1e12);
  EXPECT_FALSE(c.PlanAjuste());
  EXPECT_LE(c.GetVersementAnnuel(1), 99999999);
  EXPECT_GT(c.GetVersementAnnuel(1), 99999990);
  EXPECT_EQ(c.GetVersementAnnuel(2), 0);
}

TEST_F(PlanEpargne, SolversDoNothingOnAnAccountWithoutYears) {
  TXDAss_CompteMixte c;
  c.CalculeRetraitsProgrammes(1000, 0);
  c.CalculeVersementsNecessaires(0, false, 1000);
  EXPECT_EQ(c.NombreAnnees(), -1);
  EXPECT_EQ(c.NombreEssais(), 0);
}

}  // namespace
}  // namespace velmora
