// Running the wizard's data collection from a simulation's tests: a view
// that shows nothing, and the check that a branch calls only producers that
// are registered.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora::testing {

class SilentCollectionView : public VueCollecte {
 public:
  void PrepareAttente(bool) override {}
  void PositionJauge(int) override {}
  void CliqueVisualiser() override {}
};

inline void ExpectBranchProducersRegistered(const std::vector<BrancheCollecte>& branches,
                                            const char* code) {
  const BrancheCollecte* b = TrouveBranche(branches, code);
  ASSERT_NE(b, nullptr) << code;
  for (const EtapeCollecte& e : b->etapes)
    if (e.genre == GenreEtape::Appel) {
      EXPECT_NE(TrouveProducteur(e.producteur), nullptr) << code << " " << e.producteur;
    }
}

}  // namespace velmora::testing
