#include "simulations/succession/assessment_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/succession/succession_fixture.h"
#include "simulations/succession/work_areas.h"

namespace velmora {
namespace {

using namespace testing;

using AssessmentScreensTest = SuccessionTest;

bool Contient(const std::vector<std::string>& commandes, const std::string& commande) {
  return std::find(commandes.begin(), commandes.end(), commande) != commandes.end();
}

// An exempt part stored negative shows as its size; empty classes show
// blank amounts.
TEST_F(AssessmentScreensTest, EscapeClosesTheBaseWithoutTheExemptions) {
  TableAssietteDroits[3] = {"Foncier", 100000, -25000};
  TableAssietteDroits[kLignesActifSuccessoral] = {"", 100000, -25000};
  ScriptedHostForTest hote("window AFFFISSU\n key ESC\n");
  AfficheAssietteSuccession(kDefunt);
  const std::vector<std::string> c = hote.Commands();
  EXPECT_TRUE(Contient(c, "TABLE,AJOUTE,TABLEVISION=Foncier\\t  100000\\t   25000\\t   75000\\t"));
  EXPECT_TRUE(Contient(c, "TABLE,AJOUTE,TABLEVISION=\\t        \\t        \\t        \\t"));
  EXPECT_TRUE(Contient(c, "AFFICHE,TOTAL2=   25000"));
  EXPECT_TRUE(Contient(c, "AFFICHE,TOTAL3=   75000"));
  EXPECT_FALSE(Contient(c, "OUVRE,AFFEXOSU.WDW"));
  EXPECT_EQ(std::count(c.begin(), c.end(), "FERME"), 1);
}

TEST_F(AssessmentScreensTest, ExemptionsAddThoseDueToTheHeirs) {
  TableAssietteDroits[kLignesActifSuccessoral] = {"", 300000, -40000};
  TotalExonerationsSuccessibles = 10000;
  ScriptedHostForTest hote("window AFFEXOSU\n key TF0\n");
  std::string reponse;
  AfficheBiensExoneres(kDefunt, reponse);
  EXPECT_EQ(reponse, "TF0");
  const std::vector<std::string> c = hote.Commands();
  EXPECT_TRUE(Contient(c, "AFFICHE,MONTANT,1=   260000"));
  EXPECT_TRUE(Contient(c, "AFFICHE,MONTANT,2=   -10000"));
  EXPECT_TRUE(Contient(c, "AFFICHE,MONTANT,3=   250000"));
  EXPECT_TRUE(Contient(c, "AFFICHE,MONTANT,4=    50000"));
}

}  // namespace
}  // namespace velmora
