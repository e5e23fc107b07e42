#include "shell/dossiers/dossier_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "common/scratch_folder.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "platform/settings.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/files.h"
#include "platform/zip.h"
#include "shell/archives/transfer_services.h"
#include "shell/dossiers/dossier_fixture.h"
#include "shell/shell_fixture.h"

namespace velmora {
namespace {

using testing::AjouteFiche;
using testing::CompteFiches;

bool ContientLigne(const std::vector<std::string>& lignes, const std::string& debut) {
  return std::any_of(lignes.begin(), lignes.end(),
                     [&](const std::string& l) { return l.rfind(debut, 0) == 0; });
}

class RechercheTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    TransactionHF ensemble;
    AjouteFiche("UTILISAT", "NUMCOMMER", "01");
    AjouteFiche("CLIENT", "CODCLI", "010001001",
                {{4, "DUPONT"}, {6, "Jean"}, {13, "M"}, {14, "1"}, {7, "3 rue des Lilas"},
                 {9, "69002"}, {10, "LYON"}, {11, "0472000000"}, {18, "PL001"}});
    AjouteFiche("CLIENT", "CODCLI", "010001002", {{4, "DUPONT"}, {6, "Marie"}, {14, "2"}});
    AjouteFiche("CLIENT", "CODCLI", "010002001", {{4, "DURAND"}, {6, "Luc"}, {13, "C"}});
    AjouteFiche("CLIENT", "CODCLI", "010003001", {{4, "MARTIN"}, {6, "Anne"}, {13, "C"}});
    AjouteFiche("PROFES", "CODPROF", "PL001", {{8, "Pharmacien"}});
    ASSERT_TRUE(ensemble.Valide());
  }
};

TEST_F(RechercheTest, TheBeginningOfANameListsTheDossiersFromItToItFollowedByZ) {
  testing::ScriptedHostForTest hote(
      "window CHERCHCL\n set NOM = DU\n key TF0\n"
      "window LSTCLI2\n set CODCLI = 010002001\n key RET\n");
  std::string code = "010003001";
  std::string reponse;
  RechercheDossierClient(code, reponse, "");
  EXPECT_EQ(code, "010002001");
  EXPECT_EQ(reponse, "RET");
  const auto commandes = hote.Commands();
  EXPECT_TRUE(ContientLigne(commandes, "LISTE,AJOUTE,TABLECLI=DUPONT Jean"));
  EXPECT_TRUE(ContientLigne(commandes, "LISTE,AJOUTE,TABLECLI=DURAND Luc"));
  EXPECT_FALSE(ContientLigne(commandes, "LISTE,AJOUTE,TABLECLI=MARTIN"));
}

// A code typed into the list that names no client record (a dossier whose
// CLIENT record was deleted, or a mistyped one) is said and opens nothing; a
// deletion still reaches it.
TEST_F(RechercheTest, ATypedCodeWithoutAClientRecordIsRefusedWithAMessage) {
  struct Cas {
    const char* code;
    const char* mode;
    const char* attendu;  // the code chosen; empty: refused
  };
  const Cas cas[] = {
      {"010002001", "", "010002001"},
      {"010009001", "", ""},
      {"0100020", "", ""},
      {"010009001", "DEL", "010009001"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.code) + " " + c.mode);
    testing::ScriptedHostForTest hote(std::string("window CHERCHCL\n set NOM = DU\n key TF0\n"
                                                  "window LSTCLI2\n set CODCLI = ") +
                                      c.code + "\n key RET\n");
    std::string code;
    std::string reponse;
    RechercheDossierClient(code, reponse, c.mode);
    EXPECT_EQ(code, c.attendu);
    const auto commandes = hote.Commands();
    if (*c.attendu != '\0') {
      EXPECT_EQ(reponse, "RET");
      EXPECT_FALSE(ContientLigne(commandes, "ERREUR,"));
    } else {
      EXPECT_EQ(reponse, "ESC");
      EXPECT_TRUE(ContientLigne(commandes, std::string("ERREUR,Le dossier ") + c.code +
                                               " n'a pas de fiche client : il n'est pas ouvert."));
    }
  }
}

// The rows of the dossier list: the name column of each "LISTE,AJOUTE".
std::vector<std::string> NomsListes(const std::vector<std::string>& commandes) {
  const std::string ajout = "LISTE,AJOUTE,TABLECLI=";
  std::vector<std::string> noms;
  for (const std::string& c : commandes)
    if (c.rfind(ajout, 0) == 0) noms.push_back(c.substr(ajout.size(), c.find("\\t") - ajout.size()));
  return noms;
}

TEST_F(RechercheTest, ASearchFindsTheNamesThatBeginWithTheTextWhateverTheirCase) {
  {
    // A name entered in small letters with an accent.
    TransactionHF ajout;
    AjouteFiche("CLIENT", "CODCLI", "010004001", {{4, "Marchand"}, {6, "Zo\xE9"}, {13, "C"}});
    ASSERT_TRUE(ajout.Valide());
  }
  struct Cas {
    const char* tape;
    std::vector<std::string> listes;
  };
  const Cas cas[] = {
      {"MAR", {"MARCHAND Zo\xE9", "MARTIN Anne"}},
      {"mar", {"MARCHAND Zo\xE9", "MARTIN Anne"}},
      {"Mart", {"MARTIN Anne"}},
      {"du", {"DUPONT Jean", "DURAND Luc"}},
      {"", {"DUPONT Jean", "DURAND Luc", "MARCHAND Zo\xE9", "MARTIN Anne"}},
      {"x", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.tape);
    testing::ScriptedHostForTest hote(std::string("window CHERCHCL\n set NOM = ") + c.tape +
                                      "\n key TF0\nwindow LSTCLI2\n key ESC\n");
    std::string code;
    std::string reponse;
    RechercheDossierClient(code, reponse, "");
    EXPECT_EQ(NomsListes(hote.Commands()), c.listes);
    EXPECT_EQ(reponse, "ESC");
  }
}

TEST_F(RechercheTest, AllDossiersListsEveryDossierAfterASearchThatFoundNone) {
  testing::ScriptedHostForTest hote(
      "window CHERCHCL\n set NOM = XYZ\n key TF0\n"
      "window LSTCLI2\n current _TOUS\n key RET\n"
      "window LSTCLI2\n set CODCLI = 010003001\n key RET\n");
  std::string code;
  std::string reponse;
  RechercheDossierClient(code, reponse, "");
  EXPECT_EQ(NomsListes(hote.Commands()),
            (std::vector<std::string>{"DUPONT Jean", "DURAND Luc", "MARTIN Anne"}));
  // The button is shown on this list, and the cursor goes to the rows it lists.
  EXPECT_TRUE(testing::CommandeEnvoyee(hote, "ECRAN,SELECTION,+,_TOUS"));
  EXPECT_TRUE(testing::CommandeEnvoyee(hote, "ECRAN,PREMIER,TABLECLI"));
  EXPECT_EQ(code, "010003001");
  EXPECT_EQ(reponse, "RET");
}

TEST_F(RechercheTest, EscapeAtTheSearchOrAnAdviserlessSessionChoosesNothing) {
  {
    testing::ScriptedHostForTest hote("window CHERCHCL\n key ESC\n");
    std::string code = "010003001";
    std::string reponse;
    RechercheDossierClient(code, reponse, "");
    EXPECT_EQ(reponse, "ESC");
  }
  {
    testing::ScriptedHostForTest hote("");
    NumeroUtilisateur.clear();
    std::string code;
    std::string reponse;
    RechercheDossierClient(code, reponse, "");
    EXPECT_EQ(reponse, "ESC");
    EXPECT_TRUE(hote.Commands().empty());
  }
}

TEST_F(RechercheTest, ConfirmedDeletionRemovesTheCoupleAndLeavesNoCurrentDossier) {
  SituationCouple = 0;
  testing::ScriptedHostForTest hote(
      "window CHERCHCL\n set NOM = DUP\n key TF0\n"
      "window LSTCLI2\n set CODCLI = 010001001\n key RET\n"
      "window CONFSUPP\n key TF0\n");
  std::string code = "010001001";
  SupprimeDossierClient(code);

  EXPECT_EQ(code, "");
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01000100"), 0);
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01000200"), 1);
  const auto commandes = hote.Commands();
  EXPECT_TRUE(ContientLigne(commandes, "AFFICHE,NOM=Jean DUPONT"));
  EXPECT_TRUE(ContientLigne(commandes, "AFFICHE,NOMCON=Marie DUPONT"));
}

TEST_F(RechercheTest, EscapedConfirmationKeepsTheDossierButNotAsCurrent) {
  testing::ScriptedHostForTest hote("window CONFSUPP\n key ESC\n");
  std::string code = "010002001";
  ConfirmeSuppressionDossier(code);
  EXPECT_EQ(code, "");
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01000200"), 1);
}

TEST_F(RechercheTest, DeletionPreparationGivesTheDossierItsFirstAddressAndProfession) {
  ChargeClientSuppression("010001001");
  EXPECT_EQ(SituationCouple, 1);
  EXPECT_EQ(TexteItemHF("CLIENT", 60), "Pharmacien");
  ASSERT_TRUE(LitEnregistrementExact("ADRESSES", "CODADR", "01000100001"));
  EXPECT_EQ(TexteItemHF("ADRESSES", 5), "69002");
  EXPECT_EQ(TexteItemHF("ADRESSES", 6), "LYON");
  EXPECT_EQ(TexteItemHF("ADRESSES", 7), "0472000000");
  EXPECT_EQ(TexteItemHF("ADRESSES", 11), "E");
  // The record is stored only once.
  ChargeClientSuppression("010001001");
  EXPECT_EQ(CompteFiches("ADRESSES", "CODADR", "01000100"), 1);
}

TEST_F(RechercheTest, LocalDossiersMarkedXGoBackMarked3Stay) {
  // A central site: a folder whose store has the advisers' file.
  DossierTemporaire central;
  HSubstRep("D:\\KORVAN", central.chemin());
  HCreationSiInexistant("UTILISAT");
  HSubstRep("D:\\KORVAN", dossier.chemin());
  CheminSiteCentral = central.chemin() + "/";
  ModeReseau = 1;
  {
    TransactionHF ensemble;
    for (const char* code : {"010001001", "010002001", "010003001"}) {
      LitEnregistrementExact("CLIENT", "CODCLI", code);
      EcritTexteItemHF("CLIENT", 62, std::string(code) == "010001001" ? "X" : "3");
      HModifie("CLIENT");
    }
    // Another adviser's dossier and a simulation are never sent.
    AjouteFiche("CLIENT", "CODCLI", "020004001", {{4, "PETIT"}, {62, "X"}});
    AjouteFiche("CLIENT", "CODCLI", "011001011", {{4, "(2) DUPONT"}, {62, "X"}});
    ASSERT_TRUE(ensemble.Valide());
  }
  RenvoieDossiersLocaux();
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01000100"), 0);
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01000200"), 1);
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "02000400"), 1);
  EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", "01100101"), 1);
}

// At set-up and at shutdown the return runs before any transfer screen has
// loaded the session into the archive services.
TEST_F(RechercheTest, AReturnedDossierLeavesOnlyOnceItsArchiveIsOnTheCentralSite) {
  for (const FichierHF& f : CatalogueHF()) HCreationSiInexistant(f.nom);
  DossierTemporaire travail;
  RepertoireTemporaire = travail.chemin() + "/";
  ModeReseau = 1;
  IdentifiantPoste = "POSTE001";
  ReinitialiseServicesArchives();
  struct Cas {
    const char* nom;
    std::string code;
    const char* marque;  // the transfer mark
    bool placePrise;     // the central site already has a file under the dossier's name
    const char* reponses;
    bool renvoye;  // the dossier left this workstation
    bool archive;  // a file stands under its name on the central site
  };
  const char* kMessages = "window MESSERR\n  key RET\n";
  const Cas cas[] = {
      {"a free place", "010002001", "", false, "", true, true},
      {"a place taken", "010003001", "", true, kMessages, false, true},
      // A dossier that cannot be exported goes only if the user agrees.
      {"mark 4, deletion declined", "010003001", "4", false, "no\n", false, false},
      {"mark 4, deletion accepted", "010003001", "4", false, "yes\n", true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierTemporaire central;
    HSubstRep("D:\\KORVAN", central.chemin());
    HCreationSiInexistant("UTILISAT");
    HSubstRep("D:\\KORVAN", dossier.chemin());
    CheminSiteCentral = central.chemin() + "/";
    const std::string code8 = c.code.substr(0, 8);
    const std::filesystem::path archive =
        std::filesystem::path(central.chemin()) / "01" / (code8 + ".ZXT");
    if (c.placePrise) {
      std::filesystem::create_directories(archive.parent_path());
      std::ofstream(archive) << "ancien";
    }
    for (const char* code : {"010001001", "010002001", "010003001"}) {
      if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) continue;
      EcritTexteItemHF("CLIENT", 62, code == c.code ? c.marque : "3");
      HModifie("CLIENT");
    }
    // A failure is told in the message window.
    testing::ScriptedHostForTest hote(c.reponses);

    RenvoieDossiersLocaux();

    EXPECT_EQ(CompteFiches("CLIENT", "CODCLI", code8), c.renvoye ? 0 : 1);
    ASSERT_EQ(std::filesystem::exists(archive), c.archive);
    if (!c.archive) {
      // nothing was sent
    } else if (c.renvoye) {
      const std::vector<std::string> membres = ZipMemberNames(archive.string());
      EXPECT_NE(std::find(membres.begin(), membres.end(), "CLIENT.PXT"), membres.end());
      HFerme("");
      HSubstRep("D:\\KORVAN", central.chemin());
      EXPECT_TRUE(LitEnregistrementExact("DOSSIER", "CODCLI", c.code));
      HFerme("");
      HSubstRep("D:\\KORVAN", dossier.chemin());
    } else {
      std::ifstream lu(archive);
      std::string contenu;
      std::getline(lu, contenu);
      EXPECT_EQ(contenu, "ancien");
    }
    EXPECT_FALSE(std::filesystem::exists(archive.string() + ".tmp"));
  }
  RepertoireTemporaire.clear();
  ReinitialiseServicesArchives();
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The Z7K edition leaving a dossier writes its export file into the folder
// kept in the parameter file.
TEST_F(RechercheTest, TheZ7KEditionExportsTheDossierItLeaves) {
  testing::ScratchFolder installation;
  testing::ScratchFolder sortie;
  std::filesystem::create_directories(installation.path() + "/Prog");
  std::filesystem::create_directories(installation.path() + "/FIC01");
  SetInstallFolder(installation.path() + "/Prog");
  TParamDTA().EcritParametre("INTERFACEZ7K", sortie.path());
  CodeEdition = "Z7K";
  testing::ScriptedHostForTest hote("");
  ExporteDossierEditionZ7K("010001001");
  CodeEdition.clear();
  SetInstallFolder("");
  std::ifstream f(sortie.path() + "/QORZ7K_01000100.TXT", std::ios::binary);
  ASSERT_TRUE(f.good());
  std::string premiere;
  std::getline(f, premiere);
  EXPECT_EQ(premiere, "DEBUTDOSSIER;;\r");
  std::string tout((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(tout.find("NOM;DUPONT;\r\n"), std::string::npos);
  EXPECT_NE(tout.find("FINDOSSIER;;\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora
