/*
 * Checks which year's tax parameters the rental walk uses: years before 1994 fall back on 1994,
 * and an unreadable or empty year takes that of the work date.
 */
#include "exchange/form2042/rental_walk.h"

#include <gtest/gtest.h>

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/form2042_fixture.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

using testing::kClientOvd;

class RentalWalk : public testing::Form2042Test {};

TEST_F(RentalWalk, TheRentalWalkLoadsTheParametersOfItsYear) {
  struct Cas {
    const char* annee;
    const char* chargee;
  };
  // The work date of the dossier fixture is 15 June 2024.
  const Cas cas[] = {{"1990", "1994"}, {"ABCD", "2024"}, {"", "2024"}, {"2023", "2023"}};
  for (const auto& c : cas) EXPECT_EQ(AnneeReductionsImmoRapport(c.annee), c.chargee) << c.annee;
  testing::ChargeFixtureOuEchoue("PARAMIR", testing::ParamirFixture("1994", {{87, 7622}}));
  // Loads another year first, so that finding 1994 afterwards proves the walk loaded its own
  // parameters.
  ChargeParametresIR("2024");
  CumuleReductionsImmoRapport(kClientOvd, "1990", 0, nullptr);
  ASSERT_NE(RParamIR, nullptr);
  EXPECT_EQ(RParamIR->Annee.Get(), "1994");
}

}  // namespace
}  // namespace velmora
