#include <gtest/gtest.h>

#include "simulations/products/savings_test_support.h"
#include "simulations/products/savings_account.h"

namespace velmora {
namespace {

// The work year's levies: 0.092 + 0.005 + 0.075 = 0.172.
constexpr double kLeveesAnnee = 0.172;

struct CompteEpargneAnnee : testing::DateTravailEpargne {};

// No fees; the given yield on both compartments; share in percent.
TXDAss_CompteMixte CompteAnnee(const char* date, int annees, int partUC, double rendement) {
  TXDAss_CompteMixte c;
  c.SetDateSouscription(date);
  c.SetNombreAnnees(annees);
  c.SetPartUC(1, partUC);
  c.SetRendementEuro(1, rendement);
  c.SetRendementUC(1, rendement);
  return c;
}

// A single deposit in year 1.
void VerseUneFois(TXDAss_CompteMixte& c, double montant) {
  c.SetVersementAnnuel(1, montant);
  if (c.NombreAnnees() >= 2) c.SetVersementAnnuel(2, 0);
}

TEST_F(CompteEpargneAnnee, HandCaseOfOneDepositHalfUnitLinked) {
  TXDAss_CompteMixte c = CompteAnnee("20240615", 1, 50, 0.03);
  c.SetVersementAnnuel(1, 10000);
  // Euro: 5 000 x (1 + 0.03 x (1 - 0.172)); unit-linked: 5 000 x 1.03.
  EXPECT_NEAR(c.LigneEuro(1).Epargne, 5124.20, 0.005);
  EXPECT_NEAR(c.LigneUC(1).Epargne, 5150.00, 0.005);
  EXPECT_NEAR(c.GetEpargne(1), 10274.20, 0.005);
  EXPECT_EQ(c.GetDateAnnee(1), "20241231");
  EXPECT_NEAR(c.LigneEuro(1).TauxPrelevementsSociaux, 0.03 * kLeveesAnnee, 1e-7);
  EXPECT_EQ(c.LigneUC(1).TauxPrelevementsSociaux, 0);
}

TEST_F(CompteEpargneAnnee, FeesComeOffTheDepositBeforeTheYield) {
  TXDAss_CompteMixte c = CompteAnnee("20240101", 2, 100, 0.05);
  c.SetTauxFrais(1, 0.02);
  c.SetVersementAnnuel(1, 1000);
  EXPECT_NEAR(c.LigneUC(1).VersementNet, 980, 1e-9);
  EXPECT_NEAR(c.LigneUC(1).Epargne, 1029, 1e-9);
  EXPECT_NEAR(c.LigneUC(2).Epargne, (1029 + 980) * 1.05, 1e-9);
  EXPECT_NEAR(c.LigneUC(2).CumulVersements, 2000, 1e-9);
  EXPECT_EQ(c.LigneEuro(2).Epargne, 0);
}

TEST_F(CompteEpargneAnnee, TheWithholdingRateFollowsTheHoldingPeriod) {
  TXDAss_CompteMixte c = CompteAnnee("20240101", 10, 50, 0.03);
  c.SetAbattement(4600);
  c.SetTauxTMI(0.3);
  struct Cas { int annee; double tauxPL; double abattement; };
  const Cas cas[] = {{1, 0.35, 0},    {4, 0.35, 0},      {5, 0.15, 0},
                     {8, 0.15, 0},    {9, 0.075, 4600},  {10, 0.075, 4600}};
  for (const auto& k : cas) {
    EXPECT_NEAR(c.LigneEuro(k.annee).TauxPL, k.tauxPL, 1e-6) << k.annee;
    EXPECT_NEAR(c.LigneUC(k.annee).TauxPL, k.tauxPL, 1e-6) << k.annee;
    EXPECT_EQ(c.LigneEuro(k.annee).Abattement, k.abattement) << k.annee;
    EXPECT_EQ(c.LigneEuro(k.annee).TauxTMI, 0.3) << k.annee;
  }
}

TEST_F(CompteEpargneAnnee, EachRowBearsTheLeviesOfItsOwnYear) {
  // A contract of 2015: 0.082 + 0.005 + 0.068 = 0.155 up to 2017, 0.172
  // from 2018; the withholding rate itself stays the holding period's.
  TXDAss_CompteMixte c = CompteAnnee("20150101", 6, 50, 0.03);
  VerseUneFois(c, 10000);
  c.SetRetraitBrutDemande(2, 1000);
  c.SetRetraitBrutDemande(5, 1000);
  struct Cas { int annee; double levees; double tauxPL; };
  const Cas cas[] = {{1, 0.155, 0.35}, {2, 0.155, 0.35}, {3, 0.155, 0.35},
                     {4, 0.172, 0.35}, {5, 0.172, 0.15}, {6, 0.172, 0.15}};
  for (const auto& k : cas) {
    EXPECT_NEAR(c.LigneEuro(k.annee).TauxPrelevementsSociaux, 0.03 * k.levees, 1e-7) << k.annee;
    EXPECT_EQ(c.LigneUC(k.annee).TauxPrelevementsSociaux, 0) << k.annee;
    EXPECT_NEAR(c.LigneEuro(k.annee).TauxPL, k.tauxPL, 1e-9) << k.annee;
  }
  for (int a : {2, 5}) {
    const TXDAss_LigneCompte& uc = c.LigneUC(a);
    ASSERT_GT(uc.PlusValue, 0) << a;
    // The rates are singles: to a thousandth of a cent.
    EXPECT_NEAR(uc.PrelevementsSociaux, uc.PlusValue * cas[a - 1].levees, 1e-5) << a;
    EXPECT_NEAR(uc.Impot, uc.PlusValue * cas[a - 1].tauxPL, 1e-5) << a;
  }
}

TEST_F(CompteEpargneAnnee, TheTaxOptionChoosesTheRateOfOlderDeposits) {
  struct Cas { int option; double tmi; double attendu; };
  const Cas cas[] = {
      {0, 0.41, 0.35}, {1, 0.41, 0.41}, {2, 0.41, 0.35}, {2, 0.30, 0.30},
  };
  for (const auto& k : cas) {
    TXDAss_CompteMixte c = CompteAnnee("20240101", 2, 50, 0.03);
    c.SetOptionFiscale(static_cast<uint8_t>(k.option));
    c.SetTauxTMI(k.tmi);
    EXPECT_NEAR(c.LigneEuro(2).TauxOption, k.attendu, 1e-6) << k.option << " " << k.tmi;
  }
  // Equal rates: the withholding rate.
  TXDAss_CompteMixte c = CompteAnnee("20240101", 2, 50, 0.03);
  c.SetOptionFiscale(2);
  c.SetTauxTMI(c.LigneEuro(1).TauxPL);
  c.LigneEuro(1).TauxOption = -1;
  c.RecalculeDepuis(1);
  EXPECT_EQ(c.LigneEuro(1).TauxOption, c.LigneEuro(1).TauxPL);
}

TEST_F(CompteEpargneAnnee, DepositsOf2016CountBeforeTheReformAndThoseOf2017After) {
  TXDAss_CompteMixte c = CompteAnnee("20160301", 2, 0, 0);
  c.SetVersementAnnuel(1, 1000);
  EXPECT_EQ(c.LigneEuro(1).VersementsAvant2017, 1000);
  EXPECT_EQ(c.LigneEuro(1).VersementsApres2017, 0);
  EXPECT_EQ(c.LigneEuro(2).VersementsAvant2017, 1000);
  EXPECT_EQ(c.LigneEuro(2).VersementsApres2017, 1000);
  EXPECT_EQ(c.LigneEuro(2).PartVersementsApres2017(), 0.5);
}

TEST_F(CompteEpargneAnnee, AfterEightYearsLaterDepositsWithin150000BearTheReducedRate) {
  struct Cas { double depot; double partReduite; };
  const Cas cas[] = {{100000, 1}, {150000, 1}, {300000, 0.5}};
  for (const auto& k : cas) {
    TXDAss_CompteMixte c = CompteAnnee("20200101", 9, 50, 0.04);
    VerseUneFois(c, k.depot);
    c.SetRetraitBrutDemande(9, 20000);
    double reduit = 0, pfu = 0, gain = 0;
    for (const TXDAss_LigneCompte* l : {&c.LigneEuro(9), &c.LigneUC(9)}) {
      reduit += l->PlusValueTauxReduit;
      pfu += l->PlusValueTauxPFU;
      gain += l->PlusValue;
    }
    ASSERT_GT(gain, 0) << k.depot;
    EXPECT_NEAR(reduit / gain, k.partReduite, 1e-9) << k.depot;
    EXPECT_NEAR(pfu / gain, 1 - k.partReduite, 1e-9) << k.depot;
  }
  // Up to eight years the whole later share is at 12.8 %.
  TXDAss_CompteMixte c = CompteAnnee("20200101", 8, 50, 0.04);
  VerseUneFois(c, 100000);
  c.SetRetraitBrutDemande(8, 20000);
  EXPECT_EQ(c.LigneEuro(8).PlusValueTauxReduit, 0);
  EXPECT_NEAR(c.LigneEuro(8).PlusValueTauxPFU, c.LigneEuro(8).PlusValue, 1e-9);
  EXPECT_NEAR(c.LigneEuro(8).Impot, 0.128 * c.LigneEuro(8).PlusValue, 1e-9);
}

TEST_F(CompteEpargneAnnee, TheAllowanceLeftByOlderGainsGoesToTheReducedRateShare) {
  // 10 000 in 2010 and 10 000 in 2017; a withdrawal in the ninth year.
  TXDAss_CompteMixte c = CompteAnnee("20100101", 9, 50, 0.08);
  c.SetAbattement(4600);
  VerseUneFois(c, 10000);
  c.SetVersementAnnuel(8, 10000);
  c.SetVersementAnnuel(9, 0);
  c.SetRetraitBrutDemande(9, 20000);
  double avant = 0, reduit = 0, imposableAvant = 0, imposableReduit = 0;
  for (const TXDAss_LigneCompte* l : {&c.LigneEuro(9), &c.LigneUC(9)}) {
    avant += l->PlusValueAvant2017;
    reduit += l->PlusValueTauxReduit;
    imposableAvant += l->ImposableAvant2017;
    imposableReduit += l->ImposableTauxReduit;
  }
  ASSERT_GT(avant, 0);
  ASSERT_LT(avant, 4600);
  ASSERT_GT(reduit, 4600 - avant);
  EXPECT_NEAR(imposableAvant, 0, 1e-9);
  EXPECT_NEAR(imposableReduit, reduit - (4600 - avant), 1e-6);
  EXPECT_GT(c.LigneEuro(9).ImposableTauxReduit, 0);
  EXPECT_GT(c.LigneUC(9).ImposableTauxReduit, 0);
}

TEST_F(CompteEpargneAnnee, AnAllowanceAboveEveryGainLeavesNothingTaxable) {
  TXDAss_CompteMixte c = CompteAnnee("20200101", 9, 50, 0.02);
  c.SetAbattement(1e6);
  VerseUneFois(c, 50000);
  c.SetRetraitBrutDemande(9, 10000);
  EXPECT_GT(c.LigneEuro(9).PlusValue, 0);
  EXPECT_EQ(c.LigneEuro(9).Impot, 0);
  EXPECT_EQ(c.LigneUC(9).Impot, 0);
  // The unit-linked gain still bears the levies at withdrawal; the euro
  // gain bore them year by year.
  EXPECT_NEAR(c.LigneUC(9).PrelevementsSociaux, c.LigneUC(9).PlusValue * kLeveesAnnee, 1e-3);
  EXPECT_EQ(c.LigneEuro(9).PrelevementsSociaux, 0);
}

TEST_F(CompteEpargneAnnee, AFirstYearWithdrawalHasNoGain) {
  TXDAss_CompteMixte c = CompteAnnee("20240101", 3, 50, 0.05);
  c.SetVersementAnnuel(1, 10000);
  c.SetRetraitBrutDemande(1, 2000);
  EXPECT_EQ(c.LigneEuro(1).PlusValue + c.LigneUC(1).PlusValue, 0);
  EXPECT_NEAR(c.GetRetraitNet(1), 2000, 1e-9);
  // Withdrawn at the start of the year, before the yield.
  EXPECT_NEAR(c.LigneUC(1).Epargne, 4000 * 1.05, 1e-9);
}

TEST_F(CompteEpargneAnnee, AWithdrawalAboveTheAccountTakesEverythingAndTheNextYearRestarts) {
  TXDAss_CompteMixte c = CompteAnnee("20240101", 3, 30, 0.05);
  VerseUneFois(c, 10000);
  c.SetRetraitBrutDemande(2, 1e7);
  c.SetRetraitBrutDemande(3, 0);
  EXPECT_NEAR(c.GetRetraitBrut(2), c.GetEpargne(1), 1e-6);
  EXPECT_EQ(c.GetEpargne(2), 0);
  c.SetVersementAnnuel(3, 1000);
  EXPECT_NEAR(c.LigneEuro(3).CumulVersements, 700, 1e-9);
  EXPECT_NEAR(c.LigneUC(3).CumulVersements, 300, 1e-9);
  EXPECT_NEAR(c.LigneUC(3).CapitalSansRetrait, 300 * 1.05, 1e-9);
}

TEST_F(CompteEpargneAnnee, AtAnEndOfYearWithdrawalTheYieldComesFirst) {
  TXDAss_CompteMixte c = CompteAnnee("20240101", 1, 100, 0.05);
  c.RetraitDebutAnnee = 0;
  c.SetVersementAnnuel(1, 1000);
  c.SetRetraitBrutDemande(1, 100);
  EXPECT_NEAR(c.GetEpargne(1), 1050 - 100, 1e-9);
}

TEST_F(CompteEpargneAnnee, LeviesAndTaxAboveTheGrossLeaveANetOfZero) {
  // A pre-2017 gain taxed at a marginal rate of 95 %, plus the levies.
  TXDAss_CompteMixte c = CompteAnnee("20100101", 3, 100, 5.0);
  c.SetOptionFiscale(1);
  c.SetTauxTMI(0.95);
  VerseUneFois(c, 10000);
  c.SetRetraitBrutDemande(3, 5000);
  EXPECT_GT(c.LigneUC(3).PrelevementsSociaux + c.LigneUC(3).Impot, 5000 * 0.99);
  EXPECT_EQ(c.LigneUC(3).RetraitNet, 0);
  EXPECT_NEAR(c.LigneUC(3).RetraitBrut, 5000, 1e-9);
}

TEST_F(CompteEpargneAnnee, InNetModeTheGrossIsSolvedWithinHalfAEuro) {
  struct Cas { double net; };
  const Cas cas[] = {{0}, {3000}, {12345.67}};
  for (const auto& k : cas) {
    TXDAss_CompteMixte c = CompteAnnee("20240101", 12, 50, 0.04);
    c.RetraitNetImpose = 1;
    VerseUneFois(c, 100000);
    c.SetRetraitNetDemande(6, k.net);
    for (int a = 6; a <= 12; ++a) {
      EXPECT_NEAR(c.GetRetraitNet(a), k.net, 0.5) << k.net << " " << a;
      EXPECT_NEAR(c.GetRetraitNetDemande(a), c.GetRetraitNet(a), 1e-9) << a;
    }
    if (k.net == 0) EXPECT_EQ(c.GetRetraitBrut(6), 0);
    else EXPECT_GT(c.GetRetraitBrut(10), k.net);  // the gain is taxed
  }
}

}  // namespace
}  // namespace velmora
