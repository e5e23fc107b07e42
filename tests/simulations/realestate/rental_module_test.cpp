/*
 * Drives the window that lists a dossier's rental studies, through a scripted host that plays the
 * user's keys and records the commands it receives. A test stores a few study records, writes the
 * scenario, opens the current or the earlier module, then checks the commands sent, the records
 * left in the database, or the calls made to the editing, printing and wizard services it
 * replaced. The list key is derived from the dossier number and the couple's situation, both of
 * which must be in place before the module opens. Record buffers, services and producers are
 * shared state, so the fixture and some tests reset them.
 */
#include "simulations/realestate/rental_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/database/stored_values.h"
#include "platform/output_file.h"
#include "simulations/realestate/rental_fixture.h"
#include "simulations/realestate/rental_stored_values.h"
#include "simulations/realestate/study_list.h"
#include "simulations/realestate/rental_study_store.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

using testing::CleEtude;
using testing::kCleMartin;

// A row is a title, a regime label, a duration, an amount padded to nine characters and the record
// key, parted by tabs. The key in the last cell is what the window hands back through CLEFRETOUR.
const std::string kLigneMartin =
    "TABLE,AJOUTE,TABLE1=Pinel Villeurbanne 2024\tU - Pinel / Denormandie\t12\t   200000\t" +
    kCleMartin;
// The same flat studied with the household's own income typed in.
const std::string kLigneMartinImpot =
    "TABLE,AJOUTE,TABLE1=Pinel Villeurbanne - imp\xF4t du foyer saisi\tU - Pinel / Denormandie\t12\t"
    "   200000\tVELMOR00        010000013002";

// Adds to the shared rental fixture the helpers that read the transcript, a recording editor, and
// a clean table of print producers around each test.
class ModuleEtudesTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    ReinitialiseProducteurs();
  }
  void TearDown() override {
    // Some tests register producers that hold references to their own local vectors, so the
    // registrations must not outlive the test.
    ReinitialiseProducteurs();
    EtudesLocativesTest::TearDown();
  }
  // MARTIN's sample studies, the couple married.
  void Martin() {
    ChargeEchantillon();
    // The sample studies are stored under the household code 010000013. With a couple's situation
    // set, opening dossier 010000011 leads to that code.
    SituationCouple = 1;
  }
  // The commands of the program, without the host procedures of the bridge,
  // their tabs as the transcript escapes them put back.
  static std::vector<std::string> Commandes(testing::ScriptedHostForTest& hote) {
    std::vector<std::string> c;
    for (std::string l : hote.Commands()) {
      // The literal is cut in two because C is a hexadecimal digit: written in one piece, the
      // escape would swallow it. The same cut is needed wherever an accented letter comes before a
      // to f.
      if (l.rfind("EX\xE9" "CUTE(", 0) == 0) continue;
      for (size_t p = l.find("\\t"); p != std::string::npos; p = l.find("\\t", p + 1))
        l.replace(p, 2, "\t");
      c.push_back(l);
    }
    return c;
  }
  // Keeps the order and the repeats of the commands that begin with the given text, so the size of
  // the result tells how many times a row was sent or a window opened.
  static std::vector<std::string> Debutant(testing::ScriptedHostForTest& hote,
                                           const std::string& debut) {
    std::vector<std::string> c;
    for (const auto& l : Commandes(hote))
      if (l.rfind(debut, 0) == 0) c.push_back(l);
    return c;
  }
  // Compares the whole command, where Debutant accepts a beginning: a window name given here needs
  // its extension.
  static bool Envoyee(testing::ScriptedHostForTest& hote, const std::string& commande) {
    const auto c = Commandes(hote);
    return std::find(c.begin(), c.end(), commande) != c.end();
  }
  // Records the windows the editing driver was asked to show.
  std::vector<std::string> editions;
  // Replaces the editor by one that notes the key, the mode and the incoming answer as
  // "key|mode|answer", then gives its own answer. The default "ESC" ends the editing after one
  // call.
  void EditeurQuiNote(const char* reponse = "ESC") {
    ServicesEtudesLocativesCourants().editeRF = [this, reponse](ModuleEtudesLocatives&,
                                                               const std::string& cle,
                                                               const std::string& mode,
                                                               std::string& r) {
      editions.push_back(cle + "|" + mode + "|" + r);
      r = reponse;
    };
  }
  // Scenario of one passage through the list: the key of the chosen row is put in the return
  // field, then the button is pressed. A test chains several, one for each time the list is shown.
  static std::string Choisit(const std::string& cle, const std::string& touche) {
    return "window LSTVELMO\n set CLEFRETOUR = " + cle + "\n key " + touche + "\n";
  }
};

TEST_F(ModuleEtudesTest, TheListShowsTheDossiersStudiesWithTheirRegime) {
  Martin();
  testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  // The whole exchange is compared, order included: the table is emptied before its rows are
  // added, and the chosen key is fetched after the input and before the window closes.
  EXPECT_EQ(Commandes(hote),
            (std::vector<std::string>{"OUVRE,LSTVELMO.WDW", "TABLE,SUPPRIME,TABLE1,*", kLigneMartin,
                                      kLigneMartinImpot, "ECRAN,SAISIE", "ECRAN,RECUPERE,CLEFRETOUR",
                                      "FERME"}));
}

TEST_F(ModuleEtudesTest, AnEmptyDossierShowsOneEmptyRow) {
  Martin();
  testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("090000011");
  // The single row has no cells, hence no key that an action could pick up.
  EXPECT_EQ(Debutant(hote, "TABLE,AJOUTE"), std::vector<std::string>{"TABLE,AJOUTE,TABLE1="});
}

TEST_F(ModuleEtudesTest, ACouplesStudiesAreFiledUnderTheHouseholdCode) {
  struct Cas {
    uint8_t couple;
    const char* dossier;
    const char* cle;
  };
  // A single person's code is kept. For the other situations the ninth digit becomes 3, whether
  // the dossier was opened from the first or the second person. A code that is too short is padded
  // to nine characters, so that the program code starts at a fixed position.
  const Cas cas[] = {{0, "010000011", "010000011VELMOR"}, {1, "010000011", "010000013VELMOR"},
                     {2, "010000012", "010000013VELMOR"}, {3, "010000011", "010000013VELMOR"},
                     {0, "0100000", "0100000  VELMOR"}};
  for (const Cas& c : cas) {
    SituationCouple = c.couple;
    EXPECT_EQ(CleListeEtudesLocatives(c.dossier), c.cle) << int(c.couple);
  }
}

TEST_F(ModuleEtudesTest, TheListShowsEveryPersonsStudiesAndTheEarlierModulesLabels) {
  // The two codes expected in the list differ in their ninth digit alone. 060000023 differs in the
  // eighth and stays out, as does the VELMOR01 record, which shares the household's code and
  // sequence but is not a study of its own.
  Charge(Fiche("VELMOR00", "060000011", "001",
               "  @32 = text(60): Client, seul\n  @95 = text(1): B\n  @97 = int16: 9\n") +
         Fiche("VELMOR00", "060000013", "002",
               "  @32 = text(60): Foyer\n  @95 = text(1): U\n  @97 = int16: 30\n"
               "  @117 = single: 99999.5\n") +
         Fiche("VELMOR01", "060000013", "002", "  @32 = text(1): 2\n") +
         Fiche("VELMOR00", "060000023", "001", "  @32 = text(60): Autre dossier\n"));
  {
    testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
    OuvreSimAcquisImmoRF("060000011");
    // The comma of the first title becomes a space, since commas part the arguments of a command.
    // A duration of 9 is shown as 09, a missing amount as nine blanks, and 99 999.5 is rounded to
    // 100000.
    EXPECT_EQ(Debutant(hote, "TABLE,AJOUTE"),
              (std::vector<std::string>{
                  "TABLE,AJOUTE,TABLE1=Client  seul\tB - Nue propri\xE9t\xE9\t09\t         \t" +
                      CleEtude("060000011", "001"),
                  "TABLE,AJOUTE,TABLE1=Foyer\tU - Pinel / Denormandie\t30\t   100000\t" +
                      CleEtude("060000013", "002")}));
  }
  testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoNv("060000011");
  const auto lignes = Debutant(hote, "TABLE,AJOUTE");
  ASSERT_EQ(lignes.size(), 2u);
  // The earlier module has its own labels: it does not know letter B and shows it as undesignated,
  // and it names letter U without Denormandie.
  EXPECT_NE(lignes[0].find("\t0 - Non d\xE9sign\xE9\t"), std::string::npos);
  EXPECT_NE(lignes[1].find("\tU - Pinel\t"), std::string::npos);
}

TEST_F(ModuleEtudesTest, ANewStudyTakesTheHighestSequencePlusOne) {
  Martin();
  // The household then holds 001, 002 and 004, and the next number is 005: the gap at 003 is not
  // filled. The 007 stored under the first person's own code does not count.
  Charge(Fiche("VELMOR00", "010000013", "004") + Fiche("VELMOR00", "010000011", "007"));
  EditeurQuiNote();
  testing::ScriptedHostForTest hote("window LSTVELMO\n key NEW\nwindow LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  EXPECT_EQ(editions, std::vector<std::string>{CleEtude("010000013", "005") + "|UPD|BT1"});
  EXPECT_TRUE(EtudeImmoNouvelle);
  // The first study of a dossier is 001.
  EXPECT_EQ(NouvelleCleEtudeLocative("080000013VELMOR"), CleEtude("080000013", "001"));
}

TEST_F(ModuleEtudesTest, EditingRunsTheDriverUntilItIsLeft) {
  Martin();
  std::vector<std::string> reponses = {"BT3", "BT5", "RET"};
  // The answer the editor leaves is the one it receives at the next call: BT1 gives BT3, BT3 gives
  // BT5, BT5 gives RET, and RET goes back to the list.
  ServicesEtudesLocativesCourants().editeRF = [&](ModuleEtudesLocatives& m, const std::string&,
                                                  const std::string&, std::string& r) {
    editions.push_back(r);
    EXPECT_EQ(&m, ModuleEtudesOuvert());
    // The call has just been noted, so the size less one is its index. The list needs one answer
    // for each expected call.
    r = reponses[editions.size() - 1];
  };
  testing::ScriptedHostForTest hote(Choisit(kCleMartin, "RET") + "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  EXPECT_EQ(editions, (std::vector<std::string>{"BT1", "BT3", "BT5"}));
  // The open module can be reached while the editor runs and is withdrawn once the list is closed.
  EXPECT_EQ(ModuleEtudesOuvert(), nullptr);
}

TEST_F(ModuleEtudesTest, TheEarlierModuleMovesBetweenItsThreeWindows) {
  Martin();
  std::vector<std::string> vues;
  // Each answer names the next window: BT4 leads to the second, BT6 and BT9 to the third, BT2 back
  // to the first. TF0 leaves the loop, so five answers give five views.
  std::vector<std::string> reponses = {"BT4", "BT6", "BT2", "BT9", "TF0"};
  const auto fenetre = [&](const char* nom) {
    // The window's name is copied because the parameter is gone when the returned function runs.
    // The two vectors are held by reference, so the three windows share one journal and one list
    // of answers.
    return [&, nom](ModuleEtudesLocatives&, const std::string&, const std::string&, std::string& r) {
      vues.push_back(std::string(nom) + ":" + r);
      r = reponses[vues.size() - 1];
    };
  };
  ServicesEtudesLocativesCourants().saisieNv1 = fenetre("1");
  ServicesEtudesLocativesCourants().saisieNv2 = fenetre("2");
  ServicesEtudesLocativesCourants().resultatsNv = fenetre("3");
  testing::ScriptedHostForTest hote(Choisit(kCleMartin, "RET") + "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoNv("010000011");
  EXPECT_EQ(vues, (std::vector<std::string>{"1:BT1", "2:BT4", "3:BT6", "1:BT2", "3:BT9"}));
}

TEST_F(ModuleEtudesTest, ACopyTakesTheNextSequenceWithItsLoans) {
  Martin();
  Charge(Fiche("VELMOR00", "010000013", "004"));
  testing::ScriptedHostForTest hote(Choisit(kCleMartin, "DUP") + "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  const std::string copie = CleEtude("010000013", "005");
  // The checks below read the global study and loan buffers, so the copy must be loaded into them
  // first.
  Recharge(copie);
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "Copie de Pinel Villeurbanne 2024");
  EXPECT_EQ(SimAcquisImmoNv.Sequence.Get(), "005");
  EXPECT_FLOAT_EQ(SimAcquisImmoNv.VALACQ.Get(), 200000);
  EXPECT_FLOAT_EQ(EmpruntsEtude[0].MTTEMP.Get(), 180000);
  // The loan must carry the copy's sequence as well. With the old one in its record it would still
  // point to the study it was copied from.
  EXPECT_EQ(EmpruntsEtude[0].Sequence.Get(), "005");
  EXPECT_TRUE(Stockee(kCleMartin));
  // The list shown again holds the copy: MARTIN's two studies and 004, then
  // the same with 005.
  EXPECT_EQ(Debutant(hote, "TABLE,AJOUTE").size(), 3u + 4u);
}

// After an action the list is filled and sorted again: the highlight is on
// the study the adviser acted on (a copy: the copy), whatever its row.
TEST_F(ModuleEtudesTest, TheHighlightFollowsTheStudyActedOn) {
  struct Cas { std::string cle; const char* touche; const char* surligne; };
  // The tab that ends each expected text closes the title cell, so a longer title that merely
  // begins the same way would not pass.
  const Cas cas[] = {
      {kCleMartin, "RET", "Pinel Villeurbanne 2024\t"},
      {"VELMOR00        010000013002", "RET", "Pinel Villeurbanne - imp\xF4t du foyer saisi\t"},
      {kCleMartin, "DUP", "Copie de Pinel Villeurbanne 2024\t"},
  };
  Martin();
  EditeurQuiNote();
  for (const auto& c : cas) {  // the copy last: the others find the sample as it is
    testing::ScriptedHostForTest hote(Choisit(c.cle, c.touche) + "window LSTVELMO\n key ESC\n");
    OuvreSimAcquisImmoRF("010000011");
    const std::string ligne = testing::LigneSurlignee(Commandes(hote));
    EXPECT_EQ(ligne.rfind(c.surligne, 0), 0u) << c.touche << " " << ligne;
  }
}

TEST_F(ModuleEtudesTest, ACopysTitleIsCutToSixtyCharacters) {
  const std::string titre(58, 'x');
  Charge(Fiche("VELMOR00", "070000011", "002", "  @32 = text(60): " + titre + "\n"));
  ASSERT_TRUE(DupliqueSimAcquisImmoRF(CleEtude("070000011", "002")));
  Recharge(CleEtude("070000011", "003"));
  // "Copie de " takes 9 of the 60 characters, which leaves 51 of the original 58.
  EXPECT_EQ(SimAcquisImmoNv.LIBELLE.Get(), "Copie de " + titre.substr(0, 51));
  // A study that is not stored is not copied.
  EXPECT_FALSE(DupliqueSimAcquisImmoRF(CleEtude("070000011", "009")));
  // 004 is the number a copy would have taken, 003 having just been used.
  EXPECT_FALSE(Stockee(CleEtude("070000011", "004")));
}

TEST_F(ModuleEtudesTest, SequenceNineHundredNinetyNineIsTheLast) {
  Charge(Fiche("VELMOR00", "070000013", "999") + Fiche("VELMOR00", "070000013", "001"));
  testing::ScriptedHostForTest hote("");
  // The number follows the highest one stored, so 999 blocks the dossier even though 002 to 998
  // are free. The empty key tells the caller that there is none.
  EXPECT_EQ(NouvelleCleEtudeLocative("070000013VELMOR"), "");
  EXPECT_FALSE(DupliqueSimAcquisImmoRF(CleEtude("070000013", "001")));
  // One message comes from asking for a key and one from the copy, which is given up. Nothing else
  // is sent to the host.
  EXPECT_EQ(hote.Commands(),
            std::vector<std::string>(
                2, "ERREUR,Ce dossier contient d\xE9j\xE0 999 simulations de ce type."));
}

TEST_F(ModuleEtudesTest, ADeletionAsksFirstAndTakesTheLoansToo) {
  Martin();
  // The first request is refused with ESC and returns to the list, the second is confirmed with
  // RET. The list is therefore shown three times, the last time without the study.
  testing::ScriptedHostForTest hote(Choisit(kCleMartin, "DST") + "window SUPPRES\n key ESC\n" +
                                    Choisit(kCleMartin, "DST") + "window SUPPRES\n key RET\n" +
                                    "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  EXPECT_EQ(Debutant(hote, "OUVRE,SUPPRES").size(), 2u);
  EXPECT_FALSE(Stockee(kCleMartin));
  EXPECT_FALSE(Stockee(CleEmpruntEtude(kCleMartin, 1)));
  // Kept after the first confirmation was refused: the list still showed it.
  EXPECT_EQ(Debutant(hote, "TABLE,AJOUTE,TABLE1=Pinel Villeurbanne 2024").size(), 2u);
}

TEST_F(ModuleEtudesTest, OnlyAListedKeyDrivesAnAction) {
  Martin();
  Charge(Fiche("VELMOR00", "020000013", "001"));
  EditeurQuiNote();
  const std::string autre = CleEtude("020000013", "001");
  // The window could hand back a key that is not in its rows. Here it returns another dossier's
  // study for each action, then a loan record of MARTIN's own study, whose deletion would leave
  // the study without its loan.
  testing::ScriptedHostForTest hote(
      Choisit(autre, "DST") + Choisit(autre, "DUP") + Choisit(autre, "RET") +
      Choisit("VELMOR01        010000013001", "DST") + "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  EXPECT_FALSE(Envoyee(hote, "OUVRE,SUPPRES.WDW"));
  EXPECT_TRUE(editions.empty());
  EXPECT_TRUE(Stockee(autre));
  EXPECT_FALSE(Stockee(CleEtude("020000013", "002")));
  EXPECT_TRUE(Stockee(CleEmpruntEtude(kCleMartin, 1)));
}

TEST_F(ModuleEtudesTest, AConsultedDossierOffersNoChange) {
  Martin();
  ModeConsultation = true;
  EditeurQuiNote();
  // The script presses the disabled buttons all the same: greying them is not enough, the module
  // must also ignore the answers.
  testing::ScriptedHostForTest hote("window LSTVELMO\n key NEW\n" + Choisit(kCleMartin, "DUP") +
                                    Choisit(kCleMartin, "DST") + Choisit(kCleMartin, "RET") +
                                    "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("010000011");
  for (const char* bouton : {"NEW", "DUP", "DST"})
    EXPECT_TRUE(Envoyee(hote, std::string("ECRAN,SELECTION,I,") + bouton)) << bouton;
  EXPECT_FALSE(Envoyee(hote, "OUVRE,SUPPRES.WDW"));
  // Only the edit runs, to be looked at.
  EXPECT_EQ(editions, std::vector<std::string>{kCleMartin + "|UPD|BT1"});
  // MARTIN has 001 and 002, so 003 is where a new study or a copy would have gone.
  EXPECT_FALSE(Stockee(CleEtude("010000013", "003")));
}

TEST_F(ModuleEtudesTest, AListTitleStaysOneCell) {
  Charge(Fiche("VELMOR00", "060000011", "001", "  @32 = hex: 0C" +
                                                   std::string("412C420943") + "0A44\n"));
  SituationCouple = 0;
  testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoRF("060000011");
  const auto lignes = Debutant(hote, "TABLE,AJOUTE");
  ASSERT_EQ(lignes.size(), 1u);
  // The command's fixed beginning, "TABLE,AJOUTE,TABLE1=", is 20 characters long; the title runs
  // from there to the first tab.
  const std::string titre = lignes[0].substr(20, lignes[0].find('\t') - 20);
  EXPECT_EQ(titre.find_first_of(",\t\r\n"), std::string::npos) << titre;
  // Four tabs make five cells. One more coming from the title would shift the others and move the
  // key out of the cell it is read from.
  EXPECT_EQ(std::count(lignes[0].begin(), lignes[0].end(), '\t'), 4);
}

// One way through the choice of sections, with the producer calls it must cause. A call is noted
// as name, study key, copies, section flags and the length of the print key, parted by bars.
struct CasImpression {
  const char* nom;
  std::string choix;  // the scenario of SAIWSIMM (and of the message window)
  std::vector<std::string> appels;
};

TEST_F(ModuleEtudesTest, TheOwnPrintPathWritesTheChosenSections) {
  Martin();
  ChargeEchantillon("MESSAGES");
  // This mode keeps the module's own print: the choice window, then the producers called by name,
  // without the wizard.
  ServicesEtudesLocativesCourants().modeImpression = [] { return "Ancienne"; };
  std::vector<std::string> appels;
  for (const char* nom : {"EcritEnteteImpSimAcquisImmoRF", "EcritParametresSimAcquisImmoRF",
                          "EcritFiscaliteSimAcquisImmoRF"})
    EnregistreProducteur(nom, [&appels, nom](AppelProducteur& a) {
      appels.push_back(std::string(nom) + "|" + a.cle + "|" + std::to_string(a.exemplaires) +
                       "|" + a.drapeaux + "|" + std::to_string(a.cleImpression.size()));
    });
  // The heading alone receives the number of copies and the flags; the two calls after it have 0
  // and an empty text. Of the print key only the length is compared.
  const std::string e = "EcritEnteteImpSimAcquisImmoRF|" + kCleMartin + "|1|";
  const std::string p = "EcritParametresSimAcquisImmoRF|" + kCleMartin + "|0||14";
  const std::string f = "EcritFiscaliteSimAcquisImmoRF|" + kCleMartin + "|0||14";
  const std::string rien = "set CHOIX1 = 0\n set CHOIX2 = 0\n set CHOIX3 = 0\n set CHOIX4 = 0\n"
                           " set CHOIX5 = 0\n set CHOIX6 = 0\n";
  // The flags hold one letter per box, O for chosen and N for not, and the seventh is N
  // throughout. The boxes start ticked, as the first case sets none and gets six O. With the first
  // box alone the tax producer is not called; with the fourth alone it is. After the message the
  // boxes are still cleared, so ticking the fourth gives NNNONNN.
  const CasImpression cas[] = {
      // The study has no side account: its section is off and hidden.
      {"all", "window SAIWSIMM\n key TF0\n", {e + "OOOOOON|14", p, f}},
      {"first only",
       "window SAIWSIMM\n set CHOIX2 = 0\n set CHOIX3 = 0\n set CHOIX4 = 0\n set CHOIX5 = 0\n"
       " set CHOIX6 = 0\n key TF0\n",
       {e + "ONNNNNN|14", p}},
      {"abandoned", "window SAIWSIMM\n key ESC\n", {}},
      {"none, then abandoned", "window SAIWSIMM\n " + rien + " key TF0\nwindow MESSINFO\n key ESC\n", {}},
      {"none, then one",
       "window SAIWSIMM\n " + rien + " key TF0\nwindow MESSINFO\n key TF0\n"
       "window SAIWSIMM\n set CHOIX4 = 1\n key TF0\n",
       {e + "NNNONNN|14", p, f}},
  };
  for (const CasImpression& c : cas) {
    appels.clear();
    testing::ScriptedHostForTest hote(Choisit(kCleMartin, "IMP") + c.choix +
                                      "window LSTVELMO\n key ESC\n");
    OuvreSimAcquisImmoRF("010000011");
    EXPECT_EQ(appels, c.appels) << c.nom;
    EXPECT_TRUE(Envoyee(hote, "ECRAN,SELECTION,I,CHOIX7")) << c.nom;
  }
}

TEST_F(ModuleEtudesTest, TheNewPrintModeOpensTheWizardOnTheModulesPrintCode) {
  Martin();
  std::vector<std::string> assistants;
  // Written in small letters here and with a capital in the test on negative rents: both spellings
  // lead to the wizard.
  ServicesEtudesLocativesCourants().modeImpression = [] { return "nouvelle"; };
  ServicesEtudesLocativesCourants().lanceAssistant = [&](const std::string& code,
                                                         const std::string& cle,
                                                         const std::string& cleImpression) {
    assistants.push_back(code + "|" + cle + "|" + std::to_string(cleImpression.size()));
  };
  {
    // The first host goes out of scope before the second is created, so that each opening plays
    // its own script.
    testing::ScriptedHostForTest hote(Choisit(kCleMartin, "IMP") + "window LSTVELMO\n key ESC\n");
    OuvreSimAcquisImmoRF("010000011");
  }
  testing::ScriptedHostForTest hote(Choisit(kCleMartin, "IMP") + "window LSTVELMO\n key ESC\n");
  OuvreSimAcquisImmoNv("010000011");
  // The two modules pass the same study but a different print code, and the code alone tells the
  // wizard which module's documents to offer.
  EXPECT_EQ(assistants, (std::vector<std::string>{"IMPVELMORRF|" + kCleMartin + "|14",
                                                  "IMPVELMOR|" + kCleMartin + "|14"}));
}

// MARTIN's study stored with a negative rent, as a damaged disk or a
// hand-made archive leaves it: printed from the module's list in either
// mode (the older layout's own print, the wizard), it is refused with the
// study and the field named, no row is written and the run fails.
TEST_F(ModuleEtudesTest, AStoredNegativeRentIsRefusedByEitherPrintOfTheList) {
  Martin();
  ChargeEchantillon("MESSAGES");
  EnregistreValeursEtudesLocatives();
  // The record must be read first: that makes it current, so that HModifie rewrites it, and fills
  // the buffer changed in between.
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", kCleMartin));
  const float loyer = -12000.f;
  // The offset is that of the first element of the rents, which is why the message expected below
  // speaks of year 1.
  std::memcpy(TamponHF("PRODUITS") + offsetof(RSimAcquisImmoNv, REVENUS), &loyer, sizeof loyer);
  HModifie("PRODUITS");
  std::vector<std::string> appels;
  for (const char* nom : {"EcritEnteteImpSimAcquisImmoNv", "EcritParametresSimAcquisImmoNv",
                          "EcritFiscaliteSimAcquisImmoNv"})
    EnregistreProducteur(nom, [&appels, nom](AppelProducteur&) { appels.push_back(nom); });
  const struct {
    const char* mode;
    const char* suite;  // the wizard's window, when it shows
  } cas[] = {{"Ancienne", ""}, {"Nouvelle", "form Impression\n  click SBN_quitter\n"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.mode);
    appels.clear();
    // Failed outputs are remembered beyond one print. Without this, the failure of the first mode
    // would satisfy the check of the second.
    ForgetFailedOutputs();
    ServicesEtudesLocativesCourants().modeImpression = [&c] { return std::string(c.mode); };
    // The real launcher is used here, not a recorder, because the refusal has to come from the
    // path the wizard follows.
    ServicesEtudesLocativesCourants().lanceAssistant = LanceAssistantEtude;
    testing::ScriptedHostForTest hote(Choisit(kCleMartin, "IMP") + c.suite +
                                      "window LSTVELMO\n key ESC\n");
    OuvreSimAcquisImmoNv("010000011");
    EXPECT_EQ(appels, std::vector<std::string>{});
    const std::vector<std::string> erreurs = Debutant(hote, "ERREUR,");
    // Stops the test when there is no message, since front() on an empty vector is undefined.
    ASSERT_FALSE(erreurs.empty());
    EXPECT_NE(erreurs.front().find("VELMOR00 010000013001"), std::string::npos) << erreurs.front();
    EXPECT_NE(erreurs.front().find("\xAB loyers (ann\xE9" "e 1) \xBB"), std::string::npos)
        << erreurs.front();
    EXPECT_FALSE(FailedOutputs().empty());
  }
  // Leaves no failure and no registered study values behind for the tests that follow.
  ForgetFailedOutputs();
  ReinitialiseValeursEtudes();
}

}  // namespace
}  // namespace velmora
