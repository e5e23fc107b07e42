#include "simulations/furnished/property_company_household_tax.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/database/work_areas.h"

#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class ImpotFoyerSCITest : public testing::EtudeSCITest {
 protected:
  void SetUp() override {
    EtudeSCITest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillon("PARAMIR");
    ChargeEchantillon("BARIMPOT");
    EffaceTablesFoyerSCI();
  }
  void TearDown() override {
    EffaceTablesFoyerSCI();
    LibereZonesGlobales();
    EtudeSCITest::TearDown();
  }
  static void Etude(const std::string& type, const std::string& methode, int duree) {
    SimSCI.TypeAcquisition.Set(type);
    SimSCI.ModeFiscalite.Set(methode);
    SimSCI.DateAcquisition.Set("20240101");
    SimSCI.DateExploitation.Set("20240101");
    SimSCI.DureeEtude.Set(static_cast<int16_t>(duree));
    SimSCI.TauxMarginal[0].Set(0.30f);
  }
  static void Foncier(int v, float revenus, float interets, float charges) {
    SimSCI.RevenusBrutsOrdinaires[v - 1].Set(revenus);
    SimSCI.InteretsOrdinaires[v - 1].Set(interets);
    SimSCI.ChargesOrdinaires[v - 1].Set(charges);
  }
};

TEST_F(ImpotFoyerSCITest, LandDeficitsAreSplitCarriedAndTaxedAtTheMarginalRate) {
  Etude("1", "1", 4);
  Foncier(1, 10000, 12000, 15000);  // interest beyond the rent
  Foncier(2, 20000, 5000, 25000);   // a deficit within the ceiling
  Foncier(3, 20000, 0, 0);          // income that uses the carried deficit
  CalculeImpotFoncierSCI(0);
  struct Cas {
    int annee;
    double e, f, g, i;  // land income, carried, against global income, earlier available
    double imposable, prelevements, total;
  };
  const Cas cas[] = {
      {1, 0, 6300, 10700, 0, -10700, 0, -3210},
      {2, 0, 0, 10000, 6300, -10000, 0, -3000},
      // 20 000 less the 6 300 of year 1; levies of 17.2 %.
      {3, 20000, 0, 0, 6300, 13700, 2356.4, 6466.4},
      // The year before's deductible CSG (6.8 % of 13 700) comes off.
      {4, 0, 0, 0, 0, -931.6, 0, -279.48},
  };
  for (const Cas& c : cas) {
    const auto& f = TabFluxFonciers[c.annee];
    const auto& t = TabImpotsAnnuels[c.annee];
    EXPECT_DOUBLE_EQ(f[1], c.e) << c.annee;
    EXPECT_DOUBLE_EQ(f[2], c.f) << c.annee;
    EXPECT_DOUBLE_EQ(f[3], c.g) << c.annee;
    EXPECT_DOUBLE_EQ(f[4], c.i) << c.annee;
    EXPECT_NEAR(t[2], c.imposable, 1e-3) << c.annee;
    EXPECT_NEAR(t[3], 30, 1e-4) << c.annee;
    EXPECT_NEAR(t[5], c.prelevements, 1e-3) << c.annee;
    EXPECT_NEAR(t[6], c.total, 1e-3) << c.annee;
    EXPECT_NEAR(t[12], c.total, 1e-3) << c.annee;  // nothing with the investment yet
  }
}

TEST_F(ImpotFoyerSCITest, WithoutSocialLeviesNoLevyAndNoDeductibleCSG) {
  Etude("1", "1", 4);
  SimSCIComplement.SansPrelevementsSociaux = 1;
  Foncier(3, 20000, 0, 0);
  CalculeImpotFoncierSCI(0);
  EXPECT_DOUBLE_EQ(TabImpotsAnnuels[3][5], 0);
  EXPECT_DOUBLE_EQ(TabImpotsAnnuels[4][2], 0);
}

TEST_F(ImpotFoyerSCITest, TheLastStudyYearCarriesNoDeductibleCSG) {
  Etude("1", "1", 3);
  SimSCI.DateAcquisition.Set("20240315");  // four calendar years
  Foncier(3, 20000, 0, 0);
  CalculeImpotFoncierSCI(0);
  EXPECT_DOUBLE_EQ(TabImpotsAnnuels[4][2], 0);
}

TEST_F(ImpotFoyerSCITest, TheEngineTaxesTheSCIsIncomeInThePassWithIt) {
  Etude("1", "2", 2);
  SimSCI.TauxDetention.Set(1);
  for (int v = 0; v < 2; ++v) {
    SimSCI.RevenuImposable[v].Set(40000);
    SimSCI.NombreParts[v].Set(1);
  }
  SimSCI.FluxSaisis = 1;
  SimSCI.FluxAnnuels[0].Loyer.Set(12000);
  SimSCI.FluxAnnuels[1].Loyer.Set(12000);
  CalculeFluxSCI();
  CalculeImpotFoncierSCI(0);
  AjouteRevenusFonciersSCI();
  CalculeImpotFoncierSCI(1);
  const auto& t = TabImpotsAnnuels[1];
  EXPECT_FLOAT_EQ(t[1], 1);
  EXPECT_DOUBLE_EQ(t[2], 40000);
  EXPECT_DOUBLE_EQ(t[7], 52000);
  EXPECT_NEAR(t[8], 30, 1e-4);
  // 12 000 more in the 30 % bracket and 17.2 % of levies on it.
  EXPECT_NEAR(t[11] - t[6], 12000 * 0.30 + 12000 * 0.172, 1);
  EXPECT_NEAR(t[12], t[6] - t[11], 1e-9);
}

TEST_F(ImpotFoyerSCITest, TheSCIsIncomeReachesTheHouseholdByKind) {
  struct Cas {
    const char* type;
    int demembrement;
    float annee1, annee16;  // owner's charges added in study years 1 and 16
  };
  // Kind "2" has no rent in the SCI's flows (the usufructuary receives it).
  const Cas cas[] = {{"1", 0, 500, 500}, {"2", 15, 0, 500}, {"3", 15, 0, 0}, {"4", 0, 0, 0}};
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude(c.type, "1", 20);
    SimSCI.DureeDemembrement.Set(static_cast<int16_t>(c.demembrement));
    SimSCI.TauxDetention.Set(0.5f);
    SimSCI.ChargesProprietaire.Set(1000);
    CalculeFluxSCI();
    AjouteRevenusFonciersSCI();
    EXPECT_FLOAT_EQ(SimSCI.ChargesOrdinaires[0].Get(), c.annee1) << c.type;
    EXPECT_FLOAT_EQ(SimSCI.ChargesOrdinaires[15].Get(), c.annee16) << c.type;
  }
}

TEST_F(ImpotFoyerSCITest, TheLoanInterestStopsBeforeTheLastDecember) {
  Etude("1", "1", 2);
  SimSCI.TauxDetention.Set(1);
  SimSCI.MontantEmprunt.Set(100000);
  SimSCI.TauxEmprunt.Set(0.03f);
  SimSCI.DureeEmprunt.Set(240);
  SimSCI.DateEmprunt.Set("20240101");
  CalculeEcheanciersEmpruntsSCI();
  AjouteRevenusFonciersSCI();
  double annee2 = 0;
  for (const EcheanceSCI& e : TabEcheancesEmprunt1)
    if (e.Mois / 100 == 2025) annee2 += e.Interets;
  // Study years 2024 and 2025 end before December 2026: year 2 is whole.
  EXPECT_NEAR(SimSCI.InteretsOrdinaires[1].Get(), annee2, 0.01);
  EXPECT_GT(annee2, 0);
}

TEST_F(ImpotFoyerSCITest, TheTaxOnASoldUsufructByKindAndMethod) {
  struct Cas {
    const char* type;
    const char* origine;
    const char* methode;
    double attendu;
  };
  const Cas cas[] = {
      {"1", "1", "1", 0},
      {"2", "1", "1", 0},      // the building is bought: no usufruct sold
      {"2", "2", "1", 47200},  // levies 17.2 % + marginal rate 30 %
      {"3", "1", "1", 47200},
      {"3", "1", "4", 0},      // no such method
      // Levies, and the scale of the 2025 campaign on 100 000 for one part:
      // 11 % of 17 818 + 30 % of 54 508 + 41 % of 16 177.
      {"3", "1", "2", 17200 + 24944.95},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude(c.type, c.methode, 10);
    SimSCI.ValeurUsufruit.Set(100000);
    SimSCI.NombreParts[0].Set(1);
    EXPECT_NEAR(static_cast<double>(CalculeImpotCessionUsufruitSCI(c.type, c.origine)), c.attendu, 0.5)
        << c.type << c.origine << c.methode;
  }
}

}  // namespace
}  // namespace velmora
