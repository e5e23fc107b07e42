// The sample installation's dossiers for tests that print or produce from
// them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "foundation/database/fixtures.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"

namespace velmora::testing {

// Loads the sample's dossiers into the test's database, on the work date and
// in the currency the producers' goldens were made with. Callers wrap it in
// ASSERT_NO_FATAL_FAILURE so that a failed load stops their set-up.
inline void ChargeEchantillon2025(const std::string& cheminBase) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                    cheminBase, &erreur))
      << erreur;
  DateSimulation = "20250101";
  FixeDevise("Euros");
}

}  // namespace velmora::testing
