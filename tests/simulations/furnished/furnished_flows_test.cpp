/*
 * Checks the yearly tables behind the tax result of a furnished letting: depreciation, set-up
 * costs, loan interest, receipts and charges. EtudeLyon gives the base study, each test changes a
 * few fields, and the Calcul helper runs CalculeFluxAnnuelsNBIC on its own copy and exposes the
 * rows by year, counted from 1. The computation may also correct depreciation periods in that
 * copy, so some tests read the study again after the run.
 */
#include "simulations/furnished/furnished_flows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmora {
namespace {

// A student flat let furnished (letter "B"): bought and finished on 1 April
// 2025, land 30 000, building 150 000 over 25 years, furniture 10 000 over 7,
// set-up costs 12 000 deducted at once; rents 9 600 and charges 1 800.
RSimNLMP EtudeLyon(int duree = 30) {
  RSimNLMP e{};
  e.TypeEtude.Set("B");
  e.Duree.Set(static_cast<int16_t>(duree));
  e.DateAcquisition.Set("20250401");
  e.DateAchevement.Set("20250401");
  e.ValeurTerrain.Set(30000);
  e.ValeurImmeuble.Set(150000);
  e.ValeurMobilier.Set(10000);
  e.FraisAcquisition.Set(12000);
  e.DureeAmortImmeuble.Set(25);
  e.DureeAmortMobilier.Set(7);
  e.DureeAmortFrais.Set(1);
  for (int y = 0; y < kAnneesStockeesNBIC; ++y) {
    e.Revenus[y].Set(9600);
    e.Charges[y].Set(1800);
  }
  return e;
}

// Keeps together the study, loans, schedule and result of one run. Lance must be called before
// Flux or Activite, which dereference the result. Fields of etude, emprunts and echeancier can be
// changed between runs.
struct Calcul {
  RSimNLMP etude;
  REmpruntSim emprunts[kEmpruntsNBIC] = {};
  std::unique_ptr<REcheancierMensuel> echeancier = std::make_unique<REcheancierMensuel>();
  std::unique_ptr<CalculNBIC> calcul;

  explicit Calcul(const RSimNLMP& e) : etude(e) {}
  const CalculNBIC& Lance(double plafond = 300000) {
    // Each run starts from a fresh result, so a reference returned by an earlier call is no longer
    // valid. The ceiling has to be set before the flows are computed.
    calcul = std::make_unique<CalculNBIC>(etude);
    calcul->PlafondPrixRevient = plafond;
    const REcheancierMensuel* const ech[kEmpruntsNBIC] = {echeancier.get(), nullptr, nullptr};
    CalculeFluxAnnuelsNBIC(*calcul, etude, emprunts, ech);
    return *calcul;
  }
  const FluxInvestissementNBIC& Flux(int y) const { return calcul->Investissement[y]; }
  const ActiviteBICNBIC& Activite(int y) const { return calcul->Activite[y]; }
};

TEST(FluxAnnuelsNBIC, BuildingAndFurnitureStartOnCompletionDay) {
  Calcul c(EtudeLyon());
  c.Lance();
  struct Cas {
    int annee;
    double immeuble;
    double mobilier;
  };
  // The first year is counted in days: from 1 April 275 of 365 days remain, and 6 000 x 275 / 365
  // is 4 520.55. The missing 1 479.45 is taken in year 26, after 24 full years. Furniture follows
  // the same rule over seven years, with its remainder of 352.25 in year 8.
  for (const Cas& k : {Cas{1, 4520.55, 1076.32}, Cas{2, 6000, 1428.57}, Cas{7, 6000, 1428.57},
                       Cas{8, 6000, 352.25}, Cas{9, 6000, 0}, Cas{25, 6000, 0},
                       Cas{26, 1479.45, 0}, Cas{27, 0, 0}}) {
    EXPECT_NEAR(c.Flux(k.annee).AmortImmeuble, k.immeuble, 0.005) << k.annee;
    EXPECT_NEAR(c.Flux(k.annee).AmortMobilier, k.mobilier, 0.005) << k.annee;
  }
  // The set-up costs are a charge of the first year, not depreciated.
  EXPECT_NEAR(c.Activite(1).ChargesDeductibles, 1800 + 12000, 1e-6);
  EXPECT_NEAR(c.Activite(1).Amortissement, 4520.55 + 1076.32, 0.01);
  EXPECT_NEAR(c.Activite(2).ChargesDeductibles, 1800, 1e-6);
  EXPECT_EQ(c.Flux(2).Frais, 0);
  EXPECT_EQ(c.Flux(1).Annee, 2025);
  EXPECT_EQ(c.Flux(31).Annee, 2055);
  EXPECT_NEAR(c.Activite(31).Recettes, 9600, 1e-6);
}

TEST(FluxAnnuelsNBIC, TheCompletionDateMovesTheDepreciation) {
  struct Cas {
    const char* achevement;
    int premiere;       // first year depreciated
    double premierMontant;
    int reliquat;       // the year of the remainder, 0 when none
  };
  for (const Cas& k : {Cas{"20250101", 1, 6000, 0}, Cas{"20270401", 3, 4520.55, 28}}) {
    // Forty years leave room for the remainder in year 28 and the empty year after it.
    RSimNLMP e = EtudeLyon(40);
    e.DateAchevement.Set(k.achevement);
    Calcul c(e);
    c.Lance();
    for (int y = 1; y < k.premiere; ++y) {
      EXPECT_EQ(c.Flux(y).AmortImmeuble, 0) << k.achevement << " " << y;
      EXPECT_EQ(c.Flux(y).Frais, 0) << k.achevement << " " << y;
    }
    EXPECT_NEAR(c.Flux(k.premiere).AmortImmeuble, k.premierMontant, 0.005) << k.achevement;
    EXPECT_NEAR(c.Flux(k.premiere).Frais, 12000, 1e-6) << k.achevement;
    // The remainder comes 25 years after the first depreciated year. A start on 1 January takes a
    // full 6 000 at once and leaves none.
    const int apres = k.premiere + 25;
    EXPECT_NEAR(c.Flux(apres).AmortImmeuble, k.reliquat ? 1479.45 : 0, 0.005) << k.achevement;
    EXPECT_EQ(c.Flux(apres + 1).AmortImmeuble, 0) << k.achevement;
  }
}

TEST(FluxAnnuelsNBIC, SetUpCostsFollowTheBuildingOnlyOnItsOwnPeriod) {
  struct Cas {
    const char* lettre;
    int frais;
    int immeuble;
    int stocke;          // DUREEAMORT3 afterwards
    double chargeAn1;    // set-up costs among the charges of year 1
    double amortAn2;     // set-up costs depreciated in year 2
  };
  // With equal periods the 12 000 is spread, 600 a year over 20. With different ones the stored
  // period is forced to 1 and the whole sum becomes a charge of the first year, whichever of the
  // two letters applies.
  for (const Cas& k : {Cas{"B", 5, 20, 1, 12000, 0}, Cas{"A", 5, 20, 1, 12000, 0},
                       Cas{"A", 20, 20, 20, 0, 600}, Cas{"B", 20, 20, 20, 0, 600}}) {
    RSimNLMP e = EtudeLyon();
    e.TypeEtude.Set(k.lettre);
    e.DateAchevement.Set("20250101");
    e.DureeAmortFrais.Set(static_cast<int16_t>(k.frais));
    e.DureeAmortImmeuble.Set(static_cast<int16_t>(k.immeuble));
    Calcul c(e);
    c.Lance();
    const std::string cas = std::string(k.lettre) + " " + std::to_string(k.frais);
    EXPECT_EQ(c.etude.DureeAmortFrais.Get(), k.stocke) << cas;
    EXPECT_NEAR(c.Activite(1).ChargesDeductibles - 1800, k.chargeAn1, 1e-6) << cas;
    EXPECT_NEAR(c.Flux(2).Frais, k.amortAn2, 1e-6) << cas;
    const double batiment = 150000.0 / k.immeuble, mobilier = 10000.0 / 7;
    EXPECT_NEAR(c.Activite(2).Amortissement, batiment + mobilier + k.amortAn2, 0.01) << cas;
    EXPECT_NEAR(c.Flux(21).Frais, 0, 1e-6) << cas;
  }
}

TEST(FluxAnnuelsNBIC, ZeroPeriodsAreTakenAsOneYearAndSaidOnce) {
  RSimNLMP e = EtudeLyon();
  e.DureeAmortImmeuble.Set(0);
  e.DureeAmortMobilier.Set(0);
  e.DureeAmortFrais.Set(0);
  e.DateAchevement.Set("20250101");
  Calcul c(e);
  const CalculNBIC& r = c.Lance();
  // Three periods are corrected from 0 to 1, yet a single message is kept. Completion on 1 January
  // makes that one year a full one, so everything is depreciated in year 1.
  EXPECT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(c.etude.DureeAmortImmeuble.Get(), 1);
  EXPECT_EQ(c.etude.DureeAmortMobilier.Get(), 1);
  EXPECT_EQ(c.etude.DureeAmortFrais.Get(), 1);
  EXPECT_NEAR(c.Flux(1).AmortImmeuble, 150000, 1e-3);
  EXPECT_NEAR(c.Flux(1).AmortMobilier, 10000, 1e-3);
  EXPECT_EQ(c.Flux(2).AmortImmeuble, 0);
}

TEST(FluxAnnuelsNBIC, InterestIsScaledToTheInvestmentWhenTheFirstLoanIsLarger) {
  struct Cas {
    float emprunt;
    double part;
  };
  // Land 30 000 + building 150 000 + furniture 10 000 + costs 50 000 = 240 000.
  for (const Cas& k : {Cas{300000, 0.8}, Cas{240000, 1}, Cas{0, 1}}) {
    RSimNLMP e = EtudeLyon();
    e.FraisAcquisition.Set(50000);
    Calcul c(e);
    c.emprunts[0].Montant.Set(k.emprunt);
    c.echeancier->Mois[0].Set("202505");
    c.echeancier->Interets[0].Set(1000);
    c.echeancier->Assurance[0].Set(50);
    c.echeancier->Mois[1].Set("202601");
    c.echeancier->Interets[1].Set(900);
    c.Lance();
    EXPECT_NEAR(c.Flux(1).Interets, 1050 * k.part, 1e-6) << k.emprunt;
    EXPECT_NEAR(c.Flux(2).Interets, 900 * k.part, 1e-6) << k.emprunt;
    EXPECT_NEAR(c.Activite(2).InteretsEmprunt, 900 * k.part, 1e-6) << k.emprunt;
  }
}

TEST(FluxAnnuelsNBIC, TheReductionBaseLeavesOnlyTheFurnitureToDepreciate) {
  RSimNLMP e = EtudeLyon();
  e.ReductionLMNP.Set("O");
  e.PrixRevient.Set(250000);
  e.ValeurImmeuble.Set(200000);
  e.FraisAcquisition.Set(20000);
  // Same period as the building, so the costs would be depreciated rather than charged at once.
  e.DureeAmortFrais.Set(25);
  Calcul c(e);
  const CalculNBIC& r = c.Lance(300000);
  EXPECT_EQ(r.BaseReduction, 250000);
  EXPECT_EQ(r.ValeurAmortissable, 0);
  for (int y = 1; y <= 8; ++y) {
    EXPECT_EQ(c.Flux(y).AmortImmeuble, 0) << y;
    EXPECT_EQ(c.Flux(y).Frais, 0) << y;
  }
  EXPECT_NEAR(c.Flux(2).AmortMobilier, 1428.57, 0.005);
  // Above the ceiling the base stops at it and the rest is depreciated.
  c.etude.PrixRevient.Set(400000);
  // The depreciable part is land, building and costs, 250 000, less the base of 200 000; the price
  // of 400 000 does not enter it. The 50 000 left is shared in proportion, 40 000 to the building
  // and 10 000 x 0.4 = 4 000 to the costs, each over 25 years.
  const CalculNBIC& s = c.Lance(200000);
  EXPECT_EQ(s.BaseReduction, 200000);
  EXPECT_EQ(s.ValeurAmortissable, 50000);
  EXPECT_NEAR(c.Flux(2).AmortImmeuble, 50000.0 * 200000 / 250000 / 25, 1e-3);
  EXPECT_NEAR(c.Flux(2).Frais, 50000.0 * 20000 / 250000 / 25, 1e-3);
}

TEST(FluxAnnuelsNBIC, TablesRunPastTheStoredYears) {
  RSimNLMP e = EtudeLyon(50);
  e.RecettesBIC[49].Set(500);
  Calcul c(e);
  const CalculNBIC& r = c.Lance();
  // Fifty years give 52 rows, and the unused index 0 makes the vectors one longer. Year 51 keeps
  // its calendar year but has no receipts, the record having no amounts that far.
  ASSERT_EQ(r.Lignes(), 52);
  ASSERT_EQ(r.Activite.size(), 53u);
  EXPECT_NEAR(c.Activite(50).Recettes, 9600 + 500, 1e-6);
  EXPECT_EQ(c.Activite(51).Recettes, 0);
  EXPECT_EQ(c.Flux(51).Annee, 2075);
  EXPECT_EQ(c.Activite(52).Recettes, 0);
}

}  // namespace
}  // namespace velmora
