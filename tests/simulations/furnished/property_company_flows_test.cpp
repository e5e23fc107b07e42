#include "simulations/furnished/property_company_flows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class FluxSCITest : public testing::EtudeSCITest {
 protected:
  static void Etude(const std::string& type, const std::string& acquisition, int duree,
                    const std::string& exploitation) {
    SimSCI.TypeAcquisition.Set(type);
    SimSCI.DateAcquisition.Set(acquisition);
    SimSCI.DureeEtude.Set(static_cast<int16_t>(duree));
    SimSCI.DateExploitation.Set(exploitation);
    SimSCI.Loyer.Set(12000);
    SimSCI.ChargesProprietaire.Set(1200);
    SimSCI.ChargesLocatives.Set(600);
  }
  static void Pret(float montant, int mois, const std::string& date = "") {
    SimSCI.MontantEmprunt.Set(montant);
    SimSCI.TauxEmprunt.Set(0.036f);
    SimSCI.DureeEmprunt.Set(static_cast<int16_t>(mois));
    SimSCI.DateEmprunt.Set(date);
  }
};

TEST_F(FluxSCITest, AStudyNotStartingOnTheFirstOfJanuarySpansOneMoreYear) {
  struct Cas {
    const char* acquisition;
    size_t lignes;
    const char* derniere;
  };
  for (const Cas& c : {Cas{"20200101", 10, "2029"}, Cas{"20200615", 11, "2030"}}) {
    Etude("1", c.acquisition, 10, "20200101");
    CalculeFluxSCI();
    ASSERT_EQ(TabFluxSCI.size(), c.lignes) << c.acquisition;
    EXPECT_EQ(TabFluxSCI.front().Annee, "2020") << c.acquisition;
    EXPECT_EQ(TabFluxSCI.back().Annee, c.derniere) << c.acquisition;
  }
}

TEST_F(FluxSCITest, LettingFromOctoberAndTheUsufructuarysLastPartialYear) {
  struct Cas {
    const char* type;
    float loyer1, loyer2, loyer11;   // rent of study years 1, 2, 11
    float charges1, charges11;       // owner's charges
    float locatives11;               // tenant's charges
  };
  // 12 000 of rent, 1 200 and 600 of charges; letting from October 2020: 3/12
  // of the first year. Where the SCI does not receive the rent, the year
  // after the tenth holds the 9/12 left of the charges.
  const Cas cas[] = {
      {"1", 3000, 12000, 12000, 300, 1200, 600},
      {"4", 3000, 12000, 12000, 300, 1200, 600},
      {"2", 0, 0, 0, 300, 900, 450},
      {"5", 0, 0, 0, 300, 900, 450},
  };
  for (const Cas& c : cas) {
    Etude(c.type, "20200615", 10, "20201001");
    CalculeFluxSCI();
    ASSERT_EQ(TabFluxSCI.size(), 11u);
    EXPECT_FLOAT_EQ(FluxSCI(1).Loyer, c.loyer1) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(2).Loyer, c.loyer2) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(11).Loyer, c.loyer11) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(1).ChargesProprietaire, c.charges1) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(1).ChargesLocatives, 150) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(11).ChargesProprietaire, c.charges11) << c.type;
    EXPECT_FLOAT_EQ(FluxSCI(11).ChargesLocatives, c.locatives11) << c.type;
  }
}

TEST_F(FluxSCITest, ValuesGrowFromTheFirstYearWhetherLetOrNot) {
  Etude("1", "20250101", 5, "20270101");
  SimSCI.TauxEvolution.Set(0.02f);
  CalculeFluxSCI();
  EXPECT_EQ(FluxSCI(1).Loyer, 0);
  EXPECT_EQ(FluxSCI(2).Loyer, 0);
  EXPECT_NEAR(FluxSCI(3).Loyer, 12484.80, 0.005);  // 12 000 x 1.02²
  EXPECT_NEAR(FluxSCI(4).ChargesProprietaire, 1273.45, 0.005);  // 1 200 x 1.02³
}

TEST_F(FluxSCITest, EnteredFlowsReplaceTheComputedOnesUnlessAllZero) {
  Etude("1", "20250101", 3, "20250101");
  SimSCI.FluxSaisis = 1;
  CalculeFluxSCI();  // nothing entered: the computed rows go into the entry table
  EXPECT_FLOAT_EQ(FluxSCI(2).Loyer, 12000);
  EXPECT_FLOAT_EQ(SimSCI.FluxAnnuels[1].Loyer.Get(), 12000);
  EXPECT_FLOAT_EQ(SimSCI.FluxAnnuels[2].ChargesLocatives.Get(), 600);
  for (auto& f : SimSCI.FluxAnnuels) f = FluxSaisiSCI{};
  SimSCI.FluxAnnuels[1].ChargesProprietaire.Set(500);
  CalculeFluxSCI();  // one value entered: every row is the entered one
  EXPECT_EQ(FluxSCI(1).Loyer, 0);
  EXPECT_EQ(FluxSCI(2).Loyer, 0);
  EXPECT_FLOAT_EQ(FluxSCI(2).ChargesProprietaire, 500);
  EXPECT_EQ(FluxSCI(3).ChargesLocatives, 0);
}

TEST_F(FluxSCITest, YearsBeyondTheEnteredTableReadAsZero) {
  // 34 years from 15 June: 35 rows, the entered table holds 31.
  Etude("1", "20250615", 34, "20250101");
  SimSCI.FluxSaisis = 1;
  for (auto& f : SimSCI.FluxAnnuels) f.Loyer.Set(1000);
  CalculeFluxSCI();
  ASSERT_EQ(TabFluxSCI.size(), 35u);
  EXPECT_FLOAT_EQ(FluxSCI(31).Loyer, 1000);
  EXPECT_EQ(FluxSCI(32).Loyer, 0);
  EXPECT_EQ(FluxSCI(35).Loyer, 0);
  EXPECT_EQ(FluxSCI(35).Annee, "2059");
  EXPECT_EQ(FluxSCI(36).Annee, "");
}

// 100 000 at 3.6 % over 120 months: 993.55 a month, 300.00 of interest and
// 693.55 of capital in the first month, 297.92 and 695.63 in the second.
TEST_F(FluxSCITest, LoanScheduleFromTheMonthAfterTheAcquisition) {
  Etude("1", "20250701", 10, "20250701");
  Pret(100000, 120);
  CalculeEcheanciersEmpruntsSCI();
  EXPECT_EQ(SimSCIComplement.EmpruntsMultiples, 1);
  const TEcheancierSCI& t = TabEcheancesEmprunt1;
  EXPECT_EQ(t[0].Mois, 202508);
  EXPECT_NEAR(t[0].Interets, 300.00, 0.005);
  EXPECT_NEAR(t[0].CapitalRembourse, 693.55, 0.005);
  EXPECT_NEAR(t[0].CapitalRestant, 99306.45, 0.01);
  EXPECT_NEAR(t[1].Interets, 297.92, 0.005);
  EXPECT_NEAR(t[1].CapitalRembourse, 695.63, 0.005);
  EXPECT_EQ(t[5].Mois, 202601);
  EXPECT_NEAR(t[119].CapitalRembourse, 990.58, 0.01);  // July 2035, the last instalment
  EXPECT_NEAR(t[119].CapitalRestant, 0, 0.05);
  for (int p = 120; p < kMoisEcheancierSCI; ++p) {
    ASSERT_NEAR(t[p].Interets, 0, 0.005) << p;
    ASSERT_NEAR(t[p].CapitalRestant, 0, 0.05) << p;
  }
  EXPECT_EQ(t[359].Mois, 205507);
}

TEST_F(FluxSCITest, ALoanStartingLaterCostsNothingBeforeItsStart) {
  Etude("1", "20250701", 10, "20250701");
  Pret(100000, 120, "20251015");
  CalculeEcheanciersEmpruntsSCI();
  const TEcheancierSCI& t = TabEcheancesEmprunt1;
  for (int p = 0; p < 3; ++p) {  // August to October 2025
    EXPECT_EQ(t[p].Interets, 0) << p;
    EXPECT_EQ(t[p].CapitalRembourse, 0) << p;
    EXPECT_FLOAT_EQ(t[p].CapitalRestant, 100000) << p;
  }
  EXPECT_NEAR(t[3].Interets, 300.00, 0.005);
  EXPECT_NEAR(t[3].CapitalRembourse, 693.55, 0.005);
}

TEST_F(FluxSCITest, SeveralLoansAreSummedMonthByMonth) {
  Etude("1", "20250701", 10, "20250701");
  Pret(77777, 12);  // the study's own loan 1 is left as stored
  SimSCIComplement.EmpruntsMultiples = 2;
  const auto emprunt = [](int b, float montant, int mois) {
    SimSCIComplement.Emprunts[b].Montant.Set(montant);
    SimSCIComplement.Emprunts[b].Taux.Set(0.036f);
    SimSCIComplement.Emprunts[b].Duree.Set(static_cast<int16_t>(mois));
  };
  CalculeEcheanciersEmpruntsSCI();  // no loan to count
  for (const EcheanceSCI& e : TabEcheancesEmprunt1) ASSERT_EQ(e.CapitalRestant, 0);
  emprunt(0, 60000, 120);
  emprunt(2, 40000, 120);
  emprunt(3, 0, 120);    // no amount
  emprunt(4, 50000, 0);  // no duration
  CalculeEcheanciersEmpruntsSCI();
  const TEcheancierSCI& t = TabEcheancesEmprunt1;
  EXPECT_NEAR(t[0].Interets, 300.00, 0.005);
  EXPECT_NEAR(t[0].CapitalRembourse, 693.55, 0.005);
  EXPECT_NEAR(t[0].CapitalRestant, 99306.45, 0.01);
  EXPECT_EQ(t[0].Mois, 202508);
  EXPECT_FLOAT_EQ(SimSCI.MontantEmprunt.Get(), 77777);
  EXPECT_EQ(SimSCI.DureeEmprunt.Get(), 12);
}

// 100 000 at 3.6 % over 24 months: 4 324.71 a month.
TEST_F(FluxSCITest, TheOperatingCompanysLoanFillsOnlyItsDuration) {
  Etude("2", "20250701", 10, "20250701");
  SimSCI.MontantEmpruntSE.Set(100000);
  SimSCI.TauxEmpruntSE.Set(0.036f);
  SimSCI.DureeEmpruntSE.Set(24);
  CalculeEcheancierEmpruntSE();
  const TEcheancierSCI& t = TabEcheancesEmprunt2;
  EXPECT_EQ(t[0].Mois, 202508);
  EXPECT_NEAR(t[0].Interets, 300.00, 0.005);
  EXPECT_NEAR(t[0].CapitalRembourse, 4024.71, 0.005);
  EXPECT_NEAR(t[0].CapitalRestant, 95975.29, 0.01);
  EXPECT_NEAR(t[23].CapitalRestant, 0, 0.05);
  EXPECT_EQ(t[23].Mois, 202707);
  EXPECT_EQ(t[24].Mois, 0);
  EXPECT_EQ(t[24].Interets, 0);
}

}  // namespace
}  // namespace velmora
