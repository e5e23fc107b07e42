/*
 * Checks the household's yearly tax as it would be without the investment studied. ModeFiscalite
 * selects the path: "1" clears the yearly figures, "2" taxes the incomes typed for each year, and
 * "3" rebuilds the existing furnished rentals from the property, income and loan records and
 * declares them to the tax engine. Results go partly into the study's yearly series and partly
 * into the CalculNBIC returned by Calcule. Some tests replace the engine with a fake, to see which
 * boxes are filled in and to choose what it answers.
 */
#include "simulations/furnished/furnished_tax_without.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"

namespace velmora {
namespace {

using testing::kClientOvd;

class ImpotSansInvestissementNBIC : public testing::OvdTest {
 protected:
  // The 2024 data and the household must be in place before a computation. The study runs for 2
  // years from January 2025, which makes 3 computed years, since one is added to the duration; its
  // dossier is the client's number followed by 1, the same as in the records below.
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    Foyer("M");
    etude_ = std::make_unique<RSimNLMP>();
    RSimNLMP& e = *etude_;
    e.Dossier.Set(std::string(kClientOvd) + "1");
    e.TypeEtude.Set("B");
    e.Duree.Set(2);
    e.DateAcquisition.Set("20250101");
    e.DateAchevement.Set("20250101");
    e.AdherentCGA.Set("O");
  }

  RSimNLMP& Etude() { return *etude_; }

  // Tax without the investment, on a fresh computation of the study.
  CalculNBIC Calcule(bool recalcul = true) {
    CalculNBIC calcul(Etude());
    CalculeImpotSansInvestissementNBIC(calcul, Etude(), recalcul);
    return calcul;
  }

  // A furnished property of the household: rubric, letting kind, first
  // year, and its rental figures (the same every year unless said).
  static std::string Bien(const std::string& rubrique, const std::string& ordre,
                          const std::string& location, const std::string& debut) {
    return "record\n  1 = " + std::string(kClientOvd) + "1\n  2 = " + rubrique + "\n  3 = " +
           ordre + "\n  9 = " + debut + "\n  66 = " + location + "\n";
  }
  // Gives 50 yearly values separated by blanks. changee counts from 1, and its default of 0
  // matches no year; where it points to the first year, it wins over premiere.
  static std::string Serie(double premiere, double suivantes, int changee = 0,
                           double valeurChangee = 0) {
    std::string s;
    for (int i = 0; i < 50; ++i)
      s += (i ? " " : "") +
           std::to_string(i + 1 == changee ? valeurChangee : i == 0 ? premiere : suivantes);
    return s;
  }
  // Field 1 joins dossier, rubric and order into one key, so they must be the same as the three
  // separate fields written by Bien for the property to find its figures.
  static std::string Revenus(const std::string& rubrique, const std::string& ordre,
                             const std::string& recettes, const std::string& charges,
                             const std::string& amortissements, double immeuble = 0,
                             int dureeImmeuble = 0) {
    return "record\n  1 = " + std::string(kClientOvd) + "1" + rubrique + ordre +
           "\n  44 = " + std::to_string(immeuble) + "\n  @632 = byte: " +
           std::to_string(dureeImmeuble) + "\n  53 = " + recettes + "\n  54 = " + charges +
           "\n  56 = " + amortissements + "\n";
  }

 private:
  std::unique_ptr<RSimNLMP> etude_;
};

TEST_F(ImpotSansInvestissementNBIC, MarginalRateModeLeavesTheYearlyFiguresAtZero) {
  Etude().ModeFiscalite.Set("1");
  // Every series is filled with 999 beforehand, so a year that is merely skipped shows up as 999
  // instead of 0.
  for (AnneesNBIC* a : {&Etude().NombreParts, &Etude().RevenuNetImposable, &Etude().ImpotBrut,
                        &Etude().Reductions, &Etude().ImpotForfaitaire, &Etude().CreditsImpot,
                        &Etude().PrelevementsSociaux, &Etude().ImpotNet, &Etude().TotalImpots})
    for (ReelSimple& v : *a) v.Set(999);
  Calcule();
  for (int y = 0; y < kAnneesStockeesNBIC; ++y) {
    EXPECT_EQ(Etude().RevenuNetImposable[y].Get(), 0) << y;
    EXPECT_EQ(Etude().NombreParts[y].Get(), 0) << y;
    EXPECT_EQ(Etude().TotalImpots[y].Get(), 0) << y;
  }
}

TEST_F(ImpotSansInvestissementNBIC, TypedYearsAreTaxedByTheEngine) {
  RSimNLMP& e = Etude();
  e.ModeFiscalite.Set("2");
  // A duration of 1 gives two computed years, indexes 0 and 1; index 2 is there to prove that the
  // loop stops in time.
  e.Duree.Set(1);
  e.DateAcquisition.Set("20230101");
  for (int y = 0; y < 2; ++y) {
    e.RevenuNetImposable[y].Set(60000);
    e.NombreParts[y].Set(2);
    e.Reductions[y].Set(500);
    e.PrelevementsSociaux[y].Set(800);
    // A wrong value on purpose: gross tax is a result here, and the engine has to overwrite it.
    e.ImpotBrut[y].Set(1);
  }
  e.RevenuNetImposable[2].Set(70000);  // past DUREE + 1: neither read nor written
  Calcule();
  // 2023 incomes, 2024 scale: 2 x (30 % x 30 000 - 6 713.77).
  EXPECT_NEAR(e.ImpotBrut[0].Get(), 4572.46, 0.01);
  EXPECT_NEAR(e.ImpotNet[0].Get(), 4572.46 - 500, 0.01);
  EXPECT_NEAR(e.PrelevementsSociaux[0].Get(), 800, 0.01);
  EXPECT_NEAR(e.TotalImpots[0].Get(), 4572.46 - 500 + 800, 0.01);
  EXPECT_EQ(e.NombreParts[0].Get(), 2);
  EXPECT_NEAR(e.ImpotBrut[1].Get(), 4572.46, 0.01);  // the last scale stands in for 2025's
  EXPECT_EQ(e.ImpotBrut[2].Get(), 0);
  EXPECT_EQ(e.RevenuNetImposable[2].Get(), 70000);
}

// The loss declared is 3 000 and not 7 000, because depreciation may not create or deepen a loss.
// It goes to the box for professionals who are not members, and the neighbouring boxes have to
// stay at zero.
TEST_F(ImpotSansInvestissementNBIC, ReturnModeDeclaresANonMembersProfessionalLoss) {
  auto etat = InstalleFaux();
  // The fake answers 80 000 in this output, which is how the loop below recognises that the
  // taxable income of all three years came from the engine.
  etat->sorties = {{1290, 80000}};
  RSimNLMP& e = Etude();
  e.TypeEtude.Set("A");
  e.AdherentCGA.Set("N");
  e.ModeFiscalite.Set("3");
  testing::ChargeFixtureOuEchoue("IMMORAPP", Bien("02101", "001", "1", "20250101"));
  // Receipts 10 000, charges 13 000: a loss of 3 000 before 4 000 of
  // depreciation, every year.
  testing::ChargeFixtureOuEchoue(
      "RFONCIER", Revenus("02101", "001", Serie(10000, 10000), Serie(13000, 13000),
                          Serie(4000, 4000)));
  const CalculNBIC calcul = Calcule();
  EXPECT_EQ(etat->entrees[DR_5KL], 3000);
  for (int16_t box : {DR_5KC, DR_5KF, DR_5KI, DR_5LC, DR_5LF, DR_5LI, DR_5LL})
    EXPECT_EQ(etat->entrees[box], 0) << box;
  for (int y = 1; y <= 3; ++y) {
    // CasesBIC counts years from 1 and the study's series from 0, hence the y - 1 further down.
    EXPECT_EQ(calcul.CasesBIC[y].DeficitProNonAdherent, 3000) << y;
    EXPECT_EQ(calcul.CasesBIC[y].BeneficeProNonAdherent, 0) << y;
    EXPECT_EQ(calcul.CasesBIC[y].DeficitProAdherent, 0) << y;
    EXPECT_EQ(e.RevenuNetImposable[y - 1].Get(), 80000) << y;
  }
  // The existing rental was rebuilt into the study and its activity.
  EXPECT_EQ(e.RecettesBIC[0].Get(), 10000);
  // The 4 000 of depreciation is left out of the declared loss but is still recorded in the year's
  // activity.
  EXPECT_EQ(calcul.Activite[1].Amortissement, 4000);
}

// "X" is neither O nor N, so the profit of 20 000 - 1 000 = 19 000 belongs to no box and none is
// filled in. The receipts are rebuilt in the study all the same: a missing answer stops the
// declaration, not the reading of the rentals.
TEST_F(ImpotSansInvestissementNBIC, ReturnModeDeclaresNothingWithoutMembershipAnswer) {
  auto etat = InstalleFaux();
  RSimNLMP& e = Etude();
  e.AdherentCGA.Set("X");
  e.ModeFiscalite.Set("3");
  testing::ChargeFixtureOuEchoue("IMMORAPP", Bien("02101", "001", "2", "20250101"));
  testing::ChargeFixtureOuEchoue(
      "RFONCIER", Revenus("02101", "001", Serie(20000, 20000), Serie(1000, 1000),
                          Serie(0, 0)));
  const CalculNBIC calcul = Calcule();
  for (int16_t box : {DR_5NA, DR_5NY, DR_5NK, DR_5NZ}) EXPECT_EQ(etat->entrees[box], 0) << box;
  EXPECT_EQ(calcul.CasesBIC[1].BeneficeNonProAdherent, 0);
  EXPECT_EQ(calcul.CasesBIC[1].BeneficeNonProNonAdherent, 0);
  EXPECT_EQ(e.RecettesBIC[0].Get(), 20000);
}

TEST_F(ImpotSansInvestissementNBIC, ReturnModeKeepsTheStoredFiguresUntilAskedToRecompute) {
  auto etat = InstalleFaux();
  Etude().ModeFiscalite.Set("3");
  Etude().ImpotNet[0].Set(1234);
  Calcule(false);
  EXPECT_EQ(Etude().ImpotNet[0].Get(), 1234);
  // No flag recorded by the fake means that the engine was not run at all, not merely that its
  // result was dropped.
  EXPECT_TRUE(etat->drapeaux.empty());
}

TEST_F(ImpotSansInvestissementNBIC, ExistingRentalsOfTheStudysKindAddUpWithTheirHistory) {
  RSimNLMP& e = Etude();
  e.ModeFiscalite.Set("3");
  // Let since 2015: 5 000 of receipts and 1 000 of charges a year (9 000 in
  // 2023), the building of 100 000 depreciated over 20 years before the
  // study, 6 000 typed year by year for the study; let since 2025: 3 000 and 500,
  // with an in-fine loan of 100 000 at 3 % and 0.3 % of insurance.
  // Neither a professional letting nor an unfurnished property counts.
  testing::ChargeFixtureOuEchoue(
      "IMMORAPP", Bien("02101", "001", "2", "20150101") + Bien("02101", "002", "2", "20250301") +
                      Bien("02101", "003", "1", "20250101") + Bien("02001", "004", "2", "20250101"));
  // A figure this large makes a wrongly included property obvious: receipts would jump from 8 000
  // to 107 999.
  const std::string autre =
      Revenus("02101", "003", Serie(99999, 99999), Serie(0, 0), Serie(0, 0));
  // The income series start in the year the property was first let, so for 2015 the ninth value is
  // 2023. The typed depreciation of 6 000 serves for the study's years, while earlier ones use 100
  // 000 / 20 = 5 000.
  testing::ChargeFixtureOuEchoue(
      "RFONCIER",
      Revenus("02101", "001", Serie(5000, 5000), Serie(1000, 1000, 9, 9000),
              Serie(6000, 6000), 100000, 20) +
          Revenus("02101", "002", Serie(3000, 3000), Serie(500, 500), Serie(0, 0)) + autre +
          Revenus("02001", "004", Serie(99999, 99999), Serie(0, 0), Serie(0, 0)));
  // Field 19 repeats the dossier, rubric and order of property 002, and so ties the loan to that
  // property alone.
  testing::ChargeFixtureOuEchoue(
      "EMPRUNTS", "record\n  1 = " + std::string(kClientOvd) +
                      "1\n  2 = 54002\n  3 = 001\n  9 = 20250101\n  13 = 100000\n  15 = 3\n"
                      "  16 = 20\n  17 = 32001\n  19 = " +
                      kClientOvd + "102101002\n  43 = 0.3\n");
  CalculeLocationsMeubleesDossier(e);
  // 2015 to 2022: 1 000 of depreciation deferred a year; 2023: a loss of
  // 4 000 and 5 000 deferred; 2024: 1 000 deferred, the loss ages a year.
  EXPECT_NEAR(e.AmortissementDiffere.Get(), 14000, 0.01);
  // Losses are filed by age. Index 0 is the latest year, 2024, which made none; the 4 000 of 2023
  // has moved on to index 1.
  EXPECT_NEAR(e.DeficitsExploitation[0].Get(), 0, 0.01);
  EXPECT_NEAR(e.DeficitsExploitation[1].Get(), 4000, 0.01);
  // 2025, its first year, pays 11 months of the loan (275 a month); 2026 twelve.
  struct Annee {
    double recettes, charges, interets, amortissement;
  };
  // Receipts are 5 000 + 3 000 and charges 1 000 + 500. A month of the loan costs 250 of interest
  // and 25 of insurance, so eleven make 3 025 and twelve 3 300.
  const Annee annees[] = {{8000, 1500, 3025, 6000}, {8000, 1500, 3300, 6000}, {8000, 1500, 0, 6000}};
  for (int t = 1; t <= 3; ++t) {
    EXPECT_NEAR(e.RecettesBIC[t - 1].Get(), annees[t - 1].recettes, 0.01) << t;
    EXPECT_NEAR(e.ChargesDeductiblesBIC[t - 1].Get(), annees[t - 1].charges, 0.01) << t;
    EXPECT_NEAR(e.InteretsEmpruntBIC[t - 1].Get(), annees[t - 1].interets, 0.01) << t;
    EXPECT_NEAR(e.AmortissementBIC[t - 1].Get(), annees[t - 1].amortissement, 0.01) << t;
  }
  // The stored series run for 50 years, but only the duration plus one, here three, is filled in.
  EXPECT_EQ(e.RecettesBIC[3].Get(), 0);
}

// A property of the right kind is present, so the rebuild would have something to work on; in mode
// "2" the call must still leave the typed receipts and deferred depreciation as they are.
TEST_F(ImpotSansInvestissementNBIC, OtherModesLeaveTheExistingActivityAsEntered) {
  RSimNLMP& e = Etude();
  e.ModeFiscalite.Set("2");
  e.RecettesBIC[0].Set(4321);
  e.AmortissementDiffere.Set(77);
  testing::ChargeFixtureOuEchoue("IMMORAPP", Bien("02101", "001", "2", "20250101"));
  CalculeLocationsMeubleesDossier(e);
  EXPECT_EQ(e.RecettesBIC[0].Get(), 4321);
  EXPECT_EQ(e.AmortissementDiffere.Get(), 77);
}

}  // namespace
}  // namespace velmora
