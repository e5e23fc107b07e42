#include "simulations/furnished/property_company_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class TablesSCITest : public testing::EtudeSCITest {
 protected:
  // A study of `duree` years from `acquisition`, let from its start, without
  // loan, depreciation or fees: the tables then show the flows alone.
  static void Etude(const std::string& type, const std::string& acquisition, int duree) {
    SimSCI.TypeAcquisition.Set(type);
    SimSCI.DateAcquisition.Set(acquisition);
    SimSCI.DateExploitation.Set(acquisition);
    SimSCI.DureeEtude.Set(static_cast<int16_t>(duree));
  }
  // Entered flows of years 1 to n: rent, owner's charges, tenant's charges.
  static void Flux(std::initializer_list<std::array<float, 3>> annees) {
    SimSCI.FluxSaisis = 1;
    int v = 0;
    for (const auto& a : annees) {
      SimSCI.FluxAnnuels[v].Loyer.Set(a[0]);
      SimSCI.FluxAnnuels[v].ChargesProprietaire.Set(a[1]);
      SimSCI.FluxAnnuels[v].ChargesLocatives.Set(a[2]);
      ++v;
    }
  }
  static void Calcule() {
    CalculeFluxSCI();
    CalculeEcheanciersEmpruntsSCI();
    CalculeEcheancierEmpruntSE();
    CalculeResultatSCIParts();
    CalculeTresorerieSCIParts();
    CalculeResultatSCIIS();
    CalculeTresorerieSCIIS();
    CalculeResultatSESCI();
    CalculeTresorerieSESCI();
  }
};

TEST_F(TablesSCITest, TheSCIsLossIsCarriedUntilAYearShowsAProfit) {
  Etude("4", "20250101", 3);
  Flux({{0, 30000, 0}, {20000, 0, 0}, {50000, 0, 0}});
  Calcule();
  const auto& r = TabResultatSCIIS;
  ASSERT_EQ(r.size(), 5u);
  EXPECT_DOUBLE_EQ(r[1][6], -30000);
  EXPECT_DOUBLE_EQ(r[1][7], 0);
  EXPECT_DOUBLE_EQ(r[2][5], -30000);
  EXPECT_DOUBLE_EQ(r[2][6], -10000);
  EXPECT_DOUBLE_EQ(r[2][7], 0);
  EXPECT_DOUBLE_EQ(r[3][5], -10000);
  EXPECT_DOUBLE_EQ(r[3][6], 40000);
  EXPECT_DOUBLE_EQ(r[3][7], 6000);  // 15 % of 40 000, within the reduced band
  EXPECT_DOUBLE_EQ(TabTresorerieSCIIS[3][4], -6000);
  EXPECT_DOUBLE_EQ(TabTresorerieSCIIS[3][5], 44000);
  // Other kinds' company tables stay at zero.
  for (const auto& l : TabResultatSCIParts) EXPECT_EQ(l[5], 0);
}

TEST_F(TablesSCITest, TheSCIsRetainedCash) {
  // 1 000 of rent a year; 20 000 depreciated over 10 years keeps the result
  // negative, so no tax takes from the cash.
  struct Cas {
    const char* nom;
    bool distribution;
    std::array<float, 3> annee2;
    std::vector<double> retenue;  // years 1 to 3
  };
  const Cas cas[] = {
      {"kept at 2 %", false, {1000, 0, 0}, {1000, 2020, 3060.4}},
      {"distributed", true, {1000, 0, 0}, {0, 0, 0}},
      {"a year below zero starts again from zero", false, {0, 3000, 0}, {1000, 0, 1000}},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("4", "20250101", 3);
    SimSCI.ValeurImmeuble.Set(20000);
    SimSCI.DureeAmortissement.Set(10);
    SimSCI.TauxPlacement.Set(0.02f);
    SimSCI.DistributionAnnuelle = c.distribution;
    Flux({{1000, 0, 0}, c.annee2, {1000, 0, 0}});
    Calcule();
    for (int y = 1; y <= 3; ++y) {
      EXPECT_NEAR(TabTresorerieSCIIS[y][6], c.retenue[y - 1], 0.005) << c.nom << " " << y;
      EXPECT_EQ(TabResultatSCIIS[y][7], 0) << c.nom << " " << y;
    }
  }
}

TEST_F(TablesSCITest, TheOperatingCompanyAmortisesTheUsufructItBought) {
  struct Cas {
    const char* acquisition;
    std::vector<double> amortissement;  // years 1, 2, 10, 11, 12
  };
  // 100 000 over 10 years. From 1 July: 184 days of 365 in the first year.
  // From 15 January: no fraction (the month is January), still one more row.
  const Cas cas[] = {
      {"20210701", {5041.10, 10000, 10000, 4958.90, 0}},
      {"20210115", {10000, 10000, 10000, 0, 0}},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("2", c.acquisition, 12);
    SimSCI.ValeurUsufruit.Set(100000);
    SimSCI.DureeDemembrement.Set(10);
    Calcule();
    ASSERT_EQ(TabResultatSE.size(), 15u) << c.acquisition;
    const int annees[] = {1, 2, 10, 11, 12};
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(TabResultatSE[annees[i]][3], -c.amortissement[i], 0.005)
          << c.acquisition << " " << annees[i];
  }
}

TEST_F(TablesSCITest, WhichKindsPayTheLoanMonthsOfTheEndYearsDecember) {
  // Ten years from 1 July 2025: eleven rows, the end month is December 2035.
  struct Cas {
    const char* type;
    double interets2035;
  };
  for (const Cas& c : {Cas{"2", -110}, Cas{"3", -10}, Cas{"5", -10}}) {
    ReinitialiseSimSCI();
    Etude(c.type, "20250701", 10);
    SimSCI.DureeDemembrement.Set(10);
    CalculeFluxSCI();
    EffaceTablesSocietesSCI();
    TEcheancierSCI& echeancier = std::string(c.type) == "5" ? TabEcheancesEmprunt1
                                                            : TabEcheancesEmprunt2;
    echeancier.fill({});
    echeancier[0] = {10, 0, 0, 203511};
    echeancier[1] = {100, 0, 0, 203512};
    echeancier[2] = {1000, 0, 0, 203601};  // beyond the study
    CalculeResultatSCIParts();
    CalculeResultatSESCI();
    EXPECT_NEAR(TabResultatSE[11][4], c.interets2035, 1e-6) << c.type;
  }
}

TEST_F(TablesSCITest, AnOperatingCompanyHoldingTheUsufructOfTheShares) {
  // Kind 3 over 3 years from 1 January 2025, the usufruct of the shares
  // bought for 20 000 (and 1 500 of duties and fees) for 2 years. The SCI
  // earns 10 000 of rent less 2 000 of charges a year, less 1 500 of
  // acquisition costs in the first; the operating company pays half the
  // rent and is taxed at the flat 15 %.
  Etude("3", "20250101", 3);
  Flux({{10000, 2000, 0}, {10000, 2000, 0}, {10000, 2000, 0}});
  SimSCI.FraisAcquisition.Set(1000);
  SimSCI.DroitsEnregistrement.Set(500);
  SimSCI.DureeDemembrement.Set(2);
  SimSCI.ValeurUsufruit.Set(20000);
  SimSCI.DroitsUsufruit.Set(1000);
  SimSCI.FraisUsufruit.Set(500);
  SimSCI.SoldeUsufruitParts.Set(3000);
  SimSCI.PartLoyersSE.Set(0.5f);
  SimSCI.RegimeIS.Set("3");
  Calcule();
  const struct {
    int annee;
    double resultatSCI, tresorerieSCI;
    double produits, charges, amortissement, effetIS;  // the operating company's result
    double encaissements, decaissements, flux;         // its cash
  } cas[] = {
      {1, 6500, 8000, 6500, -5000, -10000, 1275, 8000, -26500, -17225},
      {2, 8000, 8000, 8000, -5000, -10000, 1050, 8000, -5000, 4050},
      {3, 8000, 8000, 8000, -5000, 0, -450, 11000, -5000, 5550},
  };
  for (const auto& c : cas) {
    const int y = c.annee;
    EXPECT_NEAR(TabResultatSCIParts[y][5], c.resultatSCI, 1e-6) << y;
    EXPECT_NEAR(TabTresorerieSCIParts[y][4], c.tresorerieSCI, 1e-6) << y;
    EXPECT_NEAR(TabResultatSE[y][1], c.produits, 1e-6) << y;
    EXPECT_NEAR(TabResultatSE[y][2], c.charges, 1e-6) << y;
    EXPECT_NEAR(TabResultatSE[y][3], c.amortissement, 1e-6) << y;
    EXPECT_NEAR(TabResultatSE[y][6], c.effetIS, 0.005) << y;
    EXPECT_NEAR(TabTresorerieSE[y][1], c.encaissements, 1e-6) << y;
    EXPECT_NEAR(TabTresorerieSE[y][2], c.decaissements, 1e-6) << y;
    EXPECT_NEAR(TabTresorerieSE[y][5], c.flux, 0.005) << y;
  }
}

TEST_F(TablesSCITest, ATenantOperatingCompanyDeductsTheRentItPays) {
  // Kind 1, the operating company pays the whole rent (36 000) and the
  // tenant's charges (4 000); its loss saves the tax at 15 %.
  Etude("1", "20250101", 2);
  SimSCI.Loyer.Set(36000);
  SimSCI.ChargesLocatives.Set(4000);
  SimSCI.PartLoyersSE.Set(1);
  SimSCI.PartChargesSE.Set(1);
  SimSCI.RegimeIS.Set("2");
  Calcule();
  const auto& r = TabResultatSE[1];
  EXPECT_DOUBLE_EQ(r[1], 0);
  EXPECT_DOUBLE_EQ(r[2], -40000);
  EXPECT_DOUBLE_EQ(r[5], -40000);
  EXPECT_NEAR(r[6], 6000, 1e-6);
  const auto& t = TabTresorerieSE[1];
  EXPECT_DOUBLE_EQ(t[2], -40000);
  EXPECT_NEAR(t[4], 6000, 1e-6);
  EXPECT_NEAR(t[5], -34000, 1e-6);
}

TEST_F(TablesSCITest, AnOperatingCompanyBuyingTheBuildingPaysItsPriceLessItsLoan) {
  // Kind 5: the flows hold no rent for this kind, so nothing comes in.
  Etude("5", "20250101", 2);
  SimSCI.Loyer.Set(36000);
  SimSCI.ChargesProprietaire.Set(2000);
  SimSCI.ValeurTerrain.Set(100000);
  SimSCI.ValeurImmeuble.Set(400000);
  SimSCI.FraisAcquisition.Set(30000);
  SimSCI.DroitsEnregistrement.Set(5000);
  SimSCI.DureeAmortissement.Set(40);
  SimSCI.RegimeIS.Set("1");
  Calcule();
  const auto& r = TabResultatSE;
  EXPECT_DOUBLE_EQ(r[1][1], 0);
  EXPECT_DOUBLE_EQ(r[1][2], -2000 - 35000);
  EXPECT_DOUBLE_EQ(r[1][3], -10000);
  EXPECT_DOUBLE_EQ(r[2][2], -2000);
  EXPECT_NEAR(r[2][6], 12000 * 0.25, 1e-6);  // the loss of 12 000 saves 25 % in 2026
  EXPECT_NEAR(TabTresorerieSE[1][2], -2000 - 535000, 1e-6);
}

TEST_F(TablesSCITest, ComponentsBeyondTheHundredYearTableAreToldOnce) {
  Etude("4", "20250101", 5);
  SimSCI.ValeurImmeuble.Set(100000);
  SimSCI.DureeAmortissement.Set(120);
  SimSCI.AmortissementComposants = 1;
  SimSCI.Composants[0].Part.Set(1);
  SimSCI.Composants[0].Duree.Set(120);
  testing::ScriptedHostForTest hote("");
  Calcule();
  EXPECT_EQ(Erreurs(hote).size(), 1u);
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(TabResultatSCIIS[y][3], 0) << y;
}

// DURAND's stored study: kind 4, 600 000 of building bought on 1 July 2025,
// 40 % over 50 years and 60 % over 20, 36 000 of rent a year, 500 000 lent
// at 3.6 % over 20 years (2 925.56 a month from August 2025).
TEST_F(TablesSCITest, TheDemoStudy) {
  ChargeEchantillon();
  LitSimSCI(testing::CleSCI("SIMSCI00", "010000021", "001"), "");
  ASSERT_EQ(SimSCI.TypeAcquisition.Get(), "4");
  Calcule();
  const auto& r = TabResultatSCIIS;
  // 2025: half a year of rent; 600 000 x 3.8 % x 1/2 of depreciation; five
  // months of interest.
  EXPECT_NEAR(r[1][1], 18000, 0.005);
  EXPECT_NEAR(r[1][3], -11400, 0.005);
  EXPECT_NEAR(r[1][4], -7457.10, 0.01);
  EXPECT_NEAR(r[1][6], -857.10, 0.01);
  // 2026: the loss carried, 22 800 of depreciation, twelve months of interest.
  EXPECT_NEAR(r[2][3], -22800, 0.005);
  EXPECT_NEAR(r[2][4], -17452.45, 0.01);
  EXPECT_NEAR(r[2][6], -5109.55, 0.02);
  // The cash: rent less the instalments, kept.
  EXPECT_NEAR(TabTresorerieSCIIS[1][3], -14627.79, 0.01);
  EXPECT_NEAR(TabTresorerieSCIIS[1][6], 3372.21, 0.01);
  EXPECT_NEAR(TabTresorerieSCIIS[2][6], 4265.52, 0.02);
  // SARL Durand Conseil pays the rent: 18 000 in 2025, saving 2 700 of tax.
  EXPECT_NEAR(TabResultatSE[1][2], -18000, 0.005);
  EXPECT_NEAR(TabResultatSE[1][6], 2700, 0.005);
}

}  // namespace
}  // namespace velmora
