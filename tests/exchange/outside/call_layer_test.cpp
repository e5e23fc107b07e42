#include "exchange/outside/call_layer.h"

#include <gtest/gtest.h>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"
#include "exchange/tax/return_computation.h"

namespace velmora {
namespace {

using testing::OvdTest;

TEST_F(OvdTest, WritesRoundHalvesToEven) {
  auto etat = InstalleFaux();
  struct Cas {
    double valeur;
    int32_t ecrit;
  };
  const Cas cas[] = {{1500.5, 1500}, {1501.5, 1502}, {-2.5, -2}, {1500.49, 1500}, {0, 0}};
  for (const auto& c : cas) {
    AffecteCaseEntreeOvd(DR_1AJ, c.valeur);
    EXPECT_EQ(etat->entrees[DR_1AJ], c.ecrit) << c.valeur;
    EXPECT_EQ(LitCaseEntreeOvd(DR_1AJ), c.ecrit);
  }
  EXPECT_TRUE(CommandeWD.empty());
}

TEST_F(OvdTest, AValueNotReadBackIsReportedWithTheBoxCode) {
  auto etat = InstalleFaux();
  etat->forcees[DR_1AJ] = 7;
  AffecteCaseEntreeOvd(DR_1BJ, 48000);
  EXPECT_TRUE(CommandeWD.empty());
  AffecteCaseEntreeOvd(DR_1AJ, 62000);
  EXPECT_EQ(CommandeWD, "ERREUR,Erreur dll Ovd : 1AJ");
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AJ), 7);  // the library's value stays
}

TEST_F(OvdTest, TheAbsentLibraryReadsZeroAndFailsToLaunch) {
  InstalleBibliothequeCalcul(nullptr);
  AffecteCaseEntreeOvd(DR_1AJ, 1000);
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AJ), 0);
  EXPECT_EQ(LitCaseSortieOvd(1788), 0);
  EXPECT_FALSE(LanceCalculOvd("2024"));
  DebuteCalculOvd("2024", true);  // nothing to start, nothing installed over it
  EXPECT_EQ(BibliothequeCalcul(), nullptr);
  EXPECT_TRUE(CommandeWD.empty());
}

TEST_F(OvdTest, TheLaunchFlagFollowsTheTaxOption) {
  auto etat = InstalleFaux();
  for (int option : {0, 1, 2}) {
    OptionFiscaleDossier = option;
    EXPECT_TRUE(LanceCalculOvd("2019"));
  }
  EXPECT_EQ(etat->drapeaux, (std::vector<int32_t>{1, 1, 0}));
}

TEST_F(OvdTest, StartInstallsTheInternalComputationOnceAndResetsOnRequest) {
  DebuteCalculOvd("2024", false);
  auto* lib = BibliothequeCalcul();
  ASSERT_NE(dynamic_cast<CalculDeclarationInterne*>(lib), nullptr);
  AffecteCaseEntreeOvd(DR_1AJ, 30000);
  DebuteCalculOvd("2024", false);
  EXPECT_EQ(BibliothequeCalcul(), lib);
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AJ), 30000);
  DebuteCalculOvd("2024", true);
  EXPECT_EQ(LitCaseEntreeOvd(DR_1AJ), 0);
}

}  // namespace
}  // namespace velmora
