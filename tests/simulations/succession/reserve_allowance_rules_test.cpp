// The reserve and the global allowance's sharing worked from the facts
// alone, with no dossier behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulations/succession/heirs_computation.h"
#include "simulations/succession/scales_computation.h"

namespace velmora {
namespace {

TEST(ReserveHeritiers, FollowsTheOrderTheDateAndTheSurvivors) {
  // Civil code: children's reserve 1/2, 2/3, then 3/4 (art. 913); with no
  // descendant, a spouse keeps 1/4 since 2007 (art. 914-1); before 2007 each
  // line of parents (or of grandparents) alive kept 1/4. Estate 300 000.
  struct Cas {
    const char* ordre;
    int enfants;
    const char* parents;
    const char* grandsParents;
    const char* date;
    bool conjoint;
    double reserve;
  } cas[] = {
      {"1", 1, "", "", "20200101", false, 150000},
      {"1", 2, "", "", "20200101", true, 200000},
      {"1", 4, "", "", "20200101", false, 225000},
      {"1", 0, "", "", "20200101", false, 0},
      {"2", 0, "OO", "", "20200101", true, 75000},   // the parents no longer reserve
      {"2", 0, "OO", "", "20200101", false, 0},
      {"2", 0, "OO", "", "20050101", false, 150000},
      {"2", 0, "ON", "", "20050101", true, 75000},
      {"3", 0, "", "NO", "20050101", false, 75000},
      {"4", 0, "OO", "OO", "20050101", true, 0},
  };
  for (const Cas& c : cas) {
    DevolutionReserve d;
    d.ordre = c.ordre;
    d.nbHeritiersRang = c.enfants;
    d.parents = c.parents;
    d.grandsParents = c.grandsParents;
    d.date = c.date;
    d.conjointReservataire = c.conjoint;
    EXPECT_DOUBLE_EQ(ReserveHeritiers(d, 300000), c.reserve)
        << c.ordre << " " << c.enfants << " " << c.parents << c.grandsParents << " " << c.date;
  }
}

TEST(PartageAbattementGlobal, GivesWhatOneCannotTakeToTheOthers) {
  // 50 000 over parts of 100 000, 10 000 and 5 000 (total 115 000). Round 1
  // by part: 43 478.26, 4 347.83, 2 173.91. The second heir's own allowance
  // of 8 000 leaves 2 000 taxable: it keeps 2 000 and gives back 2 347.83;
  // the third's allowance of 6 000 covers its part: it gives back all.
  // Round 2: the first takes the 4 521.74 given back, 48 000 in all.
  std::vector<PartAbattementGlobal> e = {
      {"A", 100000, 0, 0}, {"B", 10000, 8000, 0}, {"C", 5000, 6000, 0}};
  PartageAbattementGlobal(e, 115000, 50000);
  ASSERT_EQ(e.size(), 3u);
  // Sorted by what the allowance leaves taxable.
  EXPECT_EQ(e[0].cle, "C");
  EXPECT_EQ(e[1].cle, "B");
  EXPECT_EQ(e[2].cle, "A");
  EXPECT_NEAR(e[0].attribution, 0, 1e-6);
  EXPECT_NEAR(e[1].attribution, 2000, 1e-6);
  EXPECT_NEAR(e[2].attribution, 48000, 1e-6);

  // After the reform nothing is shared.
  std::vector<PartAbattementGlobal> apres = {{"A", 100000, 0, 0}};
  PartageAbattementGlobal(apres, 100000, 0);
  EXPECT_DOUBLE_EQ(apres[0].attribution, 0);
}

}  // namespace
}  // namespace velmora
