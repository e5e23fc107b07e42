#include "simulations/realestate/resale_gain.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/database/current_dossier.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

RSimAcquisImmoNv Etude(int duree, double evolution, const char* regime = "U", double prix = 200000,
                       double frais = 10000, double valeur = 200000) {
  RSimAcquisImmoNv e;
  std::memset(&e, 0, sizeof e);
  e.TYPETUDE.Set(regime);
  e.DUREE.Set(static_cast<int16_t>(duree));
  e.DATEACQ.Set("20240101");
  e.VALACQ.Set(static_cast<float>(prix));
  e.FRAISACQ.Set(static_cast<float>(frais));
  e.VALFIN.Set(static_cast<float>(valeur));
  e.EVOLBIEN.Set(static_cast<float>(evolution));
  return e;
}

TEST(AbattementsDuree, FollowTheHoldingScaleOfBothTaxes) {
  struct Cas {
    int annees;
    double ir, ps;
  };
  const Cas cas[] = {{1, 0, 0},     {5, 0, 0},     {6, 6, 1.65},  {10, 30, 8.25}, {21, 96, 26.4},
                     {22, 100, 28}, {23, 100, 37}, {29, 100, 91}, {30, 100, 100}, {31, 100, 100}};
  for (const Cas& c : cas) {
    EXPECT_NEAR(AbattementDureeIR(c.annees), c.ir, 1e-9) << c.annees;
    EXPECT_NEAR(AbattementDureePS(c.annees), c.ps, 1e-9) << c.annees;
  }
}

// Price 200 000, fees entered 10 000 (5 %: counted at 7.5 %), value at start
// 200 000; levies 17.2 % (every sale below is after 2018).
TEST(CalculeImpotPlusValueRevente, TaxesTheGainAtTermAfterFlatCostsAndAllowances) {
  struct Cas {
    const char* nom;
    RSimAcquisImmoNv etude;
    double valeur, plusValue, assietteIR, impot, prelevements, surtaxe, total;
  };
  const Cas cas[] = {
      {"9 years at 4 %", Etude(9, 4), 284662.36, 39662.36, 27763.65, 5275.09, 6259.12, 0, 11534.21},
      {"3 years: no flat works, no allowance", Etude(3, 6), 238203.20, 23203.20, 23203.20, 4408.61,
       3990.95, 0, 8399.56},
      {"4 years: flat works, no allowance", Etude(4, 6), 252495.39, 7495.39, 7495.39, 1424.12, 1289.21,
       0, 2713.33},
      {"5 years: first allowances", Etude(5, 6), 267645.12, 22645.12, 21286.41, 4044.42, 3830.69, 0,
       7875.11},
      {"21 years: no income tax, levies on 72 %", Etude(21, 6), 679912.72, 434912.72, 0, 0, 53859.59, 0,
       53859.59},
      {"29 years: nothing left to tax", Etude(29, 6), 1083677.58, 838677.58, 0, 0, 0, 0, 0},
      {"surtax in its smoothed band", Etude(9, 8), 399800.93, 154800.93, 108360.65, 20588.52,
       24429.13, 3086.88, 48104.54},
      {"value below the costs", Etude(9, 0), 200000, 0, 0, 0, 0, 0, 0},
      {"fees above the flat rate count as entered", Etude(9, 4, "U", 200000, 18000), 284662.36,
       36662.36, 25663.65, 4876.09, 5785.69, 0, 10661.78},
      {"bare ownership: from the full-ownership value", Etude(9, 4, "B", 120000, 9000), 284662.36,
       57662.36, 40363.65, 7669.09, 9099.70, 0, 16768.79},
  };
  for (const Cas& c : cas) {
    const PlusValueRevente p = DetaillePlusValueRevente(c.etude);
    EXPECT_NEAR(p.PrixCession, c.valeur, 0.01) << c.nom;
    EXPECT_NEAR(p.PlusValue, c.plusValue, 0.01) << c.nom;
    EXPECT_NEAR(p.AssietteIR, c.assietteIR, 0.01) << c.nom;
    EXPECT_NEAR(p.ImpotRevenu, c.impot, 0.01) << c.nom;
    EXPECT_NEAR(p.Prelevements, c.prelevements, 0.01) << c.nom;
    EXPECT_NEAR(p.Surtaxe, c.surtaxe, 0.01) << c.nom;
    EXPECT_NEAR(CalculeImpotPlusValueRevente(c.etude), c.total, 0.01) << c.nom;
  }
}

TEST(CalculeImpotPlusValueRevente, LeviesFollowTheYearOfSale) {
  // Bought in 2008 and sold in 2017: the levies were 15.5 %.
  RSimAcquisImmoNv e = Etude(9, 4);
  e.DATEACQ.Set("20080101");
  EXPECT_NEAR(DetaillePlusValueRevente(e).Prelevements, 36390.22 * 0.155, 0.01);
}

// A married couple or civil partners sell as two sellers, each owing the
// surtax on half the taxable gain: price 200 000, costs 7.5 % + works 15 %,
// 10 years held (30 % allowance), value 200 000 grown 9 years.
//   at 6 %: 337 895.79 - 245 000 = 92 895.79, taxable 65 027.05; one seller
//           2 % x 65 027.05 = 1 300.54; halves of 32 513.53 owe nothing.
//   at 8 %: taxable 108 360.65; one seller 3 % x G - (110 000 - G) / 10 =
//           3 086.88; halves of 54 180.32: 2 % x h - (60 000 - h) / 20 =
//           792.62 each, 1 585.25.
TEST(CalculeImpotPlusValueRevente, EachSpouseOwesTheSurtaxOnHisHalf) {
  struct Cas {
    double evolution;
    uint8_t situation;
    double surtaxe;
  };
  const Cas cas[] = {{6, 0, 1300.54}, {6, 1, 0},       {6, 2, 0},       {6, 3, 1300.54},
                     {8, 0, 3086.88}, {8, 1, 1585.25}, {8, 2, 1585.25}, {8, 3, 3086.88}};
  for (const Cas& c : cas) {
    SituationCouple = c.situation;
    const PlusValueRevente p = DetaillePlusValueRevente(Etude(9, c.evolution));
    EXPECT_NEAR(p.Surtaxe, c.surtaxe, 0.01) << c.evolution << " " << int{c.situation};
  }
  SituationCouple = 0;
}

class EconomieIFITest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    ChargeEchantillon("BARISF");
    ChargeEchantillon("IMPOTS");
    ChargeEchantillon("CLIENT");
    ChargeEchantillon("CLIPART");
  }
};

TEST_F(EconomieIFITest, BareOwnershipTakesItsPriceOutOfTheTaxableRealEstate) {
  RSimAcquisImmoNv e = Etude(15, 0, "B");
  e.Dossier.Set("010000013");
  e.ASSIETTEISF.Set(1623333.33f);
  struct Cas {
    double montant, economie;
  };
  // Without: 4 763.33. With 300 000 less: base 1 323 333, scale 2 663.33
  // less the décote 958.33, 1 705.00.
  const Cas cas[] = {{0, 0}, {300000, 3058.33}, {1623333.33, 4763.33}};
  for (const Cas& c : cas)
    EXPECT_NEAR(CalculeEconomieIFIAnnee(e, "2025", c.montant), c.economie, 0.01) << c.montant;
}

}  // namespace
}  // namespace velmora
