/*
 * Checks the household's tax columns in a study, first when the mode clears them, then when it
 * computes them from entered figures. The fixture loads one tax scale, one parameter set and a
 * single client, and Etude builds a study with each year prefilled. RemplitTableauFiscalFoyer
 * rewrites that study in place, and the tests read the columns back.
 */
#include "simulations/realestate/household_tax_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "calc/dossier_fixture.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

class TableauFiscalFoyer : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
    ReinitialiseSituationFoyer();
    testing::ChargeFixtureOuEchoue("BARIMPOT", testing::kBarimpot2024);
    testing::ChargeFixtureOuEchoue("PARAMIR", testing::Paramir2024());
    testing::AjouteClient(testing::PersonneDe("010000011", "C"));  // single: one part
  }
  void TearDown() override {
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }
  static std::unique_ptr<RSimAcquisImmoNv> Etude(const char* mode, int duree) {
    auto e = std::make_unique<RSimAcquisImmoNv>();
    std::memset(e.get(), 0, sizeof *e);
    e->Dossier.Set("010000013");
    e->DATEACQ.Set("20230101");
    e->DUREE.Set(static_cast<int16_t>(duree));
    e->TYPEFISCA.Set(mode);
    for (int i = 1; i <= kAnneesEtude; ++i) {
      FixeAnnee(e->RNI, i, 40000);
      FixeAnnee(e->PARTS, i, 1);
      FixeAnnee(e->REDUCTION, i, 500);
      // 77 is a marker: no expected result equals it, so a year left untouched shows up in the
      // checks.
      FixeAnnee(e->IMPSIMPLE, i, 77);
      FixeAnnee(e->TOTALIMP, i, 77);
    }
    return e;
  }
};

TEST_F(TableauFiscalFoyer, MarginalRateClearsTheNineColumns) {
  auto e = Etude("1", 10);
  RemplitTableauFiscalFoyer(*e);
  for (int i = 1; i <= kAnneesEtude; ++i) {
    for (const auto* c : {&e->RNI, &e->IMPSIMPLE, &e->PARTS, &e->REDUCTION, &e->IMPFORF, &e->AVOIRFISC,
                          &e->PRELSOC, &e->IMPOTNET, &e->TOTALIMP})
      EXPECT_EQ(ValeurAnnee(*c, i), 0) << i;
  }
}

TEST_F(TableauFiscalFoyer, EnteredFiguresAreComputedYearByYear) {
  auto e = Etude("2", 10);
  FixeAnnee(e->PARTS, 2, 0);           // counted from the household
  FixeAnnee(e->REDUCTION, 3, 100000);  // beyond the tax
  RemplitTableauFiscalFoyer(*e);
  // 40 000 for one part on the 2024 scale.
  const double brut = (40000 - 28797) * 0.30 + (28797 - 11294) * 0.11;
  // brut is 11 203 * 0.30 + 17 503 * 0.11 = 5 286.23, and the 500 reduction leaves 4 786.23. The
  // tolerance of 1 allows for rounding to whole euros.
  EXPECT_NEAR(ValeurAnnee(e->IMPSIMPLE, 1), brut, 1);
  EXPECT_NEAR(ValeurAnnee(e->IMPOTNET, 1), brut - 500, 1);
  EXPECT_NEAR(ValeurAnnee(e->TOTALIMP, 1), ValeurAnnee(e->IMPOTNET, 1), 0.01);
  EXPECT_EQ(ValeurAnnee(e->PARTS, 2), 1);
  // The reduction is cut down to the tax itself, from 100 000 to about 5 286, so the net tax stops
  // at 0 instead of going negative.
  EXPECT_NEAR(ValeurAnnee(e->REDUCTION, 3), ValeurAnnee(e->IMPSIMPLE, 3), 1);
  EXPECT_EQ(ValeurAnnee(e->IMPOTNET, 3), 0);
  // Years past DUREE + 1 keep their entries, their results cleared.
  EXPECT_EQ(ValeurAnnee(e->RNI, 12), 40000);
  // With a duration of 10, years 1 to 11 are computed and 12 is the first one beyond.
  EXPECT_EQ(ValeurAnnee(e->IMPSIMPLE, 12), 0);
  EXPECT_EQ(ValeurAnnee(e->TOTALIMP, 12), 0);
}

}  // namespace
}  // namespace velmora
