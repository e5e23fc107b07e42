// The menu's entry that prints a stored study by its print code, as the
// study's own module (outside this program) calls the wizard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "platform/output_file.h"
#include "wizard/collect/producer_table.h"
#include "wizard/print_by_code.h"

#include <algorithm>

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
    // The dossiers and stored studies the keys typed below name.
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("CLIENT",
                              "record\n  1 = 01\n  2 = 000001\n  3 = 1\n"
                              "record\n  1 = 01\n  2 = 000001\n  3 = 2\n"
                              "record\n  1 = 01\n  2 = 000001\n  3 = 3\n"
                              "record\n  1 = 01\n  2 = 000002\n  3 = 1\n"
                              "record\n  1 = 01\n  2 = 000005\n  3 = 1\n", &erreur)) << erreur;
    ASSERT_TRUE(ChargeFixture("PRODUITS",
                              "record\n  1 = NEWPER\n  3 = 010000011\n  4 = 001\n"
                              "record\n  1 = SIMSCI00\n  3 = 010000021\n  4 = 001\n"
                              "record\n  1 = SIMCES00\n  3 = 010000021\n  4 = 001\n"
                              "record\n  1 = PERP\n  3 = 010000012\n  4 = 001\n", &erreur))
        << erreur;
    // The open household's flat for its own use, rubric 01002, order 001.
    ASSERT_TRUE(ChargeFixture("IMMOBUSA",
                              "record\n  1 = 010000011\n  2 = 01002\n  3 = 001\n"
                              "record\n  1 = 010000021\n  2 = 01002\n  3 = 001\n", &erreur))
        << erreur;
  }
  // The producers above hold this test: none outlives it.
  void TearDown() override {
    ReinitialiseProducteurs();
    WizardTest::TearDown();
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

// The household's own keys reach the producers: the partner's study, and an
// asset of the household for the print of one asset.
TEST_F(PrintByCode, TheHouseholdsOwnStudiesAndAssetsPrint) {
  EnregistreProducteur("PrepareImpPluVaIM", [this](AppelProducteur& a) { cles.push_back(a.cle); });
  const struct {
    const char* code;
    const char* cle;
  } cas[] = {
      {"IMPNOTES", "PERP            010000012001"},
      {"IMPPLUVAIM", "01000001101002001"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    cles.clear();
    ForgetFailedOutputs();
    CodeDossierCourant = "010000011";
    ScriptedHostForTest hote(std::string("window IMPCODE\n  set CODE = ") + c.code +
                             "\n  set CLE = \"" + c.cle +
                             "\"\n  key TF0\nform Impression\n  click SBN_quitter\n");
    ImprimeEtudeParCode();
    EXPECT_EQ(cles, std::vector<std::string>{c.cle});
    EXPECT_TRUE(FailedOutputs().empty());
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

// A code the wizard does not know, or a page model with nothing in it, is
// refused by name; nothing prints.
TEST_F(PrintByCode, AnUnknownCodeIsNamedAndNothingPrints) {
  CodeDossierCourant = "010000011";
  struct Cas { const char* tape; const char* message; };
  const Cas cas[] = {
      {"IMPNOTE", "ERREUR,Le code d'impression \xAB IMPNOTE \xBB est inconnu : aucune impression n'est faite."},
      {"  ", "ERREUR,Aucun code d'impression n'est saisi : aucune impression n'est faite."},
      {"imptalmo", "ERREUR,Le mod\xE8le de page \xAB Talmo \xBB ne comporte encore aucun tableau : aucune "
                   "impression n'est faite."},
  };
  for (const auto& c : cas) {
    ScriptedHostForTest hote(std::string("window IMPCODE\n  set CODE = ") + c.tape + "\n  key TF0\n");
    ImprimeEtudeParCode();
    const auto commandes = hote.Commands();
    EXPECT_NE(std::find(commandes.begin(), commandes.end(), c.message), commandes.end()) << c.tape;
  }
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
    CodeDossierCourant = "010000021";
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

// A key that names no dossier, another household's dossier, no stored study,
// or (for the SCI prints) a study of another kind is refused before anything
// prints: a print of it laid out zeros, or another's figures, under the open
// dossier's names. The run's status says so.
TEST_F(PrintByCode, AKeyNamingNoStudyOfTheKindAskedPrintsNothingAndFails) {
  struct Cas {
    const char* code;
    const char* cle;
    const char* message;
    const char* ouvert = "010000011";
  };
  const Cas cas[] = {
      {"IMPNOTES", "019999991",
       "ERREUR,Aucun dossier ne porte le code 019999991 : l'impression IMPNOTES n'est pas faite."},
      // A dossier's code is matched whole: eight of its nine digits name none.
      {"IMPPROJECT", "01000001",
       "ERREUR,Aucun dossier ne porte le code 01000001 : l'impression IMPPROJECT n'est pas faite."},
      {"IMPPROJECT", "0100000111",
       "ERREUR,Aucun dossier ne porte le code 0100000111 : l'impression IMPPROJECT n'est pas "
       "faite."},
      // Another household's figures would print under the open one's names.
      {"IMPPROJECT", "010000021",
       "ERREUR,Le code 010000021 n'est pas celui du dossier ouvert (010000011) : l'impression "
       "IMPPROJECT n'est pas faite. Ouvrez ce dossier pour l'imprimer."},
      // The open household's other codes hold none of the projection's
      // terms: it would print every asset flat.
      {"IMPPROJECT", "010000012",
       "ERREUR,Le code 010000012 n'est pas celui du dossier ouvert (010000011) : l'impression "
       "IMPPROJECT n'est pas faite. Ouvrez ce dossier pour l'imprimer."},
      {"IMPPROJECT", "010000013",
       "ERREUR,Le code 010000013 n'est pas celui du dossier ouvert (010000011) : l'impression "
       "IMPPROJECT n'est pas faite. Ouvrez ce dossier pour l'imprimer."},
      {"IMPPROJECT", "01000001301002001",
       "ERREUR,Le code 01000001301002001 n'est pas celui du dossier ouvert (010000011) : "
       "l'impression IMPPROJECT n'est pas faite. Ouvrez ce dossier pour l'imprimer."},
      {"IMPNOTES", "NEWPER          010000011009",
       "ERREUR,Aucune \xE9tude enregistr\xE9" "e ne porte la cl\xE9 NEWPER          010000011009 : "
       "l'impression IMPNOTES n'est pas faite."},
      {"IMPSIMSCI", "SIMCES00        010000021001",
       "ERREUR,La cl\xE9 SIMCES00        010000021001 ne d\xE9signe pas une simulation SCI "
       "enregistr\xE9" "e : l'impression IMPSIMSCI n'est pas faite.", "010000021"},
      // The syntheses say what they ask for, as when too few keys are given.
      {"IMPSYNSCI", "SIMCES00        010000021001",
       "ERREUR,Indiquez de une \xE0 quatre simulations SCI enregistr\xE9" "es, s\xE9par\xE9" "es "
       "par des virgules.", "010000021"},
      {"IMPSYNCOMP", "SIMSCI00        010000021001,SIMSCI00        010000021007",
       "ERREUR,Indiquez deux simulations SCI enregistr\xE9" "es, s\xE9par\xE9" "es par une "
       "virgule.", "010000021"},
      // Another household's study would print under the open one's names,
      // a synthesis of it too; the partner's study is the household's own.
      {"IMPSIMSCI", "SIMSCI00        010000021001",
       "ERREUR,La cl\xE9 SIMSCI00        010000021001 d\xE9signe une \xE9tude du dossier "
       "010000021, pas du dossier ouvert (010000011) : l'impression IMPSIMSCI n'est pas faite. "
       "Ouvrez ce dossier pour l'imprimer."},
      {"IMPSYNSCI", "SIMSCI00        010000021001",
       "ERREUR,La cl\xE9 SIMSCI00        010000021001 d\xE9signe une \xE9tude du dossier "
       "010000021, pas du dossier ouvert (010000011) : l'impression IMPSYNSCI n'est pas faite. "
       "Ouvrez ce dossier pour l'imprimer."},
      {"IMPPERP", "PERP            010000012001",
       "ERREUR,La cl\xE9 PERP            010000012001 d\xE9signe une \xE9tude du dossier "
       "010000012, pas du dossier ouvert (010000021) : l'impression IMPPERP n'est pas faite. "
       "Ouvrez ce dossier pour l'imprimer.", "010000021"},
      // A key is the study's whole key: its first 28 characters are not enough.
      {"IMPNOTES", "NEWPER          010000011001XYZ",
       "ERREUR,La cl\xE9 NEWPER          010000011001XYZ compte 31 caract\xE8res, et celle d'une "
       "\xE9tude enregistr\xE9" "e 28 (genre, sous-code, dossier et num\xE9ro) : l'impression "
       "IMPNOTES n'est pas faite."},
      {"IMPNOTES", "NEWPER          010000011001 0",
       "ERREUR,La cl\xE9 NEWPER          010000011001 0 compte 30 caract\xE8res, et celle d'une "
       "\xE9tude enregistr\xE9" "e 28 (genre, sous-code, dossier et num\xE9ro) : l'impression "
       "IMPNOTES n'est pas faite."},
      // The print of one asset: the dossier's code, an asset the household
      // does not hold, or a study's key show none.
      {"IMPPLUVAIM", "010000011",
       "ERREUR,La cl\xE9 010000011 ne d\xE9signe aucun bien du dossier ouvert (010000011) que "
       "l'impression IMPPLUVAIM puisse montrer : elle n'est pas faite. Indiquez la cl\xE9 du bien "
       "(17 chiffres : dossier, rubrique et num\xE9ro)."},
      {"IMPPLUVAIM", "01000001101002009",
       "ERREUR,La cl\xE9 01000001101002009 ne d\xE9signe aucun bien du dossier ouvert (010000011) "
       "que l'impression IMPPLUVAIM puisse montrer : elle n'est pas faite. Indiquez la cl\xE9 du "
       "bien (17 chiffres : dossier, rubrique et num\xE9ro)."},
      {"IMPPLUVAIM", "NEWPER          010000011001",
       "ERREUR,La cl\xE9 NEWPER          010000011001 ne d\xE9signe aucun bien du dossier ouvert "
       "(010000011) que l'impression IMPPLUVAIM puisse montrer : elle n'est pas faite. Indiquez la "
       "cl\xE9 du bien (17 chiffres : dossier, rubrique et num\xE9ro)."},
      {"IMPPLUVAIM", "01000002101002001",
       "ERREUR,Le code 01000002101002001 n'est pas celui du dossier ouvert (010000011) : "
       "l'impression IMPPLUVAIM n'est pas faite. Ouvrez ce dossier pour l'imprimer."},
  };
  bool synthese = false;
  EnregistreProducteur("EcritSyntheseSimSCI", [&synthese](AppelProducteur&) { synthese = true; });
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    cles.clear();
    ForgetFailedOutputs();
    CodeDossierCourant = c.ouvert;
    ScriptedHostForTest hote(std::string("window IMPCODE\n  set CODE = ") + c.code +
                             "\n  set CLE = \"" + c.cle + "\"\n  key TF0\n");
    ImprimeEtudeParCode();
    EXPECT_EQ(hote.Commands().back(), c.message);
    EXPECT_TRUE(cles.empty());
    EXPECT_FALSE(synthese);
    EXPECT_FALSE(FailedOutputs().empty());
    EXPECT_EQ(AssistantImpressionOuvert, 0);
  }
  ForgetFailedOutputs();
}

}  // namespace
}  // namespace velmora::testing
