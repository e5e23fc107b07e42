#include "simulations/furnished/property_company_resale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "simulations/furnished/property_company_associate.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class CessionSCITest : public testing::EtudeSCITest {
 protected:
  static void Etude(const std::string& type, const std::string& debut, int duree) {
    EtudeFoyer(type, debut, duree);
    SimSCI.ValeurTerrain.Set(100000);
    SimSCI.ValeurImmeuble.Set(300000);
  }
};

TEST_F(CessionSCITest, HoldingAllowancesByYears) {
  struct Cas {
    int annees;
    double ir, ps;  // per cent
  };
  const Cas cas[] = {{5, 0, 0}, {6, 6, 1.65}, {21, 96, 26.4}, {22, 100, 28}, {23, 100, 37}, {30, 100, 100}};
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("1", "20000101", c.annees);
    CalculeCessionSCI(c.annees);
    EXPECT_NEAR(SimSCI.TauxAbattementIR.Get() * 100, c.ir, 1e-4) << c.annees;
    EXPECT_NEAR(SimSCIComplement.TauxAbattementPS.Get() * 100, c.ps, 1e-4) << c.annees;
  }
}

TEST_F(CessionSCITest, ThePrivateGainAndItsTaxes) {
  struct Cas {
    const char* nom;
    int annees;
    float frais;       // actual fees, no duties
    double forfait;    // flat fees kept
    double travaux;
    double plusValue;
  };
  const double prix = 400000 * std::pow(1.05, 10);
  const Cas cas[] = {
      {"flat fees above the actual ones", 10, 28000, 30000, 60000, prix - 400000 - 30000 - 60000},
      {"actual fees above the flat ones", 10, 35000, 0, 60000, prix - 400000 - 35000 - 60000},
      {"no flat works before 5 years", 4, 28000, 30000, 0, 400000 * std::pow(1.05, 4) - 430000},
      {"flat works from 5 years", 5, 28000, 30000, 60000, 400000 * std::pow(1.05, 5) - 490000},
      {"a price below the cost", 5, 28000, 30000, 60000, 0},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("1", "20200101", c.annees);
    SimSCI.FraisAcquisition.Set(c.frais);
    SimSCI.TauxRevalorisation.Set(std::string(c.nom) == "a price below the cost" ? 0.0f : 0.05f);
    const double net = static_cast<double>(CalculeCessionSCI(c.annees));
    const RSimSCI& s = SimSCI;
    EXPECT_NEAR(s.FraisForfaitaires.Get(), c.forfait, 0.01) << c.nom;
    EXPECT_NEAR(s.TravauxForfaitaires.Get(), c.travaux, 0.01) << c.nom;
    EXPECT_NEAR(s.PlusValueBrute.Get(), std::max(c.plusValue, 0.0), 0.05) << c.nom;
    const double g = s.PlusValueImposable.Get();
    const double assietteIR = g * (1 - s.TauxAbattementIR.Get());
    const double assiettePS = g * (1 - SimSCIComplement.TauxAbattementPS.Get());
    EXPECT_NEAR(s.ImpotPlusValue.Get(), 0.19 * assietteIR, 0.05) << c.nom;
    EXPECT_NEAR(s.PrelevementsPlusValue.Get(), 0.172 * assiettePS, 0.05) << c.nom;
    EXPECT_NEAR(net, s.PrixCession.Get() - s.ImpositionPlusValue.Get(), 0.05) << c.nom;
  }
}

TEST_F(CessionSCITest, TheGainNetOfInflationDefaultsTo15PerCent) {
  Etude("2", "20200101", 10);
  SimSCI.MethodePlusValue.Set("2");
  SimSCI.TauxRevalorisation.Set(0.05f);
  SimSCIComplement.TauxAbattementPS.Set(0.5f);  // a stale value
  CalculeCessionSCI(10);
  EXPECT_FLOAT_EQ(SimSCI.TauxInflation.Get(), 1.5f);
  EXPECT_NEAR(SimSCI.ErosionMonetaire.Get(), 400000 * (std::pow(1.015, 10) - 1), 0.05);
  EXPECT_FLOAT_EQ(SimSCI.TauxAbattementIR.Get(), 0);
  EXPECT_NEAR(SimSCIComplement.TauxAbattementPS.Get(), 0.0825, 1e-6);  // 5 years of 1.65 %
}

// Sold after 10 years from 2008: the year 2017 gives the rates, and the loan
// owed with them is that of December 2017, the close of the year whose book
// value and cash the sale takes, not 2018's.
TEST_F(CessionSCITest, TheRatesAndTheCapitalOwedAreThoseOfTheLastYear) {
  Etude("1", "20080101", 10);
  SimSCI.TauxRevalorisation.Set(0.05f);
  SimSCI.MontantEmprunt.Set(200000);
  SimSCI.TauxEmprunt.Set(0.04f);
  SimSCI.DureeEmprunt.Set(240);
  SimSCI.DateEmprunt.Set("20080101");
  CalculeEcheanciersEmpruntsSCI();
  float du = -1, apres = -1;
  for (const EcheanceSCI& e : TabEcheancesEmprunt1) {
    if (e.Mois == 201712) du = e.CapitalRestant;
    if (e.Mois == 201812) apres = e.CapitalRestant;
  }
  ASSERT_GT(du, apres);
  // 200 000 at 4 % over 240 months, instalments of 1 211.96 from February
  // 2008: after the 119 to December 2017, with i = 4 % / 12,
  // 200 000 x (1 + i)^119 - 1 211.96 x ((1 + i)^119 - 1) / i = 120 516.
  EXPECT_NEAR(du, 120516, 1);
  CalculeCessionSCI(10);
  EXPECT_FLOAT_EQ(SimSCI.CapitalRestantDu.Get(), du);
  // Levies of 2017 (15.5 %), not of 2018 (17.2 %).
  const double g = SimSCI.PlusValueImposable.Get() * (1 - SimSCIComplement.TauxAbattementPS.Get());
  EXPECT_NEAR(SimSCI.PrelevementsPlusValue.Get(), 0.155 * g, 0.05);
}

TEST_F(CessionSCITest, TheCompanysGainAndTheLiquidationSurplus) {
  struct Cas {
    const char* debut;
    const char* methode;
    double impotBoni, prelevementsBoni;
  };
  const Cas cas[] = {
      // sold in 2034: 12.8 % and the 18.6 % of investment income paid that year
      {"20250101", "1", 6400, 9300},
      {"20080101", "1", 9000, 7750},     // 2017: 60 % at 30 %, levies 15.5 %
      {"20080101", "7", 0, 7750},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("4", c.debut, 10);
    SimSCI.ModeFiscalite.Set(c.methode);
    TabTresorerieSCIIS.assign(13, {});
    TabResultatSCIIS.assign(13, {});
    TabTresorerieSCIIS[10][6] = 50000;  // cash the SCI kept
    const double net = static_cast<double>(CalculeCessionSCI(10));
    const RSimSCI& s = SimSCI;
    EXPECT_FLOAT_EQ(s.ValeurNetteComptable.Get(), 400000) << c.debut;
    EXPECT_FLOAT_EQ(s.PlusValueSociete.Get(), 0) << c.debut;
    EXPECT_FLOAT_EQ(s.MiseDeFonds.Get(), 400000) << c.debut;
    EXPECT_FLOAT_EQ(s.BoniLiquidation.Get(), 50000) << c.debut;
    EXPECT_NEAR(s.ImpotBoni.Get(), c.impotBoni, 0.01) << c.debut << c.methode;
    EXPECT_NEAR(s.PrelevementsBoni.Get(), c.prelevementsBoni, 0.01) << c.debut << c.methode;
    EXPECT_NEAR(net, 50000 - c.impotBoni - c.prelevementsBoni + 400000, 0.05) << c.debut;
    EXPECT_FALSE(BoniAuPrelevementLiberatoire);
  }
}

// A year short of cash that the SCI's kept cash covers is paid once: out of
// that cash, which the sale then distributes less. The associates put in,
// and get back at the sale, only what it could not cover: the money the
// sale refunds is the money the associate's cash table put in.
TEST_F(CessionSCITest, AShortfallTheKeptCashCoversIsNotPutInAgain) {
  struct Cas {
    const char* nom;
    double garde1, flux2, garde2;  // cash kept after year 1, year 2's flow, kept after year 2
    double manque;                 // put in for year 2
  };
  const Cas cas[] = {
      {"kept cash covers the shortfall", 8000, -5000, 3000, 0},
      {"kept cash covers a part", 3000, -5000, 0, 2000},
      {"nothing kept", 0, -5000, 0, 5000},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("4", "20250101", 2);
    SimSCI.OrigineBien.Set("2");
    TabTresorerieSCIIS.assign(5, {});
    TabResultatSCIIS.assign(5, {});
    TabTresorerieSCIIS[1][5] = TabTresorerieSCIIS[1][6] = c.garde1;
    TabTresorerieSCIIS[2][5] = c.flux2;
    TabTresorerieSCIIS[2][6] = c.garde2;
    CalculeCessionSCI(2);
    // 400 000 bought without a loan, and the shortfall not covered.
    EXPECT_FLOAT_EQ(SimSCI.MiseDeFonds.Get(), 400000 + c.manque) << c.nom;
    EXPECT_FLOAT_EQ(SimSCI.TresorerieAccumulee.Get(), c.garde2) << c.nom;
    CalculeTresorerieAssocieSCI();
    EXPECT_NEAR(-(TabTresorerie[1][4] + TabTresorerie[2][4]), c.manque, 1e-3) << c.nom;
  }
}

TEST_F(CessionSCITest, TheCompanysGainIsTaxedAfterDepreciation) {
  Etude("5", "20250101", 10);
  SimSCI.RegimeIS.Set("1");
  SimSCI.DureeAmortissement.Set(30);
  SimSCI.TauxRevalorisation.Set(0);
  CalculeCessionSCI(10);
  // Ten whole years of 10 000 depreciated: 100 000 gained, taxed at 25 %.
  EXPECT_FLOAT_EQ(SimSCI.ValeurNetteComptable.Get(), 300000);
  EXPECT_FLOAT_EQ(SimSCI.PlusValueSociete.Get(), 100000);
  EXPECT_FLOAT_EQ(SimSCI.ISPlusValue.Get(), 25000);
  EXPECT_FLOAT_EQ(SimSCI.PrixNetIS.Get(), 375000);
}

// The building sold at the close of 2034 gains 100 000 in the SCI under
// corporate tax, beside that year's own result: one year's profit, one
// reduced-rate band of 42 500 at 15 % and 25 % above (CGI art. 219 I), the
// gain's tax being what it adds to the year's.
TEST_F(CessionSCITest, TheGainSharesTheReducedRateWithTheYearsResult) {
  struct Cas {
    const char* nom;
    double resultat;  // of 2034, after the losses carried
    double impot;
  };
  const Cas cas[] = {
      {"no result", 0, 0.15 * 42500 + 0.25 * 57500},
      // 6 375 + 25 % x 87 500 on 130 000, less the 4 500 of the 30 000
      {"a profit of 30 000", 30000, 0.15 * 42500 + 0.25 * 87500 - 0.15 * 30000},
      {"a profit above the band", 50000, 0.25 * 100000},
      // the year's loss offsets the gain: 80 000 taxed
      {"a loss of 20 000", -20000, 0.15 * 42500 + 0.25 * 37500},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude("4", "20250101", 10);
    SimSCI.DureeAmortissement.Set(30);
    SimSCI.TauxRevalorisation.Set(0);
    TabTresorerieSCIIS.assign(13, {});
    TabResultatSCIIS.assign(13, {});
    TabResultatSCIIS[10][6] = c.resultat;
    CalculeCessionSCI(10);
    EXPECT_FLOAT_EQ(SimSCI.PlusValueSociete.Get(), 100000) << c.nom;
    EXPECT_NEAR(SimSCI.ISPlusValue.Get(), c.impot, 0.01) << c.nom;
    EXPECT_NEAR(SimSCI.PrixNetIS.Get(), 400000 - c.impot, 0.05) << c.nom;
  }
}

}  // namespace
}  // namespace velmora
