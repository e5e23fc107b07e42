#include "calc/social/social_ceiling.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/dossier_fixture.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/tax_data_year.h"

namespace velmora {
namespace {

class SocialCeiling : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AlloueZonesGlobales();
    ReinitialisePlafondSecu();
  }
  void TearDown() override {
    LibereZonesGlobales();
    DossierTest::TearDown();
  }

  static void AjouteParametres(const std::string& annee, float base) {
    HRaz("PARAMIR");
    EcritTexteItemHF("PARAMIR", 1, annee);
    for (int i = 0; i < 255; ++i) EcritReelItemHF("PARAMIR", 2, base + static_cast<float>(i), i);
    HAjoute("PARAMIR");
  }

  static void AjoutePlafond(const std::string& annee, float annuel, float s1, float s2) {
    HRaz("PLAFSECU");
    EcritTexteItemHF("PLAFSECU", 1, annee);
    EcritReelItemHF("PLAFSECU", 2, annuel);
    EcritReelItemHF("PLAFSECU", 3, s1);
    EcritReelItemHF("PLAFSECU", 4, s2);
    HAjoute("PLAFSECU");
  }
};

TEST_F(SocialCeiling, IncomeTaxParametersOfTheYearOrOfTheLastRecord) {
  AjouteParametres("2022", 100);
  AjouteParametres("2024", 500);
  ChargeParametresIR("2022");
  EXPECT_EQ(RParamIR->Annee.Get(), "2022");
  EXPECT_EQ(RParamIR->Valeur(1), 100.0);
  EXPECT_EQ(RParamIR->Valeur(108), 207.0);

  // No record of the installation's tax-data year: the last one, under the
  // year asked for.
  ChargeParametresIR("");
  EXPECT_EQ(RParamIR->Annee.Get(), AnneeDonneesFiscalesTexte());
  EXPECT_EQ(RParamIR->Valeur(1), 500.0);
}

TEST_F(SocialCeiling, AYearAlreadyHeldIsNotReadAgain) {
  AjouteParametres("2023", 10);
  ChargeParametresIR("2023");
  HLitRecherche("PARAMIR", "ANNEE", "2023");
  HSupprime("PARAMIR");
  AjouteParametres("2023", 99);
  ChargeParametresIR("20231231");  // cut to its year
  EXPECT_EQ(RParamIR->Valeur(1), 10.0);
}

TEST_F(SocialCeiling, AnEmptyTableLeavesZerosUnderTheYear) {
  RParamIR->FixeValeur(3, 7.0);
  ChargeParametresIR("2021");
  EXPECT_EQ(RParamIR->Annee.Get(), "2021");
  EXPECT_EQ(RParamIR->Valeur(3), 0.0);
}

TEST_F(SocialCeiling, CeilingOfThePeriodAndItsMultiples) {
  AjoutePlafond("2023", 43992, 21000, 19800);
  AjoutePlafond("2024", 46368, 23000, 23184);
  ChargePlafondSecu("2023", "M2");
  EXPECT_DOUBLE_EQ(PlafondSecuCourant, 3300);
  EXPECT_DOUBLE_EQ(PlafondSecuFois4, 13200);
  EXPECT_DOUBLE_EQ(PlafondSecuFois8, 26400);
  // A missing year takes the last record, never the next later one.
  ChargePlafondSecu("2020", "A");
  EXPECT_DOUBLE_EQ(PlafondSecuCourant, 46368);
  ChargePlafondSecu("2023", "X");  // unknown period: the ceiling stays
  EXPECT_DOUBLE_EQ(PlafondSecuCourant, 46368);
}

// The two look-ups of a year's ceiling: the annual ceiling takes the year,
// else the next later one, else the last; the ceiling with its coefficient
// takes the year, else the last, never a later one.
TEST_F(SocialCeiling, AnnualCeilingOfAYearAndCeilingWithItsCoefficient) {
  const auto ajoute = [](const std::string& annee, float annuel, float coefficient) {
    HRaz("PLAFSECU");
    EcritTexteItemHF("PLAFSECU", 1, annee);
    EcritReelItemHF("PLAFSECU", 2, annuel);
    EcritReelItemHF("PLAFSECU", 5, coefficient);
    HAjoute("PLAFSECU");
  };
  EXPECT_EQ(PlafondSecuAnnee("2023"), 0.0);  // empty table
  EXPECT_EQ(PlafondSecuAnneeOuDernier(2023).annuel, 0.0);
  ajoute("2024", 46368, 1.0f);
  ajoute("2020", 41136, 1.5f);
  ajoute("2022", 41136, 1.25f);
  struct Cas {
    int annee;
    double annuel;       // year, else next later, else last
    double annuelExact;  // year, else last
    double coefficient;
  };
  const Cas cas[] = {
      {2020, 41136, 41136, 1.5},  {2021, 41136, 46368, 1.0}, {2022, 41136, 41136, 1.25},
      {2024, 46368, 46368, 1.0},  {2030, 46368, 46368, 1.0}, {1990, 41136, 46368, 1.0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.annee);
    EXPECT_EQ(PlafondSecuAnnee(std::to_string(c.annee) + "1231"), c.annuel);
    const PlafondSecu p = PlafondSecuAnneeOuDernier(c.annee);
    EXPECT_EQ(p.annuel, c.annuelExact);
    EXPECT_EQ(p.coefficient, c.coefficient);
  }
  // A ceiling changed between two computations is read again.
  HLitRecherche("PLAFSECU", "ANNEE", "2022");
  EcritReelItemHF("PLAFSECU", 2, 43992);
  HModifie("PLAFSECU");
  EXPECT_EQ(PlafondSecuAnnee("2021"), 43992.0);
  EXPECT_EQ(PlafondSecuAnneeOuDernier(2022).annuel, 43992.0);
  ajoute("2021", 41000, 2.0f);
  EXPECT_EQ(PlafondSecuAnneeOuDernier(2021).coefficient, 2.0);
}

}  // namespace
}  // namespace velmora
