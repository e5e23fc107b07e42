#include "simulations/furnished/furnished_resale.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// The sample's student flat: building 150 000, land 30 000, set-up costs
// 12 000, worth 300 000 at term.
RSimNLMP Etude(int duree, const char* acquisition = "20250401") {
  RSimNLMP e{};
  e.TypeEtude.Set("B");
  e.Duree.Set(static_cast<int16_t>(duree));
  e.DateAcquisition.Set(acquisition);
  e.DateAchevement.Set(acquisition);
  e.ValeurImmeuble.Set(150000);
  e.ValeurTerrain.Set(30000);
  e.ValeurMobilier.Set(10000);
  e.FraisAcquisition.Set(12000);
  e.ValeurFinale.Set(300000);
  e.DureeAmortImmeuble.Set(25);
  e.DureeAmortMobilier.Set(7);
  e.DureeAmortFrais.Set(1);
  return e;
}

TEST(PlusValueNBIC, HoldingAllowancesFollowTheYearsHeld) {
  struct Cas {
    int duree;
    double frais, travaux, abattementIR, abattementPS;
  };
  // Held DUREE + 1 years; costs at least 7.5 % of 180 000; works 15 % from
  // the fifth year.
  for (const Cas& c : {Cas{3, 13500, 0, 0, 0}, Cas{4, 13500, 27000, 0, 0},
                       Cas{5, 13500, 27000, 6, 1.65}, Cas{21, 13500, 27000, 100, 28},
                       Cas{29, 13500, 27000, 100, 100}}) {
    const RSimNLMP e = Etude(c.duree);
    const PlusValueRevente p = DetaillePlusValueNBIC(e, nullptr);
    EXPECT_EQ(p.AnneesDetention, c.duree + 1);
    EXPECT_DOUBLE_EQ(p.PrixAcquisition, 180000) << c.duree;
    EXPECT_DOUBLE_EQ(p.FraisAcquisition, c.frais) << c.duree;
    EXPECT_DOUBLE_EQ(p.Travaux, c.travaux) << c.duree;
    EXPECT_NEAR(p.AbattementIR, c.abattementIR, 1e-9) << c.duree;
    EXPECT_NEAR(p.AbattementPS, c.abattementPS, 1e-9) << c.duree;
    EXPECT_DOUBLE_EQ(p.PlusValue, 300000 - 180000 - c.frais - c.travaux) << c.duree;
  }
  const PlusValueRevente p21 = DetaillePlusValueNBIC(Etude(21), nullptr);
  EXPECT_EQ(p21.ImpotRevenu + p21.Surtaxe, 0);
  EXPECT_NEAR(p21.AssiettePS, 0.72 * p21.PlusValue, 1e-6);
  EXPECT_EQ(CalculeImpotPlusValueNBIC(Etude(29), nullptr), 0);
}

TEST(PlusValueNBIC, AProfessionalLettingOwesNothingHere) {
  RSimNLMP e = Etude(5);
  e.TypeEtude.Set("A");
  EXPECT_EQ(CalculeImpotPlusValueNBIC(e, nullptr), 0);
  e.TypeEtude.Set("B");
  EXPECT_GT(CalculeImpotPlusValueNBIC(e, nullptr), 0);
}

TEST(PlusValueNBIC, DepreciationDeductedLowersThePriceOfASaleFrom2025) {
  struct Cas {
    const char* quoi;
    const char* acquisition;
    int duree;
    const char* censi;
    double prix;
  };
  const Cas cas[] = {
      // 4 520.55 in 2025 and 6 000 in each of the 15 years after.
      {"sold in 2040", "20250401", 15, "N", 180000 - 94520.55},
      {"a student residence", "20250401", 15, "O", 180000},
      {"sold in 2024", "20100401", 14, "N", 180000},
  };
  for (const Cas& c : cas) {
    RSimNLMP e = Etude(c.duree, c.acquisition);
    e.ReductionLMNP.Set(c.censi);
    auto calcul = std::make_unique<CalculNBIC>(e);
    calcul->PlafondPrixRevient = 0;
    const REcheancierMensuel* const aucun[kEmpruntsNBIC] = {nullptr, nullptr, nullptr};
    const REmpruntSim emprunts[kEmpruntsNBIC] = {};
    e.ReductionLMNP.Set("N");  // depreciate the building whole
    CalculeFluxAnnuelsNBIC(*calcul, e, emprunts, aucun);
    e.ReductionLMNP.Set(c.censi);
    EXPECT_NEAR(DetaillePlusValueNBIC(e, calcul.get()).PrixAcquisition, c.prix, 0.01) << c.quoi;
  }
  // What stays deferred at term was never deducted.
  RSimNLMP e = Etude(15);
  auto calcul = std::make_unique<CalculNBIC>(e);
  const REcheancierMensuel* const aucun[kEmpruntsNBIC] = {nullptr, nullptr, nullptr};
  const REmpruntSim emprunts[kEmpruntsNBIC] = {};
  CalculeFluxAnnuelsNBIC(*calcul, e, emprunts, aucun);
  calcul->AmortissementDiffereTerme = 20000;
  EXPECT_NEAR(DetaillePlusValueNBIC(e, calcul.get()).PrixAcquisition, 180000 - 74520.55, 0.01);
}

// The finance law for 2025 was published on 15 February 2025 and takes
// the depreciation back from sales of the next day on. Bought on 15 or 16
// February 2010 and sold 15 years later, on the same day of 2025: the
// building, 150 000 over 25 years, 6 000 a year; 2010 counts the days from
// the purchase to the year's end, 365 - 46 = 319 for the 16th (320 for the
// 15th), 6 000 x 319 / 365 = 5 243.84; then 15 full years, 90 000. A sale
// on the 16th: 180 000 - 95 243.84 = 84 756.16; on the 15th: 180 000.
TEST(PlusValueNBIC, TheTakebackStartsTheDayAfterTheLawsPublication) {
  struct Cas {
    const char* acquisition;
    double prix;
  };
  const Cas cas[] = {{"20100215", 180000}, {"20100216", 84756.16}};
  for (const Cas& c : cas) {
    RSimNLMP e = Etude(15, c.acquisition);
    e.ReductionLMNP.Set("N");
    auto calcul = std::make_unique<CalculNBIC>(e);
    calcul->PlafondPrixRevient = 0;
    const REcheancierMensuel* const aucun[kEmpruntsNBIC] = {nullptr, nullptr, nullptr};
    const REmpruntSim emprunts[kEmpruntsNBIC] = {};
    CalculeFluxAnnuelsNBIC(*calcul, e, emprunts, aucun);
    EXPECT_NEAR(DetaillePlusValueNBIC(e, calcul.get()).PrixAcquisition, c.prix, 0.01)
        << c.acquisition;
  }
}

}  // namespace
}  // namespace velmora
