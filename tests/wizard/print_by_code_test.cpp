// The menu's entry that prints a stored study by its print code, as the
// study's own module (outside this program) calls the wizard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "platform/output_file.h"
#include "wizard/collect/producer_table.h"
#include "wizard/print_by_code.h"
#include "wizard_fixture.h"

namespace velmora::testing {
namespace {

class PrintByCode : public WizardTest {
 protected:
  // The notes producer stands for any study's: the key it is given and
  // whether the wizard was marked open meanwhile.
  void SetUp() override {
    WizardTest::SetUp();
    EnregistreProducteur("PrepareImpNotes", [this](AppelProducteur& a) {
      cles.push_back(a.cle);
      assistantPendant = AssistantImpressionOuvert;
    });
  }
  std::vector<std::string> cles;
  int assistantPendant = -1;
};

TEST_F(PrintByCode, TheCodeAndTheKeyTypedReachTheStudysProducer) {
  struct Cas {
    const char* saisie;      // the window's two fields
    const char* cleAttendue;  // what the producer receives
  };
  const Cas cas[] = {
      // A record key keeps its inner blanks; blanks before it go.
      {"  set CODE = IMPNOTES\n  set CLE = \"  NEWPER          010000011001\"\n",
       "NEWPER          010000011001"},
      // The code in any case; no key: the open dossier.
      {"  set CODE = \" impnotes \"\n", "010000011"},
  };
  for (const Cas& c : cas) {
    cles.clear();
    CodeDossierCourant = "010000011";
    ScriptedHostForTest hote(std::string("window IMPCODE\n") + c.saisie +
                             "  key TF0\nform Impression\n  click SBN_quitter\n");
    ImprimeEtudeParCode();
    EXPECT_EQ(cles, std::vector<std::string>{c.cleAttendue}) << c.saisie;
    EXPECT_EQ(assistantPendant, 1);
    EXPECT_EQ(AssistantImpressionOuvert, 0);
  }
}

TEST_F(PrintByCode, NothingPrintsWithoutADossierOrWhenTheAdviserLeaves) {
  {
    ScriptedHostForTest hote("");
    CodeDossierCourant.clear();
    ImprimeEtudeParCode();
    EXPECT_EQ(hote.Commands(), std::vector<std::string>{"ERREUR,Aucun dossier n'est ouvert."});
  }
  CodeDossierCourant = "010000011";
  ScriptedHostForTest hote("window IMPCODE\n  set CODE = IMPNOTES\n  key ESC\n");
  ImprimeEtudeParCode();
  EXPECT_TRUE(cles.empty());
}

// The deferred payment is read from its window: filled in before the wizard,
// still open while the producer reads it, closed after; left, nothing prints.
TEST_F(PrintByCode, TheDeferredPaymentIsReadFromItsWindowWhileItIsOpen) {
  std::vector<std::string> droits;
  EnregistreProducteur("CollecteImpPdiff", [&droits](AppelProducteur&) {
    EnvoieCommandeWD("ECRAN,RECUPERE,DROITS");
    droits.push_back(TexteRetourWD);
  });
  CodeDossierCourant = "010000051";
  {
    ScriptedHostForTest hote(
        "window IMPCODE\n  set CODE = IMPPDIFF\n  key TF0\nwindow SAIPAYDIF\n"
        "  set DROITS = 2597\n  key TF0\nform Impression\n  click SBN_quitter\n");
    ImprimeEtudeParCode();
    EXPECT_EQ(droits, std::vector<std::string>{"2597"});
    EXPECT_EQ(hote.Commands().back(), "FERME");
  }
  droits.clear();
  ScriptedHostForTest hote(
      "window IMPCODE\n  set CODE = IMPPDIFF\n  key TF0\nwindow SAIPAYDIF\n  key ESC\n");
  ImprimeEtudeParCode();
  EXPECT_TRUE(droits.empty());
  EXPECT_EQ(hote.Commands().back(), "FERME");
}

// The SCI syntheses' rows are written before the wizard opens: rows the
// store refuses, or no study to show, stop there, nothing printed and the
// run's status marked failed; rows written whole open the wizard.
TEST_F(PrintByCode, ASciSynthesisNotWrittenWholePrintsNothingAndFails) {
  struct Cas {
    const char* nom;
    int ecritures;  // the store's writes accepted, -1 all
    bool etudes;    // the producer found studies to show
    const char* message;  // null: the wizard opens
  };
  const Cas cas[] = {
      {"rows refused", 0, true,
       "ERREUR,Les lignes d'impression de IMPSYNSCI n'ont pas pu \xEAtre enregistr\xE9" "es : "
       "l'impression est incompl\xE8te."},
      {"no study", -1, false,
       "ERREUR,Indiquez de une \xE0 quatre simulations SCI enregistr\xE9" "es, s\xE9par\xE9" "es par "
       "des virgules."},
      {"written whole", -1, true, nullptr},
  };
  HCreationSiInexistant("INTERFA");
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    bool etudes = c.etudes;
    EnregistreProducteur("EcritSyntheseSimSCI", [&etudes](AppelProducteur& a) {
      EcritLigneInterfa(a.cleImpression, "IWNUMCLI", 0, 0, "010000021");
      EcritLigneInterfa(a.cleImpression, "IWNBSCI", 0, 0, "1");
      if (etudes) a.cleRendue = a.cleImpression;
    });
    ForgetFailedOutputs();
    ScriptedHostForTest hote(std::string(
        "window IMPCODE\n  set CODE = IMPSYNSCI\n  set CLE = \"SIMSCI00        010000021001\"\n"
        "  key TF0\n") + (c.message == nullptr ? "form Impression\n  click SBN_quitter\n" : ""));
    RefuseEcrituresApres(c.ecritures);
    ImprimeEtudeParCode();
    RefuseEcrituresApres(-1);
    if (c.message == nullptr) {
      EXPECT_TRUE(FailedOutputs().empty());
      continue;
    }
    EXPECT_EQ(hote.Commands().back(), c.message);
    EXPECT_FALSE(FailedOutputs().empty());
    EXPECT_EQ(AssistantImpressionOuvert, 0);
  }
  ForgetFailedOutputs();
}

}  // namespace
}  // namespace velmora::testing
