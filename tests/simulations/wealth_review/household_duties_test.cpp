#include "simulations/wealth_review/household_duties.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "platform/hf/store.h"
#include "platform/user_actions.h"
#include "simulations/succession/succession_driver_fixture.h"

namespace velmora {
namespace {

using namespace testing;

std::array<double, 4> Montants(const DroitsMenage& d) {
  return {d.Montant(0, false), d.Montant(0, true), d.Montant(1, false), d.Montant(1, true)};
}

// The couple of the succession fixtures: his death first costs the children
// 10 164, hers after 26 014; hers first 0, his after 41 014.
class HouseholdDuties : public FoyerTest {};

TEST_F(HouseholdDuties, TheHouseholdsDeathsAreComputedOnceWhileNothingTheyReadChanges) {
  ScriptedHostForTest hote("");
  const int avant = CalculsDroitsMenage();
  const DroitsMenage premier = CalculeDroitsMenage(kDefunt);
  ASSERT_TRUE(premier.Premier(0) && premier.Premier(1) && premier.Second(0) && premier.Second(1));
  EXPECT_EQ(Montants(premier), (std::array<double, 4>{10164, 41014, 0, 26014}));
  // A study between the chapters computes a death again: its work rows
  // follow from the same dossier and change nothing the duties read.
  EXPECT_EQ(CalculeSansFenetre(kConjoint), 0);
  EXPECT_EQ(CalculsDroitsMenage(), avant + 1);
  const DroitsMenage second = CalculeDroitsMenage(kDefunt);
  EXPECT_EQ(CalculsDroitsMenage(), avant + 1);
  EXPECT_EQ(Montants(second), Montants(premier));
  EXPECT_FALSE(CalculSecondDeces);
}

// Whatever the computation reads, changed between two chapters, gives
// figures computed afresh (the changes add up, case after case).
TEST_F(HouseholdDuties, AChangeOfWhatTheDutiesReadComputesThemAgain) {
  struct Cas {
    const char* nom;
    std::function<void()> change;
    bool montantsChangent;
  };
  const Cas cas[] = {
      {"the joint savings double",
       [] {
         ASSERT_TRUE(LitEnregistrementExact("LIQUIDIT", "CODCLEF", kMenage + "05001001"));
         EcritReelItemHF("LIQUIDIT", 4, 400000);
         HModifie("LIQUIDIT");
       },
       true},
      {"his securities are worth three times more",
       [] {
         ASSERT_TRUE(LitEnregistrementExact("VALMOBIL", "CODCLEF", kDefunt + "04001001"));
         EcritReelItemHF("VALMOBIL", 4, 300000);
         HModifie("VALMOBIL");
       },
       true},
      {"another program writes to the database",
       [] {
         std::string erreur;
         const std::unique_ptr<hf::Database> autre = hf::OpenDatabase(RepertoireHF(), &erreur);
         ASSERT_TRUE(autre) << erreur;
         const hf::TableSpec spec{"AUTREPROGRAMME", {"CODE"}};
         ASSERT_EQ(autre->CreateTable(spec), hf::Status::Ok);
         int64_t id = 0;
         ASSERT_EQ(autre->Insert(spec, "x", {}, {"x"}, &id), hf::Status::Ok);
         // Seen from the user's next action on, as the engine's reads see it.
         CountUserAction();
       },
       false},
      {"the work date moves", [] { DateSimulation = "20260101"; }, false},
      {"the household is told single", [] { SituationCouple = 0; }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScriptedHostForTest hote("");
    const DroitsMenage avantChangement = CalculeDroitsMenage(kDefunt);
    const int calculs = CalculsDroitsMenage();
    c.change();
    const DroitsMenage apres = CalculeDroitsMenage(kDefunt);
    EXPECT_EQ(CalculsDroitsMenage(), calculs + 1);
    if (c.montantsChangent) {
      EXPECT_NE(Montants(apres), Montants(avantChangement));
    }
  }
}

// A run that failed is not kept: the next chapter computes again and shows
// its messages again.
TEST_F(HouseholdDuties, AFailedRunIsComputedAgain) {
  ASSERT_TRUE(LitEnregistrementExact("SUCCRESE", "CODSUCC", kConjoint + "1002"));
  EcritTexteItemHF("SUCCRESE", 8, "10999");  // a kinship the engine does not know
  HModifie("SUCCRESE");
  ScriptedHostForTest hote("window MESSERR\n key ESC\nwindow MESSERR\n key ESC\n");
  const int avant = CalculsDroitsMenage();
  const DroitsMenage d = CalculeDroitsMenage(kDefunt);
  EXPECT_TRUE(d.Premier(0));
  EXPECT_FALSE(d.Premier(1));
  CalculeDroitsMenage(kDefunt);
  EXPECT_EQ(CalculsDroitsMenage(), avant + 2);
}

}  // namespace
}  // namespace velmora
