/*
 * Runs the yield chapter's producer on small property and land tables and compares the whole
 * IMPREND work table, so a missing, extra or misplaced row fails as surely as a wrong figure.
 */
#include "simulations/wealth_review/yield_chapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/wealth_review/chapter_rows_support.h"

namespace velmora {
namespace {

using YieldChapter = testing::ChapitreTest;

TEST_F(YieldChapter, OneRowPerRentalPropertyThenPerLandHolding) {
  // Clients 010000011 to 010000013 share the dossier's first eight digits and get rows; 010000021
  // does not. The studio nets 12000 - 3000 = 9000, or 4.50 % of 200000. The land divides by the
  // unrounded 0.4: 10 / 0.4 gives 2500.00 %.
  testing::ChargeFichiers(R"(
IMMORAPP
record
  1 = 010000011
  2 = 02001
  3 = 001
  4 = 200000
  5 = "Studio, Lyon"
  6 = 12000
  15 = 3000
record
  1 = 010000013
  2 = 02002
  3 = 001
  4 = 0.4
  5 = Parking
  6 = 100
  15 = 300
FONCIER
record
  1 = 010000012
  2 = 03001
  3 = 001
  4 = 0.4
  5 = Pré
  6 = 10
  14 = 0
record
  1 = 010000021
  2 = 03001
  3 = 001
  4 = 1000
  5 = Autre dossier
  6 = 10
)");
  testing::ScriptedHostForTest hote("");
  PrepareImpRend("010000011", 1, "OO");
  // Seven cells whatever the designation holds; a value rounding to nothing
  // gives a rental property no yield, but land only when it is exactly 0.
  EXPECT_EQ(testing::LignesTravail("IMPREND"),
            (std::vector<std::string>{
                "IWNUMCLI|||010000011,",
                "IWTABREND|00001|02001|01000001102001001,Studio  Lyon,200000,12000,3000,9000,4.50",
                "IWTABREND|00001|02002|01000001302002001,Parking,0,100,300,-200,0.00",
                "IWTABREND|00002|03001|01000001203001001,Pré,0,10,0,10,2500.00",
                "IWTYPIMP|||IMPREND,1,O,O"}));
  // The comma in "Studio, Lyon" became a space; kept, it would split the designation and give
  // eight cells.
  EXPECT_EQ(testing::Cellules(testing::LignesTravail("IMPREND")[1]).size(), 7u);
}

TEST_F(YieldChapter, DossierWithoutPropertyGetsOnlyItsHeader) {
  testing::ScriptedHostForTest hote("");
  PrepareImpRend("010000011", 1, "O");
  EXPECT_EQ(testing::LignesTravail("IMPREND"),
            (std::vector<std::string>{"IWNUMCLI|||010000011,", "IWTYPIMP|||IMPREND,1,O"}));
}

}  // namespace
}  // namespace velmora
