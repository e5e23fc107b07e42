// Tax method "3": the household's first year from its return, each later year
// as the first with its own rental result.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <memory>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/startup_defaults.h"
#include "simulations/realestate/household_tax_table.h"

namespace velmora {
namespace {

class TableauFiscalDeclaration : public testing::OvdTest {
 protected:
  // The call layer's fixture leaves these as the exchange tests want them;
  // the other simulations of this program expect the start-up values back.
  void SetUp() override {
    residence_ = CodeResidence;
    option_ = OptionFiscaleDossier;
    remplissage_ = RemplitDeclaration2042Installe;
    OvdTest::SetUp();
    Charge2024();
    // The deficit ceiling of the campaigns that tax 2024 incomes and later.
    testing::ChargeFixtureOuEchoue(
        "PARAMIR", testing::Paramir2024Deductions() +
                       testing::ParamirFixture("2025", {{66, 873}, {67, 61}, {69, 10700}, {70, 15300}}));
    Foyer("C");
  }
  void TearDown() override {
    OvdTest::TearDown();
    CodeResidence = residence_;
    OptionFiscaleDossier = option_;
    RemplitDeclaration2042Installe = remplissage_;
  }

 private:
  std::string residence_;
  int option_ = 0;
  std::function<void(const std::string&, const std::string&)> remplissage_;
};

TEST_F(TableauFiscalDeclaration, LaterYearsMoveWithTheirRentalIncome) {
  auto etat = InstalleFaux();
  // The return: taxable income 80 000, reductions 300, flat-rate tax 640,
  // credits 200.
  etat->sorties = {{1290, 80000}, {1381, 300}, {1380, 640}, {310, 200}, {1788, 8000}};
  auto e = std::make_unique<RSimAcquisImmoNv>();
  std::memset(e.get(), 0, sizeof *e);
  e->Dossier.Set(std::string(testing::kClientOvd) + "1");
  e->DATEACQ.Set("20240101");
  e->DUREE.Set(3);
  e->TYPEFISCA.Set("3");
  struct Annee {
    float loyers, charges;
    double rni;
  };
  // Year 1's rental income (10 000) is in the return already; year 3's
  // deficit of 2 000 goes against global income; year 4 has none.
  const Annee annees[] = {{10000, 0, 80000}, {14000, 0, 84000}, {1000, 3000, 68000}, {0, 0, 70000}};
  for (int i = 1; i <= 4; ++i) {
    FixeAnnee(e->REVFONCPU, i, annees[i - 1].loyers);
    FixeAnnee(e->FRAFONCPU, i, annees[i - 1].charges);
    FixeAnnee(e->IMPSIMPLE, i, 999);  // cleared: the method fills no result
  }
  RemplitTableauFiscalFoyer(*e);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(ValeurAnnee(e->RNI, i), annees[i - 1].rni, 0.5) << i;
    EXPECT_EQ(ValeurAnnee(e->REDUCTION, i), 300) << i;
    EXPECT_EQ(ValeurAnnee(e->IMPFORF, i), 640) << i;
    EXPECT_EQ(ValeurAnnee(e->AVOIRFISC, i), 200) << i;
    EXPECT_EQ(ValeurAnnee(e->PARTS, i), 1) << i;
    EXPECT_EQ(ValeurAnnee(e->IMPSIMPLE, i), 0) << i;
  }
  EXPECT_EQ(ValeurAnnee(e->RNI, 5), 0);  // past DUREE + 1
}

TEST_F(TableauFiscalDeclaration, TheG52ModuleTaxesEachYearThroughTheReturn) {
  auto etat = InstalleFaux();
  etat->sorties = {{1290, 80000}, {746, 9000}, {1381, 300}, {1380, 640}, {310, 200},
                   {976, 250},   {1786, 3000}, {297, 1720}, {1788, 8000}};
  auto e = std::make_unique<RSimAcquisImmoNv>();
  std::memset(e.get(), 0, sizeof *e);
  e->Dossier.Set(std::string(testing::kClientOvd) + "1");
  e->DATEACQ.Set("20240101");
  e->DUREE.Set(1);
  e->TYPEFISCA.Set("3");
  FixeAnnee(e->REVFONCPU, 1, 10000);
  FixeAnnee(e->REVFONCPU, 2, 2000);
  FixeAnnee(e->FRAFONCPU, 2, 5000);
  FixeAnnee(e->RNI, 1, 12345);

  // Without a recomputation asked for, the columns stay as they are.
  TablesAnnuellesEtudeNv tables(1);
  RemplitTableauFiscalFoyerNv(*e, tables, false);
  EXPECT_EQ(ValeurAnnee(e->RNI, 1), 12345);
  EXPECT_TRUE(CommandeWD.empty());

  RemplitTableauFiscalFoyerNv(*e, tables, true);
  // Year 2's split went into the boxes: a deficit of 3 000 against global income.
  EXPECT_EQ(etat->entrees[DR_4BA], 0);
  EXPECT_EQ(etat->entrees[DR_4BC], 3000);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(ValeurAnnee(e->RNI, i), 80000) << i;
    EXPECT_EQ(ValeurAnnee(e->IMPSIMPLE, i), 9000) << i;
    EXPECT_FLOAT_EQ(ValeurAnnee(e->PARTS, i), 2.5f) << i;
    EXPECT_NEAR(ValeurAnnee(e->PRELSOC, i), 1720, 0.01) << i;
    EXPECT_EQ(ValeurAnnee(e->IMPOTNET, i), 8000) << i;
    EXPECT_NEAR(ValeurAnnee(e->TOTALIMP, i), 9720, 0.01) << i;
    const RAnneeImpotNv& l = tables.TabAnnuelleImpot[i];
    EXPECT_FLOAT_EQ(static_cast<float>(l.TauxMarginalSans), 30) << i;
    EXPECT_NEAR(l.ImpotTotalSans, 9720, 0.01) << i;
    EXPECT_EQ(l.RevenuImposableSans, 80000) << i;
  }
}

}  // namespace
}  // namespace velmora
