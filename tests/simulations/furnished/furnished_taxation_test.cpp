#include "simulations/furnished/furnished_taxation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange/outside/ovd_fixture.h"

namespace velmora {
namespace {

class FiscaliteAnnuelleNBIC : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    Foyer("C");
    etude_ = std::make_unique<RSimNLMP>();
    RSimNLMP& e = *etude_;
    e.Dossier.Set(std::string(testing::kClientOvd) + "1");
    e.TypeEtude.Set("B");
    e.Duree.Set(12);
    e.DateAcquisition.Set("20250101");
    e.DateAchevement.Set("20250101");
    e.DureeAmortImmeuble.Set(25);
    e.DureeAmortFrais.Set(1);
    e.ModeFiscalite.Set("1");
    e.TauxMarginal.Set(0.30f);
  }

  RSimNLMP& Etude() { return *etude_; }

  // Pass 0 on the household's activity, the investment added to it as the
  // flows step would, then pass 1.
  std::unique_ptr<CalculNBIC> DeuxPasses(double base, double recettesInvestissement) {
    auto c = std::make_unique<CalculNBIC>(Etude());
    bool recalcul = false;
    CalculeFiscaliteAnnuelleNBIC(*c, Etude(), 0, recalcul);
    c->BaseReduction = base;
    for (int y = 1; y <= c->Duree + 1; ++y) {
      c->Activite[y].Recettes += recettesInvestissement;
      c->Investissement[y].Loyers = recettesInvestissement;
    }
    CalculeFiscaliteAnnuelleNBIC(*c, Etude(), 1, recalcul);
    return c;
  }

 private:
  std::unique_ptr<RSimNLMP> etude_;
};

TEST_F(FiscaliteAnnuelleNBIC, CensiBouvardRateFollowsTheAcquisitionYear) {
  struct Cas {
    int annee;
    double taux;
  };
  for (const Cas& c : {Cas{2008, 0}, Cas{2009, 0.25}, Cas{2010, 0.25}, Cas{2011, 0.18},
                       Cas{2012, 0.11}, Cas{2022, 0.11}, Cas{2023, 0}})
    EXPECT_DOUBLE_EQ(TauxReductionCensiBouvard(c.annee), c.taux) << c.annee;
}

TEST_F(FiscaliteAnnuelleNBIC, CensiBouvardIsSpreadOverNineYearsFromCompletion) {
  struct Cas {
    const char* acquisition;
    const char* achevement;
    int premiere;  // first study year with the reduction
    double annuelle;
  };
  for (const Cas& k : {Cas{"20110101", "20120101", 2, 4000}, Cas{"20220101", "20220601", 1, 2444.44},
                       Cas{"20230101", "20230101", 1, 0}}) {
    Etude().DateAcquisition.Set(k.acquisition);
    Etude().DateAchevement.Set(k.achevement);
    Etude().ReductionLMNP.Set("O");
    const auto c = DeuxPasses(200000, 0);
    for (int y = 1; y <= 13; ++y) {
      const bool dedans = y >= k.premiere && y < k.premiere + 9;
      EXPECT_NEAR(c->ImpotsAnnuels[y][5], dedans ? -k.annuelle : 0, 0.005) << k.acquisition << " " << y;
      EXPECT_DOUBLE_EQ(c->ImpotsAnnuels[y][6], c->ImpotsAnnuels[y][5]) << y;
    }
  }
}

TEST_F(FiscaliteAnnuelleNBIC, MarginalRateTaxesTheAdditionalResultWithTheLevies) {
  Etude().TypeEtude.Set("A");
  const auto c = DeuxPasses(0, 10000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][11], 10000);
  EXPECT_DOUBLE_EQ(c->ImpotsAnnuels[1][2], 0);
  EXPECT_DOUBLE_EQ(c->ImpotsAnnuels[1][4], 10000);
  EXPECT_NEAR(c->ImpotsAnnuels[1][7], 3000, 0.01);
  // The levies on 2025's income: 10.6 % + 0.5 % + 7.5 %.
  EXPECT_NEAR(c->ImpotsAnnuels[1][8], 1860, 0.01);
  EXPECT_NEAR(c->ImpotsAnnuels[1][9], 4860, 0.01);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][5], 10000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][8], 10000);
}

TEST_F(FiscaliteAnnuelleNBIC, IncomesOf2018TaxedAtSourceBearNoAdditionalTax) {
  Etude().TypeEtude.Set("A");
  Etude().DateAcquisition.Set("20180101");
  Etude().DateAchevement.Set("20180101");
  Etude().ContemporaniteIR = 1;
  const auto c = DeuxPasses(0, 10000);
  EXPECT_EQ(c->ImpotsAnnuels[1][7], 0);
  EXPECT_EQ(c->ImpotsAnnuels[1][8], 0);
  EXPECT_EQ(c->ImpotsAnnuels[1][9], c->ImpotsAnnuels[1][6]);
  EXPECT_NEAR(c->ImpotsAnnuels[2][7], 3000, 0.01);  // 2019 again
}

TEST_F(FiscaliteAnnuelleNBIC, ReductionUsedNeverExceedsTheTax) {
  // A single person's 30 000 of 2023 incomes: 30 % x 30 000 - 6 713.77 =
  // 2 286.23 of tax, below the 5 % completion reduction of 120 000.
  RSimNLMP& e = Etude();
  e.ModeFiscalite.Set("2");
  e.DateAcquisition.Set("20230101");
  e.DateAchevement.Set("20230101");
  e.ReductionAchevement.Set("O");
  e.PrixRevient.Set(120000);
  for (int y = 0; y < 14; ++y) {
    e.RevenuNetImposable[y].Set(30000);
    e.NombreParts[y].Set(1);
  }
  auto c = std::make_unique<CalculNBIC>(e);
  c->PlafondPrixRevientAchevement = 300000;
  bool recalcul = true;
  CalculeFiscaliteAnnuelleNBIC(*c, e, 0, recalcul);
  EXPECT_FALSE(recalcul);
  CalculeFiscaliteAnnuelleNBIC(*c, e, 1, recalcul);
  EXPECT_EQ(c->ImpotsAnnuels[1][1], 30000);
  EXPECT_NEAR(c->ImpotsAnnuels[1][5], -6000, 0.01);
  EXPECT_NEAR(c->ImpotsAnnuels[1][6], -2286.23, 0.01);
  EXPECT_NEAR(c->ImpotsAnnuels[1][7], 0, 0.01);
  EXPECT_NEAR(c->ImpotsAnnuels[1][9], -2286.23, 0.01);
  EXPECT_EQ(c->ImpotsAnnuels[2][5], 0);  // only in the completion year
}

TEST_F(FiscaliteAnnuelleNBIC, EachPassFillsItsOwnColumnsFromWhatTheRecordCarries) {
  RSimNLMP& e = Etude();
  e.TypeEtude.Set("A");
  e.AmortissementDiffere.Set(1000);
  auto c = std::make_unique<CalculNBIC>(e);
  // The household already lets: receipts 20 000, charges 5 000,
  // depreciation 18 000.
  c->Activite[1] = {20000, 5000, 0, 18000};
  bool recalcul = false;
  CalculeFiscaliteAnnuelleNBIC(*c, e, 0, recalcul);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][1], -3000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][2], 1000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][3], 0);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][4], 3000);
  EXPECT_DOUBLE_EQ(c->SeriesFiscales[1][1], 1000);
  EXPECT_DOUBLE_EQ(c->SeriesFiscales[1][2], 3000);
  // The investment adds a loss: pass 1 starts again from the carried 1 000.
  c->Activite[1].ChargesDeductibles += 17000;
  c->Investissement[1].Charges = 17000;
  CalculeFiscaliteAnnuelleNBIC(*c, e, 1, recalcul);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][1], -3000);  // pass 0's columns kept
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][5], -17000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][9], -20000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][10], 1000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][11], -2000);
  EXPECT_DOUBLE_EQ(c->FluxFonciers[1][12], 18000);
  EXPECT_DOUBLE_EQ(c->SeriesFiscales[1][6], 18000);
  EXPECT_DOUBLE_EQ(c->ImpotsAnnuels[1][4], -2000);
}

}  // namespace
}  // namespace velmora
