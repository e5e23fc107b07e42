#include "simulations/furnished/censi_bouvard_results.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmora
