/*
 * Tests the mixed savings account, a year-by-year projection over a euro compartment and a
 * unit-linked one. Its setters write a value for one year, carry it to later years by their own
 * rules and recompute both compartments when something changed. The tests pin down these carry
 * rules, what happens to yearly entries when the projection grows or shrinks, and the answers
 * outside its range. Years run from 0 to the number of years, so a projection of five years holds
 * six entries.
 */
#include "simulations/products/savings_account.h"

#include <gtest/gtest.h>

#include "simulations/products/savings_test_support.h"

namespace velmora {
namespace {

// The levies of 2024 on: 0.092 + 0.005 + 0.075.
struct CompteEpargneModele : testing::DateTravailEpargne {};

// Opens the account on 1 January 2024 and sets the number of years, before which it stands at -1
// and has no year to write to.
TXDAss_CompteMixte CompteModele(int annees) {
  TXDAss_CompteMixte c;
  c.SetDateSouscription("20240101");
  c.SetNombreAnnees(annees);
  return c;
}

TEST_F(CompteEpargneModele, ANewAccountIsEmptyWithStartOfYearWithdrawals) {
  TXDAss_CompteMixte c;
  EXPECT_EQ(c.NombreAnnees(), -1);
  EXPECT_EQ(c.RetraitDebutAnnee, 1);
  EXPECT_EQ(c.RetraitNetImpose, 0);
  EXPECT_EQ(c.UC.CodeExoneration(), "O");
  EXPECT_EQ(c.Euro.CodeExoneration(), "N");
  // Bounded getters answer 0 outside the projection.
  EXPECT_EQ(c.GetRendementEuro(3), 0);
  EXPECT_EQ(c.GetPartUC(-1), 0);
}

// The setter returns the type it stored, which is 1 for values it does not know, so the caller
// must use the answer and not what was passed.
TEST_F(CompteEpargneModele, SetTypeStoresOneForAnUnknownType) {
  struct Cas { int type; int attendu; };
  const Cas cas[] = {{0, 1}, {7, 1}, {1, 1}, {2, 2}, {-2, 1}};
  for (const auto& k : cas) {
    TXDAssurance_Vie v;
    EXPECT_EQ(v.SetType(k.type), k.attendu) << k.type;
    EXPECT_EQ(v.TypeSupport, k.attendu) << k.type;
  }
}

TEST_F(CompteEpargneModele, ASetterWithTheHeldValueRecomputesNothing) {
  TXDAss_CompteMixte c = CompteModele(5);
  c.SetPartUC(1, 50);
  c.SetVersementAnnuel(1, 1000);
  c.SetRendementEuro(1, 0.03);
  // A planted value shows whether anything was recomputed.
  c.LigneEuro(4).Epargne = -77;
  c.SetVersementAnnuel(1, 1000);
  c.SetRendementEuro(2, 0.03);
  c.SetPartUC(3, 50);
  c.SetTauxFrais(1, 0);
  c.SetRetraitNetDemande(1, 0);
  EXPECT_EQ(c.LigneEuro(4).Epargne, -77);
  c.SetRendementEuro(2, 0.04);
  EXPECT_GT(c.LigneEuro(4).Epargne, 0);
}

TEST_F(CompteEpargneModele, AYearlyValueReplacesOnlyTheFollowingYearsThatHeldTheOldOne) {
  TXDAss_CompteMixte c = CompteModele(12);
  // Fills years 3 to 12 with 0.03, then year 11 puts 0.05 in 11 and 12. The last call replaces the
  // years that still hold 0.03, which are 3 to 10.
  c.SetRendementEuro(3, 0.03);
  c.SetRendementEuro(11, 0.05);
  c.SetRendementEuro(3, 0.04);
  const double attendu[] = {0, 0, 0, 0.04, 0.04, 0.04, 0.04, 0.04, 0.04, 0.04, 0.04, 0.05, 0.05};
  for (int a = 0; a <= 12; ++a) EXPECT_EQ(c.GetRendementEuro(a), attendu[a]) << a;
  EXPECT_EQ(c.GetRendementUC(5), 0);
  // The fee rate goes to both compartments' lines.
  c.SetTauxFrais(2, 0.02);
  EXPECT_EQ(c.LigneUC(12).TauxFrais, 0.02);
  EXPECT_EQ(c.LigneEuro(1).TauxFrais, 0);
  // A year outside the projection is ignored.
  c.SetVersementAnnuel(13, 500);
  c.SetVersementAnnuel(-1, 500);
  EXPECT_EQ(c.GetVersementAnnuel(12), 0);
}

// Year 3 held 0, and a later year takes the new 100 if it differs from that by less than one euro.
// 0.6 and -0.9 are replaced, while exactly 1.0 is kept.
TEST_F(CompteEpargneModele, ANetWithdrawalCarriesOverYearsWithinOneEuroOfTheOldValue) {
  struct Cas { double annee5; double attendu; };
  const Cas cas[] = {{0.6, 100}, {1.0, 1.0}, {-0.9, 100}};
  for (const auto& k : cas) {
    TXDAss_CompteMixte c = CompteModele(5);
    c.SetRetraitNetDemande(5, k.annee5);
    c.SetRetraitNetDemande(3, 100);
    EXPECT_EQ(c.GetRetraitNetDemande(2), 0) << k.annee5;
    EXPECT_EQ(c.GetRetraitNetDemande(4), 100) << k.annee5;
    EXPECT_EQ(c.GetRetraitNetDemande(5), k.attendu) << k.annee5;
  }
}

TEST_F(CompteEpargneModele, TheExtraDepositIsWrittenForItsYearAlone) {
  TXDAss_CompteMixte c = CompteModele(4);
  // Unlike the yearly deposit, this one is not carried to the years after it.
  c.SetVersementComplementaire(2, 300);
  EXPECT_EQ(c.GetVersementComplementaire(2), 300);
  EXPECT_EQ(c.GetVersementComplementaire(3), 0);
}

TEST_F(CompteEpargneModele, GrowingCopiesTheLastYearOnlyFromTwoYearsOn) {
  TXDAss_CompteMixte c = CompteModele(1);
  c.SetRendementEuro(1, 0.03);
  c.SetTauxFrais(1, 0.02);
  // Growing from a single year leaves the new years at 0 although year 1 had rates. The growth
  // from 5 to 8 further down copies the rates and fees of year 5.
  c.SetNombreAnnees(5);
  for (int a = 2; a <= 5; ++a) {
    EXPECT_EQ(c.GetRendementEuro(a), 0) << a;
    EXPECT_EQ(c.GetTauxFrais(a), 0) << a;
    EXPECT_EQ(c.LigneUC(a).Annee, a);
  }
  c.SetRendementEuro(5, 0.04);
  c.SetRendementUC(5, 0.06);
  c.SetTauxFrais(5, 0.01);
  c.SetPartUC(5, 30);
  c.SetNombreAnnees(8);
  for (int a = 6; a <= 8; ++a) {
    EXPECT_EQ(c.GetRendementEuro(a), 0.04) << a;
    EXPECT_EQ(c.GetRendementUC(a), 0.06) << a;
    EXPECT_EQ(c.GetTauxFrais(a), 0.01) << a;
    EXPECT_EQ(c.GetPartUC(a), 0) << a;  // the yearly asks copy nothing
  }
}

TEST_F(CompteEpargneModele, ShrinkingThenGrowingGivesFreshYearlyEntries) {
  TXDAss_CompteMixte c = CompteModele(30);
  c.SetVersementAnnuel(1, 1000);
  c.SetPartUC(1, 40);
  // The deposit of year 1 had reached all 30 years. Cutting to five discards the later entries, so
  // growing again brings back zeros and not the old 1 000.
  c.SetNombreAnnees(5);
  EXPECT_EQ(c.NombreAnnees(), 5);
  EXPECT_EQ(c.Euro.NombreAnnees(), 5);
  EXPECT_EQ(c.Annees.size(), 6u);
  c.SetNombreAnnees(8);
  EXPECT_EQ(c.GetVersementAnnuel(5), 1000);
  for (int a = 6; a <= 8; ++a) {
    EXPECT_EQ(c.GetVersementAnnuel(a), 0) << a;
    EXPECT_EQ(c.GetPartUC(a), 0) << a;
    EXPECT_EQ(c.GetVersement(a), 0) << a;
  }
}

TEST_F(CompteEpargneModele, TheShareOfLaterDepositsIsZeroWithoutDeposits) {
  TXDAss_LigneCompte l;
  l.VersementsApres2017 = 500;
  // With no deposits the ratio has no divisor, so the later share is 0 and the earlier one its
  // complement, 1. With 2 000 paid in, 500 / 2 000 gives 0.25.
  EXPECT_EQ(l.PartVersementsApres2017(), 0);
  EXPECT_EQ(l.PartVersementsAvant2017(), 1);
  l.CumulVersements = 2000;
  EXPECT_EQ(l.PartVersementsApres2017(), 0.25);
  // A date is kept to its first eight characters.
  l.SetDate("2024123199");
  EXPECT_EQ(l.GetDate(), "20241231");
}

}  // namespace
}  // namespace velmora
