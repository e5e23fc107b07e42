#include "simulations/furnished/censi_bouvard_flows.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Bought 1 January 2024, completed 1 July 2025: acquisition costs of 20 000
// spread over 5 years.
RSimNLMP EtudeFrais(const char* lettre) {
  RSimNLMP e{};
  e.TypeEtude.Set(lettre);
  e.Duree.Set(9);
  e.DateAcquisition.Set("20240101");
  e.DateAchevement.Set("20250701");
  e.ValeurTerrain.Set(30000);
  e.ValeurImmeuble.Set(200000);
  e.FraisAcquisition.Set(20000);
  e.DureeAmortImmeuble.Set(25);
  e.DureeAmortMobilier.Set(7);
  e.DureeAmortFrais.Set(5);
  return e;
}

struct CalculFlux {
  RSimNLMP etude;
  REmpruntSim emprunts[kEmpruntsNBIC] = {};
  std::unique_ptr<CalculNLMP> calcul;
  explicit CalculFlux(const RSimNLMP& e) : etude(e) {}
  // No parameter block is loaded: the law's ceiling stands.
  const CalculNLMP& Lance() {
    calcul = std::make_unique<CalculNLMP>(etude);
    const REcheancierMensuel* const ech[kEmpruntsNBIC] = {};
    CalculeFluxAnnuelsNLMP(*calcul, etude, emprunts, ech);
    return *calcul;
  }
  const ActiviteBICNBIC& Annee(int y) const { return calcul->Flux.Activite[static_cast<size_t>(y)]; }
};

TEST(FluxAnnuelsNLMP, AcquisitionCostsAreChargesNeverAmortised) {
  // Professional: the study's first five years; non-professional: the five
  // years from completion (study years 2 to 6).
  struct Cas {
    const char* lettre;
    int premiere, derniere;
  };
  for (const Cas& k : {Cas{"A", 1, 5}, Cas{"B", 2, 6}}) {
    CalculFlux c(EtudeFrais(k.lettre));
    c.Lance();
    for (int y = 1; y <= 10; ++y) {
      const double attendu = y >= k.premiere && y <= k.derniere ? 4000 : 0;
      EXPECT_NEAR(c.Annee(y).ChargesDeductibles, attendu, 1e-6) << k.lettre << y;
    }
    // The building alone is amortised, from completion.
    EXPECT_EQ(c.Annee(1).Amortissement, 0) << k.lettre;
    EXPECT_NEAR(c.Annee(3).Amortissement, 8000, 1e-6) << k.lettre;
    EXPECT_EQ(c.etude.DureeAmortFrais.Get(), 5) << k.lettre;  // left as stored
  }
}

TEST(FluxAnnuelsNLMP, ProfessionalCostsOverOneYearAllGoInTheFirstStudyYear) {
  RSimNLMP e = EtudeFrais("A");
  e.DureeAmortFrais.Set(1);
  CalculFlux c(e);
  c.Lance();
  EXPECT_NEAR(c.Annee(1).ChargesDeductibles, 20000, 1e-6);
  EXPECT_EQ(c.Annee(2).ChargesDeductibles, 0);
}

TEST(FluxAnnuelsNLMP, CensiBouvardBaseCappedAndLeavingNothingToAmortise) {
  // Cost price 250 000 under the 300 000 ceiling is the base; land,
  // building and costs (250 000) are then wholly in it.
  RSimNLMP e = EtudeFrais("B");
  e.ReductionLMNP.Set("O");
  e.PrixRevient.Set(250000);
  CalculFlux c(e);
  c.Lance();
  EXPECT_EQ(c.calcul->Flux.BaseReduction, 250000);
  for (int y = 1; y <= 10; ++y) {
    EXPECT_EQ(c.Annee(y).Amortissement, 0) << y;
    EXPECT_EQ(c.Annee(y).ChargesDeductibles, 0) << y;
  }
  e.PrixRevient.Set(400000);
  CalculFlux plafonne(e);
  plafonne.Lance();
  EXPECT_EQ(plafonne.calcul->Flux.BaseReduction, 300000);
}

TEST(FluxAnnuelsNLMP, EachRunAddsTheInvestmentToEmptyTables) {
  CalculFlux c(EtudeFrais("B"));
  c.Lance();
  const REcheancierMensuel* const ech[kEmpruntsNBIC] = {};
  CalculeFluxAnnuelsNLMP(*c.calcul, c.etude, c.emprunts, ech);
  EXPECT_NEAR(c.Annee(3).ChargesDeductibles, 4000, 1e-6);
}

}  // namespace
}  // namespace velmora
