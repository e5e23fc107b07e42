#include "simulations/wealth_review/producers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "platform/clock.h"
#include "simulations/print_rows_support.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

class VueMuette : public VueCollecte {
 public:
  void PrepareAttente(bool) override {}
  void PositionJauge(int p) override { jauges.push_back(p); }
  void CliqueVisualiser() override {}
  std::vector<int> jauges;
};

class WealthReviewProducers : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    SetTestClock({2024, 3, 7, 14, 5, 9, 0});
    CodeDossierCourant = "DU0000011";
    ReinitialiseProducteurs();
  }
  void TearDown() override {
    ReinitialiseProducteurs();
    ReinitialiseCodeDossierCourant();
    UseRealClock();
    BaseHFTest::TearDown();
  }
};

TEST_F(WealthReviewProducers, TheNotesBranchWritesTheChapterUnderTheJobKey) {
  RegisterWealthReviewProducers();
  testing::ScriptedHostForTest hote("");
  const BrancheCollecte* branche = TrouveBranche(BranchesCollecte(), "IMPNOTES");
  ASSERT_NE(branche, nullptr);
  std::string cle = "20240307140509";
  std::vector<std::string> cles;
  VueMuette vue;
  EXPECT_TRUE(ExecuteBranche(*branche, "DU0000011", "", cle, nullptr, cles, vue));
  EXPECT_EQ(cles, std::vector<std::string>{cle});
  EXPECT_EQ(testing::LignesInterfa(cle),
            (std::vector<std::string>{"IWNOTES|32767||", "IWNUMCLI|||DU0000011,",
                                      "IWTYPIMP|||IMPNOTES,1,O"}));
}

TEST_F(WealthReviewProducers, SimulationPrintsOfTheDataCollectionRunTheirProducers) {
  RegisterWealthReviewProducers();
  struct Cas {
    const char* code;
    std::vector<std::string> lignes;  // the rows found first under the job key
  };
  const Cas cas[] = {
      {"IMPSIMPNF", {"IWSIMPNFID|||DU0000011", "IWTYPIMP|||IMPSIMPNF,1,O,O,O"}},
      {"IMPSIMAVN", {"IWSIMASNID|||DU0000011", "IWTYPIMP|||IMPSIMAVN,1,O,O,O"}},
      {"IMPSIMISF", {"IW2012ISF|||N"}},
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    std::string cle = "20240307140509";
    // Rows of an earlier run under the same key go first.
    EcritLigneInterfa(cle, "IWANCIEN", 1, 0, "ancien");
    std::vector<std::string> cles;
    VueMuette vue;
    EXPECT_TRUE(ExecuteBranche(*TrouveBranche(BranchesCollecte(), c.code), "DU0000011", "", cle,
                               nullptr, cles, vue))
        << c.code;
    const std::vector<std::string> lignes = testing::LignesInterfa(cle);
    ASSERT_GE(lignes.size(), c.lignes.size()) << c.code;
    EXPECT_EQ(std::vector<std::string>(lignes.begin(), lignes.begin() + c.lignes.size()), c.lignes)
        << c.code;
    for (const std::string& commande : hote.Commands())
      EXPECT_EQ(commande.find("pas encore disponible"), std::string::npos) << commande;
    SupprimeLignesInterfa(cle);
  }
}

TEST_F(WealthReviewProducers, AProducerWhoseRowsCannotBeSavedLeavesNoneAndSaysSo) {
  EnregistreProducteur("PrepareImpNotes", [](AppelProducteur& a) {
    EcritLigneInterfa(a.cleImpression, "IWNOTES", 1, 0, "ecrite puis annulee");
    HAjoute("PASUNFICHIER");  // a write that fails
  });
  testing::ScriptedHostForTest hote("");
  std::string cle = "20240307140509";
  std::vector<std::string> cles;
  VueMuette vue;
  EXPECT_FALSE(ExecuteBranche(*TrouveBranche(BranchesCollecte(), "IMPNOTES"), "DU0000011", "",
                              cle, nullptr, cles, vue));
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  EXPECT_TRUE(cles.empty());
  // Said as the review's own chapters say it, and no study is saved from it.
  EXPECT_EQ(hote.Commands().back(),
            "ERREUR,Les lignes d'impression de IMPNOTES n'ont pas pu \xEAtre enregistr\xE9"
            "es : l'impression est incompl\xE8te.");
  EXPECT_EQ(ImpressionIncomplete(), "IMPNOTES");
  OublieImpressionIncomplete();
}

}  // namespace
}  // namespace velmora
