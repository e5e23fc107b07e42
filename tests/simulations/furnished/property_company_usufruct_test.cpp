/*
 * Values the usufruct of a building or of shares, derives the discount rate and works out the
 * registration duties, each against figures computed by hand. A test fills the global SimSCI
 * through Etude, runs the calculation and reads the result from SimSCI, SimSCIComplement or
 * TabValorisationUsufruit. The shares need the flow, result and cash tables calculated before they
 * are valued. Calculations overwrite their own inputs in SimSCI, so each loop over several studies
 * resets it and fills it again.
 */
#include "simulations/furnished/property_company_usufruct.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/scripted_host_support.h"
#include "foundation/settings/param_files.h"
#include "platform/settings.h"
#include "common/scratch_folder.h"
#include "simulations/furnished/property_company_fixture.h"

namespace velmora {
namespace {

class UsufruitSCITest : public testing::EtudeSCITest {
 protected:
  // The valuation table is global: without this, rows from an earlier test could stand where a
  // test expects an empty year.
  void SetUp() override {
    EtudeSCITest::SetUp();
    EffaceValorisationUsufruit();
  }
  // The study lasts at least ten years and never less than the dismemberment: 15 gives 15, 0 gives
  // 10. Land and building make 400 000, and rent less charges 18 000 a year.
  static void Etude(const std::string& type, int demembrement) {
    SimSCI.TypeAcquisition.Set(type);
    SimSCI.DateAcquisition.Set("20240101");
    SimSCI.DateExploitation.Set("20240101");
    SimSCI.DureeEtude.Set(static_cast<int16_t>(std::max(demembrement, 10)));
    SimSCI.DureeDemembrement.Set(static_cast<int16_t>(demembrement));
    SimSCI.ValeurTerrain.Set(100000);
    SimSCI.ValeurImmeuble.Set(300000);
    SimSCI.Loyer.Set(20000);
    SimSCI.ChargesLocatives.Set(2000);
  }
  // Present value of n equal flows, each received at the end of its year; t must not be zero. 10
  // 000 at 5 % over 10 years gives 77 217.35.
  static double Annuite(double flux, double t, int n) { return flux * (1 - std::pow(1 + t, -n)) / t; }
};

TEST_F(UsufruitSCITest, TheBuildingsUsufructIsItsNetRentDiscounted) {
  Etude("2", 10);
  SimSCI.MethodeValorisation.Set("1");
  SimSCI.TauxActualisation.Set(0.05f);
  SimSCI.ValeurUsufruit.Set(150000);  // the value held before
  ValoriseUsufruitSCI();
  EXPECT_NEAR(SimSCI.ValeurUsufruit.Get(), 138991.23, 0.05);
  EXPECT_EQ(SimSCI.ValeurUsufruitCalculee.Get(), SimSCI.ValeurUsufruit.Get());
  // The bare ownership comes from the usufruct held on entry, 400 000 - 150 000, and not from the
  // 138 991.23 just calculated.
  EXPECT_FLOAT_EQ(SimSCI.ValeurNuePropriete.Get(), 250000);
  const LigneValorisationUsufruit& l = TabValorisationUsufruit[10];
  EXPECT_EQ(l.Annee, "2033");
  EXPECT_DOUBLE_EQ(l.A - l.B, 18000);
  // Facteur holds the compounded rate less one, about 0.6289 for year 10, so the year's value is
  // 18 000 / 1.6289, or about 11 050.44.
  EXPECT_NEAR(l.Facteur, std::pow(1.05, 10) - 1, 1e-7);
  EXPECT_NEAR(l.Valeur, 18000 / std::pow(1.05, 10), 1e-3);
  EXPECT_EQ(TabValorisationUsufruit[11].Annee, "");
}

TEST_F(UsufruitSCITest, ValuationGuards) {
  struct Cas {
    const char* nom;
    const char* methode;
    float terrain;
    int demembrement;
    float attendu;
    size_t erreurs;
  };
  // The negative land brings the total to -99 999.5, which sets the usufruct to 0 without an
  // error. The other two cases keep the 5 set beforehand, and only the 99 years are reported.
  const Cas cas[] = {
      {"no building", "1", -399999.5f, 10, 0, 0},
      {"unknown method keeps the value", "Z", 100000, 10, 5, 0},
      {"too long for the table", "1", 100000, 99, 5, 1},
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    ReinitialiseSimSCI();
    Etude("2", c.demembrement);
    SimSCI.ValeurTerrain.Set(c.terrain);
    SimSCI.MethodeValorisation.Set(c.methode);
    SimSCI.TauxActualisation.Set(0.05f);
    SimSCI.ValeurUsufruit.Set(5);
    ValoriseUsufruitSCI();
    EXPECT_FLOAT_EQ(SimSCI.ValeurUsufruit.Get(), c.attendu) << c.nom;
    EXPECT_EQ(Erreurs(hote).size(), c.erreurs) << c.nom;
  }
}

TEST_F(UsufruitSCITest, TheSharesUsufructDiscountsTheSCIsCash) {
  Etude("3", 10);
  SimSCI.ChargesLocatives.Set(0);
  SimSCI.Loyer.Set(10000);
  SimSCI.SansIS = 1;
  SimSCI.MethodeValorisation.Set("1");
  SimSCI.TauxActualisation.Set(0.05f);
  // The order matters: the results build on the flows, the cash on the results, and the valuation
  // discounts that cash.
  CalculeFluxSCI();
  CalculeResultatSCIParts();
  CalculeTresorerieSCIParts();
  ValoriseUsufruitSCI();
  EXPECT_NEAR(SimSCI.ValeurUsufruit.Get(), Annuite(10000, 0.05, 10), 0.05);
  // The full ownership carries on to the hundredth year at the same rent.
  EXPECT_NEAR(SimSCIComplement.ValeurPartsCalculee.Get(), Annuite(10000, 0.05, 100), 0.05);
  // Year 11 lies past the usufruct, so its rate is 0, yet the flow is still filled in because the
  // full ownership needs it. For a building the table ends with the usufruct instead.
  EXPECT_DOUBLE_EQ(TabValorisationUsufruit[11].Taux, 0);
  EXPECT_DOUBLE_EQ(TabValorisationUsufruit[11].A, 10000);
}

TEST_F(UsufruitSCITest, TheDiscountRateFromTheYield) {
  struct Cas {
    const char* nom;
    const char* type;
    const char* source;
    const char* regime;
    const char* location;
    double attendu;
  };
  // The yield is 18 000 / 400 000 = 0.045, and source 3 adds the growth of 0.01. For shares that
  // sum is then reduced by the tax rate of the regime and the letting date: 0.055 x 0.72 = 0.0396.
  // Source 1 takes no tax off.
  const Cas cas[] = {
      {"building, yield", "2", "1", "", "20240101", 0.045},
      {"building, yield and growth", "2", "3", "", "20240101", 0.055},
      {"shares, net of 28 %", "3", "3", "1", "20200101", 0.055 * 0.72},
      {"shares, net of 33 1/3 %", "3", "3", "2", "20160101", 0.055 * 0.6667},
      {"shares, net of 25 %", "3", "3", "1", "20250101", 0.055 * 0.75},
      {"shares, flat 15 %", "3", "3", "3", "20250101", 0.055 * 0.85},
      {"shares, yield only", "3", "1", "1", "20200101", 0.045},
      {"entered rate kept", "2", "2", "", "20240101", 0.07},
      {"other kinds keep it", "1", "1", "", "20240101", 0.07},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude(c.type, 10);
    SimSCI.ChargesProprietaire.Set(2000);
    SimSCI.TauxEvolution.Set(0.01f);
    SimSCI.SourceTauxActualisation.Set(c.source);
    SimSCI.RegimeIS.Set(c.regime);
    SimSCI.DateExploitation.Set(c.location);
    // No calculated case gives 0.07, so finding it afterwards proves that the entered rate was
    // left alone.
    SimSCI.TauxActualisation.Set(0.07f);
    CalculeTauxActualisationSCI();
    EXPECT_NEAR(SimSCI.TauxActualisation.Get(), c.attendu, 1e-7) << c.nom;
  }
}

TEST_F(UsufruitSCITest, RegistrationDutiesOnTheBuildingAndTheUsufruct) {
  constexpr double d = 0.0580665;  // 4.50 % + 1.20 % + 2.37 % of 4.50 %
  struct Cas {
    const char* nom;
    const char* type;
    int demembrement;
    bool applicables;
    uint8_t saisis;
    double droits, usufruit;
  };
  // The full duty is 400 000 x 0.0580665 = 23 226.60. For kind 2 it is split 54 to 46 between the
  // two owners. For kind 3 the company bears it whole, and the usufruct of the shares pays 5 % on
  // 46 % of 250 000, or 5 750.
  const Cas cas[] = {
      {"full ownership", "1", 0, true, 0, 400000 * d, 0},
      {"not due", "1", 0, false, 0, 0, 0},
      {"entered", "1", 0, true, 2, 1234, 0},
      // Two started ten-year periods: 46 % of the value is the usufruct.
      {"bare owner and usufructuary", "2", 15, true, 0, 0.54 * 400000 * d, 0.46 * 400000 * d},
      {"usufruct of the shares", "3", 15, true, 0, 400000 * d, 0.46 * 250000 * 0.05},
  };
  for (const Cas& c : cas) {
    ReinitialiseSimSCI();
    Etude(c.type, c.demembrement);
    SimSCI.DroitsApplicables = c.applicables;
    // An amount held before survives only when it is marked as entered (2); otherwise it is
    // recalculated, or set to 0 when no duty is due.
    SimSCI.DroitsEnregistrement.Set(1234);
    SimSCI.ValeurParts.Set(250000);
    SimSCIComplement.DroitsSaisis = c.saisis;
    CalculeDroitsEnregistrementSCI();
    EXPECT_NEAR(SimSCI.DroitsEnregistrement.Get(), c.droits, 0.01) << c.nom;
    EXPECT_NEAR(SimSCI.DroitsUsufruit.Get(), c.usufruit, 0.01) << c.nom;
  }
}

TEST_F(UsufruitSCITest, ADepartmentsRaisedRateCountsFromApril2025) {
  // PARAM.DTA is found in ..\FIC01 of the program folder.
  testing::ScratchFolder programme;
  programme.Write("prog/sys.qor", "");
  programme.Write("FIC01/PARAM.DTA", "");
  SetInstallFolder(programme / "prog");
  TParamDTA param;
  struct Cas {
    const char* reglage;
    const char* date;
    double attendu;
  };
  // Both ends of the period are tested on the day itself: 1 April 2025 is in, 1 April 2028 is out.
  // A setting above the cap falls back to the standard rate and is not cut down to 5 %.
  const Cas cas[] = {
      {"", "20250401", 0.0580665},
      {"5", "20250331", 0.0580665},
      {"5", "20250401", 0.0631850},  // 5 % + 1.20 % + 2.37 % of 5 %
      {"5", "20280331", 0.0631850},
      {"5", "20280401", 0.0580665},  // the raise ends
      {"5.5", "20260101", 0.0580665},  // above the legal cap: refused
  };
  for (const Cas& c : cas) {
    // The setting is rewritten for each case, so the rate has to be read from the file at every
    // call. A failed write stops the test, as the case would otherwise run on the previous
    // setting.
    ASSERT_TRUE(param.EcritParametre("TAUXDEPARTEMENTDMTO", c.reglage));
    EXPECT_NEAR(TauxDroitsMutationImmeuble(c.date), c.attendu, 1e-9) << c.reglage << c.date;
  }
  // The install folder is global and must not go on pointing at the scratch folder once this test
  // ends.
  SetInstallFolder("");
}

}  // namespace
}  // namespace velmora
