/*
 * Exercises what the product studies share when they print: the header rows of a print job, the
 * loading of a stored study by its key, the grouped write that is undone when one of its writes
 * fails, the memory of computed studies and the client context. Each job's rows go to INTERFA
 * under a job key and are read back by that key through LignesInterfa. Messages to the user are
 * caught by a scripted host, whose transcript the tests compare. Several results depend on
 * process-wide state, such as the incomplete-print mark, the failed outputs and the current
 * dossier code, so tests set or clear it around their calls.
 */
#include "simulations/products/product_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "platform/output_file.h"
#include "simulations/products/product_context.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

class ProductFrameTest : public ProduitsTest {};

TEST_F(ProductFrameTest, HeaderRowsJoinTheFlagsAndCarryTheSituationDate) {
  struct Cas {
    int exemplaires;
    const char* drapeaux;
    std::vector<std::string> attendu;
  };
  // Eleven flags joined by commas take 21 characters, so the cut at 20 drops the last flag and
  // leaves a trailing comma. With zero or negative copies no row is written, not even the client
  // row.
  const Cas cas[] = {
      {1, "OOOOOOO",
       {"IWNUMCLI|||010000011,20250101", "IWTYPIMP|||IMPVLIB,1,O,O,O,O,O,O,O"}},
      {3, "O", {"IWNUMCLI|||010000011,20250101", "IWTYPIMP|||IMPVLIB,3,O"}},
      // Eleven flags: the joined text is cut to 20 characters.
      {1, "OONOOOOOOON",
       {"IWNUMCLI|||010000011,20250101", "IWTYPIMP|||IMPVLIB,1,O,O,N,O,O,O,O,O,O,O,"}},
      {0, "OOO", {}},
      {-2, "OOO", {}},
  };
  int n = 0;
  for (const Cas& c : cas) {
    // The case number ends the key, giving each case its own 14-digit job, so rows of an earlier
    // case can't show up in the next one's result.
    const std::string cle = "2025010110000" + std::to_string(n++);
    EcritEnteteProduit(cle, "IMPVLIB", c.exemplaires, c.drapeaux, "010000011");
    EXPECT_EQ(testing::LignesInterfa(cle), c.attendu) << c.drapeaux;
  }
}

TEST_F(ProductFrameTest, OnlyTheExactKeyLoadsAStudyAndAMissOneSaysSo) {
  ChargeSimulation("VERSLIBR", "001", "  @63 = int16: 12\n");
  ChargeSimulation("VERSLIBR", "002", "  @63 = int16: 20\n");
  testing::ScriptedHostForTest hote("");
  // The second argument is the record length of the study, and the bytes returned have that length
  // on a hit and are empty on a miss.
  const std::vector<uint8_t> octets =
      LitSimulationProduit(CleSimulation("VERSLIBR", "002"), 1127);
  ASSERT_EQ(octets.size(), 1127u);
  // The int16 is stored low byte first, so a value below 256 can be read from its first byte. 20
  // and not 12 shows that sequence 002 was loaded.
  EXPECT_EQ(octets[63], 20);
  EXPECT_TRUE(hote.Commands().empty());
  // A key cut short would land on sequence 001: it finds nothing.
  const std::string courte = CleSimulation("VERSLIBR", "00");
  EXPECT_TRUE(LitSimulationProduit(courte, 1127).empty());
  EXPECT_TRUE(LitSimulationProduit(CleSimulation("VLIBVIAG", "001"), 1726).empty());
  EXPECT_EQ(hote.Commands(),
            (std::vector<std::string>{
                "ERREUR,La simulation VERSLIBR 01000001100 est introuvable.",
                "ERREUR,La simulation VLIBVIAG 010000011001 est introuvable."}));
}

// The print is marked incomplete too: no study may be saved from it, and the
// run's status says that an output failed.
TEST_F(ProductFrameTest, AJobWhoseWriteFailsLeavesNoRowAndOneErrorAndAnIncompletePrint) {
  // The incomplete-print mark and the failed outputs outlive a test, so both are cleared first;
  // otherwise the checks below could pass on what an earlier test left.
  testing::ScriptedHostForTest hote("");
  OublieImpressionIncomplete();
  ForgetFailedOutputs();
  const std::string cle = "20250101100000";
  EXPECT_FALSE(EcritGroupeProduit("IMPVLIB", [&] {
    EcritEnteteProduit(cle, "IMPVLIB", 1, "OOO", "010000011");
    HAjoute("PASUNFICHIER");  // a write that fails
  }));
  // The two header rows were written before the failing HAjoute, so finding none shows that the
  // whole group was undone.
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>{
                "ERREUR,Les lignes d'impression de IMPVLIB n'ont pas pu \xEAtre enregistr\xE9"
                "es : l'impression est incompl\xE8te."});
  EXPECT_EQ(ImpressionIncomplete(), "IMPVLIB");
  EXPECT_FALSE(FailedOutputs().empty());
  // Inside the caller's group the caller reports.
  OublieImpressionIncomplete();
  hote.ClearTranscript();
  {
    // With a transaction already open, the inner group returns false but neither shows the error
    // nor marks the print; the failure reaches the caller when Valide returns false.
    TransactionHF groupe;
    EXPECT_FALSE(EcritGroupeProduit("IMPVLIB", [] { HAjoute("PASUNFICHIER"); }));
    EXPECT_FALSE(groupe.Valide());
  }
  EXPECT_TRUE(hote.Commands().empty());
  EXPECT_EQ(ImpressionIncomplete(), "");
  ForgetFailedOutputs();
}

// A kept study is found by job, simulation and type together: asking for a double where an int was
// kept gives null instead of a misread value.
TEST_F(ProductFrameTest, KeptStudiesBelongToTheirJobAndSimulation) {
  GardeEtudeProduit("J1", "S1", 41);
  GardeEtudeProduit("J2", "S1", 42);
  ASSERT_NE(EtudeGardee<int>("J1", "S1"), nullptr);
  EXPECT_EQ(*EtudeGardee<int>("J1", "S1"), 41);
  EXPECT_EQ(*EtudeGardee<int>("J2", "S1"), 42);
  EXPECT_EQ(EtudeGardee<int>("J1", "S2"), nullptr);
  EXPECT_EQ(EtudeGardee<double>("J1", "S1"), nullptr);  // another study's kind
  OublieEtudeProduit("J1", "S1");
  EXPECT_EQ(EtudeGardee<int>("J1", "S1"), nullptr);
}

TEST_F(ProductFrameTest, TheContextReadsThePersonThePartnerAndTheAgeGap) {
  ContexteProduit seul = ChargeContexteProduit("010000011");
  EXPECT_EQ(seul.personne.age, 49);
  // Born in 1975 and 49 on 1 January 2025: the age counts birthdays reached at the situation date,
  // not the difference of the years, which would be 50.
  EXPECT_EQ(seul.personne.anneeNaissance, 1975);
  EXPECT_EQ(seul.personne.nom, "MARTIN");
  EXPECT_EQ(seul.dateSituation, "20250101");
  EXPECT_EQ(seul.anneeTravail, 2025);
  EXPECT_FALSE(seul.couple);
  // 99 stands for the gap when there is no partner; with one it is the difference of the ages,
  // here 49 - 46 = 3.
  EXPECT_EQ(seul.ecartAge, 99);
  SituationCouple = 2;
  ContexteProduit couple = ChargeContexteProduit("010000011");
  EXPECT_TRUE(couple.couple);
  EXPECT_EQ(couple.conjoint.prenom, "Anne");
  EXPECT_EQ(couple.conjoint.age, 46);
  EXPECT_EQ(couple.ecartAge, 3);
  EXPECT_EQ(CodeConjointProduit("010000012"), "010000011");
}

TEST_F(ProductFrameTest, TheContextTellsAHouseholdDossierByItsOpenCode) {
  for (const auto& [ouvert, menage] :
       {std::pair{"010000011", false}, std::pair{"010000012", false},
        std::pair{"010000013", true}, std::pair{"", false}}) {
    // The client code passed in stays the same in each case, so the household flag comes from the
    // open dossier's code alone; an empty code is no household.
    CodeDossierCourant = ouvert;
    EXPECT_EQ(ChargeContexteProduit("010000011").dossierMenage, menage) << ouvert;
  }
  ReinitialiseCodeDossierCourant();
}

}  // namespace
}  // namespace velmora
