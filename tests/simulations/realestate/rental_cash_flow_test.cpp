#include "simulations/realestate/rental_cash_flow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/finance/rate_of_return.h"
#include "simulations/realestate/rental_loans.h"

namespace velmora {
namespace {

using Emprunts = std::array<REmpruntEtude, kEmpruntsEtude>;

RSimAcquisImmoNv Etude(int duree, const char* acquisition, const char* achevement, double prix,
                       double frais) {
  RSimAcquisImmoNv e;
  std::memset(&e, 0, sizeof e);
  e.TYPETUDE.Set("U");
  e.DUREE.Set(static_cast<int16_t>(duree));
  e.DATEACQ.Set(acquisition);
  e.DATEACHEV.Set(achevement);
  e.VALACQ.Set(static_cast<float>(prix));
  e.FRAISACQ.Set(static_cast<float>(frais));
  e.ECHEANCIERVERSEMENT.Set("N");
  return e;
}

Emprunts Pret(double montant, const char* date) {
  Emprunts p;
  std::memset(&p, 0, sizeof p);
  for (auto& e : p) e.TYPEEMP.Set("1");
  p[0].TYPEEMP.Set("2");
  p[0].MTTEMP.Set(static_cast<float>(montant));
  p[0].DATEEMP.Set(date);
  return p;
}

TEST(CalculeTresorerieOperation, PutsTheOwnMoneyIntoTheYearItIsPaid) {
  struct Cas {
    const char* nom;
    RSimAcquisImmoNv etude;
    Emprunts emprunts;
    std::vector<double> apport;  // years 1, 2, ...
  };
  RSimAcquisImmoNv travaux = Etude(6, "20240101", "20240101", 100000, 5000);
  travaux.MTTTRAV[1].Set(7000);  // year 2: paid with the purchase
  travaux.MTTTRAV[4].Set(3000);  // year 5: a charge of that year
  RSimAcquisImmoNv surPlan = Etude(4, "20240101", "20250601", 200000, 10000);
  surPlan.ECHEANCIERVERSEMENT.Set("O");
  surPlan.MTTVERS[0].Set(60000);
  surPlan.MTTVERS[1].Set(140000);
  Emprunts tranches = Pret(150000, "20240101");
  tranches[0].DATEBL[0].Set("20240301");
  tranches[0].TAUXBL[0].Set(60);
  tranches[0].DATEBL[1].Set("20250601");
  tranches[0].TAUXBL[1].Set(40);
  const Cas cas[] = {
      {"purchase and loan the same year", Etude(4, "20240401", "20240401", 180000, 13500),
       Pret(150000, "20240401"), {43500, 0, 0}},
      {"fees of 8 000, loan 190 000", Etude(4, "20240101", "20240101", 200000, 8000),
       Pret(190000, "20240101"), {18000, 0}},
      {"completion two years on: fees first, the rest at completion",
       Etude(4, "20240101", "20260101", 200000, 10000), Pret(150000, "20240101"), {10000, 0, 50000, 0}},
      {"completion contribution below the fees moves whole to year 1",
       Etude(4, "20240101", "20260101", 200000, 10000), Pret(205000, "20240101"), {5000, 0, 0, 0}},
      {"works of the first four years join the contribution", travaux, Pret(0, "20240101"),
       {105000, 7000, 0, 0, 0, 0}},
      {"off-plan schedule less the loan's releases", surPlan, tranches, {-20000, 80000, 0}},
  };
  for (const Cas& c : cas) {
    CalculEtudeLocative calcul(c.etude, nullptr);
    const TresorerieEtude t = CalculeTresorerieOperation(calcul, c.emprunts, nullptr);
    double total = 0;
    for (size_t r = 1; r <= c.apport.size(); ++r) {
      EXPECT_NEAR(t.Apport[r], c.apport[r - 1], 0.01) << c.nom << " year " << r;
      total += t.Apport[r];
    }
    EXPECT_NEAR(calcul.Etude.APPORTSACQ.Get(), total, 0.5) << c.nom;
    EXPECT_FALSE(t.AchevementHorsEtude) << c.nom;
  }
  // Works of year 5 are that year's charges.
  CalculEtudeLocative calcul(travaux, nullptr);
  CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleTresorerie[5].ChargesAnnee, -3000);
}

TEST(CalculeTresorerieOperation, ACompletionOutsideTheStudyPaysInItsNearestYear) {
  struct Cas {
    const char* achevement;
    size_t annee;
  };
  const Cas cas[] = {{"20200101", 1}, {"20400101", 5}};
  for (const Cas& c : cas) {
    CalculEtudeLocative calcul(Etude(4, "20240101", c.achevement, 100000, 0), nullptr);
    const TresorerieEtude t = CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
    EXPECT_TRUE(t.AchevementHorsEtude) << c.achevement;
    EXPECT_DOUBLE_EQ(t.Apport[c.annee], 100000) << c.achevement;
    ASSERT_EQ(t.Apport.size(), 8u);  // years 0 to DUREE + 3: nothing written past the table
  }
}

TEST(CalculeTresorerieOperation, BorrowingBeyondTheInvestmentIsSaid) {
  CalculEtudeLocative calcul(Etude(2, "20240101", "20240101", 100000, 0), nullptr);
  EXPECT_TRUE(CalculeTresorerieOperation(calcul, Pret(110000, "20240101"), nullptr).EmpruntExcessif);
  CalculEtudeLocative juste(Etude(2, "20240101", "20240101", 100000, 0), nullptr);
  EXPECT_FALSE(CalculeTresorerieOperation(juste, Pret(100500, "20240101"), nullptr).EmpruntExcessif);
}

TEST(CalculeTresorerieOperation, FirstYearCountsTheMonthsFromThePurchase) {
  struct Cas {
    const char* acquisition;
    double effort1;
  };
  const Cas cas[] = {{"20241015", 300}, {"20240115", 75}};
  for (const Cas& c : cas) {
    RSimAcquisImmoNv e = Etude(3, c.acquisition, c.acquisition, 0, 0);
    e.REVENUS[0].Set(900);
    e.REVENUS[1].Set(1200);
    CalculEtudeLocative calcul(e, nullptr);
    CalculeTresorerieOperation(calcul, Pret(0, c.acquisition), nullptr);
    EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleTresorerie[1].EffortMensuel, c.effort1) << c.acquisition;
    EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleTresorerie[2].EffortMensuel, 100) << c.acquisition;
  }
}

TEST(CalculeTresorerieOperation, TheYearsTaxEffectIsPaidTheYearAfter) {
  RSimAcquisImmoNv e = Etude(2, "20240101", "20240101", 0, 0);
  CalculEtudeLocative calcul(e, nullptr);
  calcul.Tables.TabAnnuelleImpot[1].EffetFiscalAnnee = -2000;  // a saving in year 1
  calcul.Tables.TabAnnuelleImpot[2].EffetFiscalAnnee = 500;
  CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
  const auto& t = calcul.Tables.TabAnnuelleTresorerie;
  EXPECT_DOUBLE_EQ(t[1].EconomieFiscale, 0);
  EXPECT_DOUBLE_EQ(t[2].EconomieFiscale, 2000);
  EXPECT_DOUBLE_EQ(t[3].EconomieFiscale, -500);
  EXPECT_DOUBLE_EQ(t[4].EconomieFiscale, 0);  // the table's last row: DUREE + 2
  CalculeEffortAnnuel(calcul, Pret(0, "20240101"), nullptr);
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleEffort[2].EconomieFiscale, 2000);
  EXPECT_DOUBLE_EQ(calcul.Tables.TabAnnuelleEffort[2].EffortAnnee, 2000);
}

TEST(CalculeTresorerieOperation, RateOfReturnCompoundsTheOutlaysToTheValueAtTerm) {
  struct Cas {
    const char* nom;
    double prix, loyers, valeurFinale, evolution;
    bool trouve;
    double taux;
  };
  // The price paid in year 1; two periods to the end of year 2.
  const Cas cas[] = {
      {"value grows 10 % over one year", 100000, 0, 100000, 10, true, 0.0488},
      {"value of 121 000 at term", 100000, 0, 121000, 0, true, 0.10},
      {"nothing invested, rents only: the flows never reach the value", 0, 50000, 100000, 0, false, 0},
  };
  for (const Cas& c : cas) {
    RSimAcquisImmoNv e = Etude(1, "20240101", "20240101", c.prix, 0);
    e.REVENUS[0].Set(static_cast<float>(c.loyers));
    e.REVENUS[1].Set(static_cast<float>(c.loyers));
    e.VALFIN.Set(static_cast<float>(c.valeurFinale));
    e.EVOLBIEN.Set(static_cast<float>(c.evolution));
    CalculEtudeLocative calcul(e, nullptr);
    const TresorerieEtude t = CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
    EXPECT_EQ(t.TauxTrouve, c.trouve) << c.nom;
    EXPECT_NEAR(calcul.Etude.TauxRendementInterne.Get(), c.taux, 0.005) << c.nom;
    EXPECT_EQ(TxRdtInt, nullptr) << c.nom;  // the search block is given back
  }
}

// Over thirty years of large flows the rate is found to the basis point,
// not merely to a final value within some euros. Thirty periods (DUREE 29):
// 5 000 000 paid in year 1 and worth 5 000 000 x 1.05^30 = 21 609 711.88 at
// term is 5 %. 2 000 000 paid in year 1 with rents of 100 000 each year: at
// 4 % the outlay of 1 900 000 in year 1 and the rents of years 2 to 30 give
// 1 900 000 x 1.04^30 - 100 000 x (1.04^30 - 1.04) / 0.04
// = 1 900 000 x 3.24339751 - 100 000 x 55.08493775 = 653 961.49 at term.
TEST(CalculeTresorerieOperation, ALongStudyWithLargeFlowsHasItsRateToTheBasisPoint) {
  struct Cas {
    const char* nom;
    double prix, loyer, valeurFinale, taux;
  };
  const Cas cas[] = {
      {"price alone", 5000000, 0, 21609711.88, 0.05},
      {"price and rents", 2000000, 100000, 653961.49, 0.04},
  };
  for (const Cas& c : cas) {
    RSimAcquisImmoNv e = Etude(29, "20240101", "20240101", c.prix, 0);
    for (int a = 0; a < 30; ++a) e.REVENUS[a].Set(static_cast<float>(c.loyer));
    e.VALFIN.Set(static_cast<float>(c.valeurFinale));
    CalculEtudeLocative calcul(e, nullptr);
    const TresorerieEtude t = CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
    EXPECT_TRUE(t.TauxTrouve) << c.nom;
    EXPECT_NEAR(calcul.Etude.TauxRendementInterne.Get(), c.taux, 0.0001) << c.nom;
  }
}

// On small flows a money tolerance is basis points of rate: 20 000 paid in
// year 1 and worth 20 000 x 1.03^2 = 21 218 two periods later is 3 %, where
// stopping within 1 000 euros of the value ended the search at 3.125 %
// (20 000 x 1.03125^2 = 21 269.53). A study that leaves nothing at term has
// no rate at all, not one a hair above -100 %.
TEST(CalculeTresorerieOperation, TheRateIsFoundToTheBasisPointOrNotAtAll) {
  struct Cas {
    const char* nom;
    double valeurFinale;
    bool trouve;
    double taux;
  };
  const Cas cas[] = {
      {"a small study", 21218, true, 0.03},
      {"nothing at term", 0, false, 0},
  };
  for (const Cas& c : cas) {
    RSimAcquisImmoNv e = Etude(1, "20240101", "20240101", 20000, 0);
    e.VALFIN.Set(static_cast<float>(c.valeurFinale));
    CalculEtudeLocative calcul(e, nullptr);
    const TresorerieEtude t = CalculeTresorerieOperation(calcul, Pret(0, "20240101"), nullptr);
    EXPECT_EQ(t.TauxTrouve, c.trouve) << c.nom;
    EXPECT_NEAR(calcul.Etude.TauxRendementInterne.Get(), c.taux, 0.0001) << c.nom;
  }
}

TEST(CalculeEcheancesEmprunt, LabelsTheMonthsFromTheOneAfterTheRelease) {
  Emprunts p = Pret(180000, "20240401");
  p[0].NBECHEMP.Set(240);
  p[0].TAUXEMP.Set(3.25f);
  p[0].DATEBL[0].Set("20240401");
  p[0].TAUXBL[0].Set(100);
  BuffersEmpruntsEtude b;
  CalculeEcheancesEmprunts(p, b);
  const TabEcheancesEmprunt& t = b.Echeances[0];
  EXPECT_EQ(t.Mois[0].Get(), "202405");
  EXPECT_EQ(t.Mois[239].Get(), "204404");
  EXPECT_EQ(t.Mois[240].Get(), "");
  EXPECT_NEAR(t.Interets[0], 487.50, 0.01);  // 180 000 x 3.25 % / 12
  EXPECT_NEAR(t.CapitalRestant[239], 0, 0.5);
  double capital = 0;
  for (int m = 0; m < 240; ++m) capital += t.CapitalRembourse[m];
  EXPECT_NEAR(capital, 180000, 0.5);
  // The loan of the second slot is none: both its buffers stay zero.
  EXPECT_EQ(b.Echeances[1].Mois[0].Get(), "");
}

TEST(CalculeEcheancesEmprunt, ADeferralCapitalisesItsInterestWithFranchise) {
  Emprunts p = Pret(120000, "20240101");
  p[0].NBECHEMP.Set(120);
  p[0].TAUXEMP.Set(2.4f);
  p[0].FRANEMP.Set(3);
  p[0].DATEBL[0].Set("20240101");
  p[0].TAUXBL[0].Set(50);
  p[0].DATEBL[1].Set("20240215");
  p[0].TAUXBL[1].Set(50);
  BuffersEmpruntsEtude b;
  CalculeEcheancesEmprunts(p, b);
  const TabEcheancesEmprunt& t = b.Echeances[0];
  // 240 a month on the whole loan: on the half released in February, on all
  // of it from March, added to the capital.
  EXPECT_EQ(t.Mois[0].Get(), "202402");
  EXPECT_FLOAT_EQ(t.Interets[0], 0);
  EXPECT_NEAR(t.CapitalRestant[0], 60000 + 120, 0.01);
  EXPECT_NEAR(t.CapitalRestant[2], 120000 + 120 + 240 + 240, 0.01);
  EXPECT_EQ(t.Mois[3].Get(), "202405");
  EXPECT_NEAR(t.Interets[3], 120600 * 0.024 / 12, 0.01);
  EXPECT_EQ(t.Mois[122].Get(), "203404");
}

}  // namespace
}  // namespace velmora
