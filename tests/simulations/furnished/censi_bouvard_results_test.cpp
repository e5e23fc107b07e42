#include "simulations/furnished/censi_bouvard_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

// 200 000 invested (building, land, furniture, costs), 20 000 of VAT
// refunded two years after the purchase.
RSimNLMP EtudeFinancee() {
  RSimNLMP e{};
  e.Duree.Set(9);
  e.DateAcquisition.Set("20240301");
  e.ValeurImmeuble.Set(150000);
  e.ValeurTerrain.Set(30000);
  e.ValeurMobilier.Set(10000);
  e.FraisAcquisition.Set(10000);
  e.MontantTVA.Set(20000);
  e.DateTVA.Set("20260615");
  return e;
}

TEST(ApportsPersonnelsNLMP, SmallGapsBetweenInvestmentAndLoansAreIgnored) {
  // The loans cover the investment and its VAT but for the gap.
  struct Cas {
    double ecart;
    double apport;
  };
  for (const Cas& k : {Cas{99.5, 0}, Cas{100, 0}, Cas{100.5, 100.5}, Cas{-99.5, 0}, Cas{-100, 0},
                       Cas{-100.5, -100.5}}) {
    const RSimNLMP e = EtudeFinancee();
    REmpruntSim emprunts[kEmpruntsNBIC] = {};
    emprunts[0].Montant.Set(static_cast<float>(220000 - k.ecart));
    const std::vector<double> o = ApportsPersonnelsNLMP(e, emprunts);
    EXPECT_NEAR(o[1], k.apport, 1e-6) << k.ecart;
    EXPECT_NEAR(o[3], -20000, 1e-6) << k.ecart;  // the VAT comes back in its year
  }
}

TEST(ApportsPersonnelsNLMP, PaymentScheduleLessTheYearsReleases) {
  RSimNLMP e = EtudeFinancee();
  e.EcheancierVersement.Set("O");
  e.Versements[0].Set(50000);
  e.Versements[1].Set(170000);
  REmpruntSim emprunts[kEmpruntsNBIC] = {};
  emprunts[0].Montant.Set(200000);
  emprunts[0].DatesDeblocage[0].Set("20240301");
  emprunts[0].TauxDeblocage[0].Set(20);
  emprunts[0].DatesDeblocage[1].Set("20250301");
  emprunts[0].TauxDeblocage[1].Set(80);
  const std::vector<double> o = ApportsPersonnelsNLMP(e, emprunts);
  EXPECT_NEAR(o[1], 10000, 1e-6);
  EXPECT_NEAR(o[2], 10000, 1e-6);
  EXPECT_NEAR(o[3], -20000, 1e-6);
}

class RendementNLMP : public ::testing::Test {
 protected:
  void SetUp() override { AlloueZonesGlobales(); }
  void TearDown() override { LibereZonesGlobales(); }
};

TEST_F(RendementNLMP, TheRowAfterTheLastTaxYearOnlyReceivesThatYearsTax) {
  // 9 years: 10 tax years let; the record stores rents and charges for 12.
  RSimNLMP e = EtudeFinancee();
  for (int y = 0; y < 12; ++y) {
    e.Revenus[y].Set(9000);
    e.Charges[y].Set(1000);
    e.ChargesNonDeductibles[y].Set(200);
  }
  CalculNLMP calcul(e);
  calcul.ImpotsAnnuels[10][14] = -400;  // the 10th year's extra tax
  CalculeRendementNLMP(calcul, e, EmpruntsCalculNBIC{});
  struct Cas {
    int ligne;
    double loyers, charges, nonDeductibles, impot;
  };
  for (const Cas& k : {Cas{10, 9000, -1000, -200, 0}, Cas{11, 0, 0, 0, -400}}) {
    const auto& t = calcul.Tresorerie[static_cast<size_t>(k.ligne)];
    EXPECT_DOUBLE_EQ(t[1], k.loyers) << k.ligne;
    EXPECT_DOUBLE_EQ(t[2], k.charges) << k.ligne;
    EXPECT_DOUBLE_EQ(t[3], k.nonDeductibles) << k.ligne;
    EXPECT_DOUBLE_EQ(t[6], k.impot) << k.ligne;
  }
  const BilanOperation b = DresseBilanNLMP(calcul, e, EmpruntsCalculNBIC{});
  std::vector<std::string> lignes;
  for (const LigneBilan& l : b.Recettes) lignes.push_back(l.Libelle + " " + std::to_string(std::lround(l.Montant)));
  for (const LigneBilan& l : b.Depenses) lignes.push_back(l.Libelle + " " + std::to_string(std::lround(l.Montant)));
  EXPECT_EQ(lignes, (std::vector<std::string>{"Revenus perçus 90000", "Supplément d'impôt 400",
                                              "Charges déductibles payées 10000",
                                              "Charges non déductibles payées 2000", "Apports financiers 200000"}));
}

TEST_F(RendementNLMP, TheRateGrowsTheFlowsToTheValueAtTermOfTheBalance) {
  // 100 000 put in at the start of a one-year study, nothing else; 110 000
  // growing 10 % a year is worth 121 000 at term: 10 % over the two years.
  RSimNLMP e{};
  e.Duree.Set(1);
  e.DateAcquisition.Set("20250101");
  e.ValeurImmeuble.Set(100000);
  e.ValeurFinale.Set(110000);
  e.EvolutionBien.Set(10);
  CalculNLMP calcul(e);
  CalculeRendementNLMP(calcul, e, EmpruntsCalculNBIC{});
  EXPECT_NEAR(e.TauxRendementInterne.Get(), 0.10, 0.001);
  EXPECT_NEAR(DresseBilanNLMP(calcul, e, EmpruntsCalculNBIC{}).ValeurTerme, 121000, 1e-6);
}

}  // namespace
}  // namespace velmora
