/*
 * Runs the login, adviser-choice, central-site and adviser-identity dialogs against a scripted
 * host, then checks the database records, PARAM.DTA and the global login state they leave. Each
 * script is a text of windows, field values and keys, which stands in for the user; the host also
 * records the commands the dialogs send. Two folders are in play, the local one and the central
 * site, and record calls act on whichever is current, so helpers that switch to the central site
 * must switch back. Advisers are therefore added first, then the host is created, then the dialog
 * is called.
 */
#include "shell/users/login.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "platform/settings.h"
#include "shell/shell_fixture.h"
#include "shell/users/adviser_identity.h"
#include "shell/users/choice_lists.h"
#include "shell/users/passwords.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
using testing::ScriptedHostForTest;
using Commands = std::vector<std::string>;

// Filled with designated initialisers, which must follow the order of declaration. The defaults
// describe an ordinary adviser who is not connected anywhere.
struct Conseiller {
  std::string numero;
  std::string login;
  // Holds the manager's login, not his number: DURAND is managed by MARTIN when this is "MARTIN".
  std::string responsable = "";
  std::string niveau = "000";
  // The workstation the adviser is marked as connected on; empty means not connected.
  std::string poste = "";
  // Goes into item 13 as readable text, as an older installation kept it. Passwords given through
  // EnregistreMotDePasse are stored as a hash instead.
  std::string motDePasseClair = "";
  // The starting point for the numbering checks: a confirmed login over another workstation's mark
  // moves it on from here.
  std::string dernierClient = "000010";
};

// A central site and a local database, the program folder of an
// installation, and this workstation's identifier.
class Login : public testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Saved before it is replaced, because the install folder is shared by the whole process and
    // TearDown must put it back for the tests that follow.
    ancienProgramme_ = InstallFolder();
    std::filesystem::create_directories(installation_ / "prog");
    SetInstallFolder(installation_ / "prog");
    EcritParamDTA("RESEAU=1,\n");
    CheminSiteCentral = central_.chemin() + "/";
    IdentifiantPoste = "POSTE001";
    // These are globals, so a login made by an earlier test would otherwise still be visible here.
    NumeroUtilisateur.clear();
    NumeroUtilisateurConnecte.clear();
    ModeReseau = 1;
  }
  void TearDown() override {
    SetInstallFolder(ancienProgramme_);
    ShellTest::TearDown();
  }

  // Supplies the section heading itself; callers pass whole lines, each ending with a comma and a
  // line break.
  void EcritParamDTA(const std::string& lignes) {
    installation_.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\n" + lignes);
  }

  // Adds the adviser to the current folder's UTILISAT.
  static void Ajoute(const Conseiller& c) {
    // Blanks the record buffer so that nothing from a previously read or added adviser slips into
    // the items not set below.
    HRaz("UTILISAT");
    EcritTexteItemHF("UTILISAT", 1, c.numero);
    EcritTexteItemHF("UTILISAT", 13, c.motDePasseClair);
    EcritTexteItemHF("UTILISAT", 20, c.login);
    EcritTexteItemHF("UTILISAT", 21, c.responsable);
    EcritTexteItemHF("UTILISAT", 22, c.niveau);
    EcritTexteItemHF("UTILISAT", 23, c.dernierClient);
    // With the quota of 5 in item 26, this counter goes from 3 to 8 when the numbers are moved on.
    EcritTexteItemHF("UTILISAT", 24, "000003");
    EcritTexteItemHF("UTILISAT", 25, c.poste);
    EcritReelItemHF("UTILISAT", 26, 5);
    HAjoute("UTILISAT");
  }

  // The password has to be recorded before the return to the local site, since
  // EnregistreMotDePasse works on the current folder. With an empty motDePasse no hash is recorded
  // at all.
  static void AjouteCentral(const Conseiller& c, const std::string& motDePasse = "") {
    BasculeSiteCentral();
    Ajoute(c);
    if (!motDePasse.empty()) EnregistreMotDePasse(c.numero, motDePasse);
    RevientSiteLocal();
  }

  // Reads one item of an adviser's central record. The text is copied into valeur while the
  // central site is still current, and the local folder is current again on return.
  static std::string ItemCentral(const std::string& numero, int item) {
    BasculeSiteCentral();
    LitEnregistrementExact("UTILISAT", "NUMCOMMER", numero);
    const std::string valeur = TexteItemHF("UTILISAT", item);
    RevientSiteLocal();
    return valeur;
  }

  // One full attempt at the login window. Attempts are joined end to end to script several tries,
  // and the answers to questions go between them.
  static std::string Saisie(const std::string& login, const std::string& motDePasse) {
    return "window LOGIN\n set NOMUSER = " + login + "\n set PASSWORD = " + motDePasse +
           "\n key TF0\n";
  }

  // Compares whole commands, so one differing character gives 0. A test that expects 0 must
  // therefore spell the message exactly as the tests that expect it to appear.
  static int Compte(const Commands& commandes, const std::string& commande) {
    return static_cast<int>(std::count(commandes.begin(), commandes.end(), commande));
  }

  ScratchFolder installation_;
  DossierTemporaire central_;

 private:
  std::string ancienProgramme_;
};

// The second try has the right letters in the wrong case and the third names a login that does not
// exist; both get the same message as a plainly wrong password. The number starts at "99" to show
// that failure empties it.
TEST_F(Login, ThreeWrongPasswordsFailAndLeaveNoAdviser) {
  AjouteCentral({.numero = "01", .login = "MARTIN"}, "Secret");
  ScriptedHostForTest hote(Saisie("MARTIN", "faux") + Saisie("MARTIN", "secret") +
                           Saisie("DURAND", "Secret"));
  std::string numero = "99";
  EXPECT_FALSE(ConnecteUtilisateur(numero));
  EXPECT_EQ(numero, "");
  EXPECT_EQ(NumeroUtilisateurConnecte, "");
  EXPECT_EQ(LoginConnecte, "");
  const Commands commandes = hote.Commands();
  EXPECT_EQ(Compte(commandes, "erreur,Nom ou mot de passe incorrect !"), 3);
  EXPECT_EQ(commandes.back(), "Ferme");
  EXPECT_EQ(RepertoireHF(), dossier.chemin() + "/");  // back on the local folder
}

// DURAND is there only to name MARTIN as his manager, which is what makes EstResponsable true. The
// first try fails, so success on a later try is covered too.
TEST_F(Login, TheRightPasswordLogsInAndMarksTheWorkstation) {
  AjouteCentral({.numero = "01", .login = "MARTIN"}, "Secret");
  AjouteCentral({.numero = "02", .login = "DURAND", .responsable = "MARTIN"});
  ScriptedHostForTest hote(Saisie("  MARTIN ", "faux") + Saisie("MARTIN", " Secret"));
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  EXPECT_EQ(numero, "01");
  EXPECT_EQ(NumeroUtilisateurConnecte, "01");
  EXPECT_EQ(LoginConnecte, "MARTIN");
  EXPECT_TRUE(EstResponsable);
  EXPECT_FALSE(EstAdministrateur);
  EXPECT_EQ(ItemCentral("01", 25), "POSTE001");
  // The local copy, with the password's hash, serves a login without the
  // central site.
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01"));
  // Item reads and VerifieMotDePasse take no adviser number: they use the record found just
  // before, hence the ASSERT on that search.
  EXPECT_EQ(TexteItemHF("UTILISAT", 25), "POSTE001");
  EXPECT_TRUE(VerifieMotDePasse("Secret", RegleMotDePasse::Exacte));
  EXPECT_FALSE(VerifieMotDePasse("SECRET", RegleMotDePasse::Exacte));
  EXPECT_NE(ScratchFolder::Read(installation_ / "FIC01/PARAM.DTA").find("DERCOMMER=01,"),
            std::string::npos);
}

// Answering no brings the login window back and yes completes the login, so the question is
// counted twice. The numbers move on only once: 10 + 5 = 15, not 20.
TEST_F(Login, AnAdviserConnectedElsewhereIsAskedAndNumbersFurtherOn) {
  AjouteCentral({.numero = "01", .login = "MARTIN", .poste = "AUTRE"}, "Secret");
  ScriptedHostForTest hote(Saisie("MARTIN", "Secret") + "no\n" + Saisie("MARTIN", "Secret") +
                           "yes\n");
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  const Commands commandes = hote.Commands();
  EXPECT_EQ(Compte(commandes,
                   "OUINON,Cet utilisateur est d\xE9j\xE0 connect\xE9, confirmez-vous la connexion ?"),
            2);
  EXPECT_EQ(ItemCentral("01", 23), "000015");  // 10 + the quota of 5
  EXPECT_EQ(ItemCentral("01", 24), "000008");
  EXPECT_EQ(ItemCentral("01", 25), "POSTE001");
}

// The mark is built with a length because a "\0" literal would give an empty string and test
// nothing new.
TEST_F(Login, AMarkOfNulCharactersCountsAsNotConnected) {
  AjouteCentral({.numero = "01", .login = "MARTIN", .poste = std::string(3, '\0')}, "Secret");
  ScriptedHostForTest hote(Saisie("MARTIN", "Secret"));
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  EXPECT_EQ(Compte(hote.Commands(),
                   "OUINON,Cet utilisateur est d\xE9j\xE0 connect\xE9, confirmez-vous la connexion ?"),
            0);
}

// After the login the clear text must be gone from item 13 on both sites, and the password must
// still be accepted through its hash.
TEST_F(Login, AClearPasswordOfAnOlderInstallationIsHashedAtItsFirstUse) {
  AjouteCentral({.numero = "01", .login = "MARTIN", .motDePasseClair = "vieux"});
  ScriptedHostForTest hote(Saisie("MARTIN", "vieux"));
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  EXPECT_EQ(ItemCentral("01", 13), "");
  BasculeSiteCentral();
  // An Argon2id hash in its encoded form starts with this tag, so finding it shows which algorithm
  // was used.
  EXPECT_NE(LitEmpreinteMotDePasse("01").find("$argon2id$"), std::string::npos);
  EXPECT_EQ(LitEmpreinteMotDePasse("01").find("vieux"), std::string::npos);
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_TRUE(VerifieMotDePasse("vieux", RegleMotDePasse::Exacte));
  EXPECT_FALSE(VerifieMotDePasse("autre", RegleMotDePasse::Exacte));
  RevientSiteLocal();
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_EQ(TexteItemHF("UTILISAT", 13), "");
}

// The same entry is tried without the setting, where it fails three times, and then with it. The
// lower-case entry matches the capitals of the setting, whereas an adviser's own password is
// compared with its case.
TEST_F(Login, TheMasterPasswordSettingLogsInAndIsWrittenNowhereElse) {
  AjouteCentral({.numero = "01", .login = "MARTIN"}, "Secret");
  {
    ScriptedHostForTest hote(Saisie("MARTIN", "MAI TRE1") + Saisie("MARTIN", "MAI TRE1") +
                             Saisie("MARTIN", "MAI TRE1"));
    std::string numero;
    EXPECT_FALSE(ConnecteUtilisateur(numero));  // not set: an ordinary wrong password
  }
  installation_.Write("prog/registry.ini", "[Security]\nMasterPassword=MAI TRE1\n");
  BasculeSiteCentral();
  // Taken before the login to be compared afterwards: entering with the setting must not replace
  // the adviser's own hash.
  const std::string empreinte = LitEmpreinteMotDePasse("01");
  RevientSiteLocal();
  ScriptedHostForTest hote(Saisie("MARTIN", "mai tre1"));
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  BasculeSiteCentral();
  EXPECT_EQ(LitEmpreinteMotDePasse("01"), empreinte);
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_EQ(TexteItemHF("UTILISAT", 13), "");
  RevientSiteLocal();
  EXPECT_EQ(ScratchFolder::Read(installation_ / "FIC01/PARAM.DTA").find("MAI"), std::string::npos);
}

// Both advisers exist locally and DERCOMMER selects the second. The script sets no NOMUSER, so the
// name must come from that setting, and the password "Autre" fits only adviser 02.
TEST_F(Login, WithoutTheCentralSiteTheLastAdviserLogsInLocally) {
  Ajoute({.numero = "01", .login = "MARTIN"});
  EnregistreMotDePasse("01", "Secret");
  Ajoute({.numero = "02", .login = "DURAND"});
  EnregistreMotDePasse("02", "Autre");
  EcritParamDTA("RESEAU=1,\nDERCOMMER=02,\n");
  CheminSiteCentral = installation_ / "absent/";
  ScriptedHostForTest hote("window LOGIN\n set PASSWORD = Autre\n key TF0\n");
  std::string numero;
  EXPECT_TRUE(ConnecteUtilisateur(numero));
  EXPECT_EQ(numero, "02");
  const Commands commandes = hote.Commands();
  EXPECT_EQ(Compte(commandes, "Ecran,Selection,-,NOMUSER"), 1);
}

// No login window is scripted because none is expected. Here the caller's number stays "07",
// unlike after three wrong passwords, where it is emptied.
TEST_F(Login, NoLocalAdviserWithoutTheCentralSite) {
  CheminSiteCentral = installation_ / "absent/";
  ScriptedHostForTest hote("");
  std::string numero = "07";
  EXPECT_FALSE(ConnecteUtilisateur(numero));
  EXPECT_EQ(numero, "07");
  EXPECT_EQ(hote.Commands().back(), "Ferme");
}

// The login runs in its own block so that its host is gone before the logout, which needs the
// adviser number left in the globals.
TEST_F(Login, LogoutClearsTheMarkOnTheCentralSite) {
  AjouteCentral({.numero = "01", .login = "MARTIN"}, "Secret");
  {
    ScriptedHostForTest hote(Saisie("MARTIN", "Secret"));
    std::string numero;
    ASSERT_TRUE(ConnecteUtilisateur(numero));
  }
  DeconnecteUtilisateur();
  EXPECT_EQ(ItemCentral("01", 25), "");
}

class StandaloneLogin : public Login {
 protected:
  void SetUp() override {
    // Must come first: the base sets network mode and a central path, which the next two lines
    // undo.
    Login::SetUp();
    ModeReseau = 0;
    CheminSiteCentral.clear();
  }
};

// The stored "Clé" is accepted when typed as "CLE", while "faux" only reopens the prompt. Two
// advisers are needed for the list to appear.
TEST_F(StandaloneLogin, ThePromptComparesCapitalsWithoutAccents) {
  Ajoute({.numero = "01", .login = "MARTIN"});
  Ajoute({.numero = "02", .login = "DURAND"});
  EnregistreMotDePasse("02", "Clé");
  ScriptedHostForTest hote(
      "window LSTUSER1\n key ESC\n"  // Escape shows the list again
      "window LSTUSER1\n set NUMCOMMER = 02\n key RET\n"
      "window MOTPASSE\n set PASSWORD = faux\n key RET\n"
      "window MOTPASSE\n set PASSWORD = CLE\n key RET\n");
  std::string numero;
  ChoisitUtilisateurPoste(numero);
  EXPECT_EQ(numero, "02");
  EXPECT_EQ(NumeroUtilisateurConnecte, "02");
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "02");
  EXPECT_EQ(TexteItemHF("UTILISAT", 22), "000");
}

// The second entry is left with Escape and still uses up one of the three tries.
TEST_F(StandaloneLogin, ThreeWrongEntriesAtThePromptRefuse) {
  Ajoute({.numero = "01", .login = "MARTIN"});
  EnregistreMotDePasse("01", "Secret");
  ScriptedHostForTest hote(
      "window MOTPASSE\n set PASSWORD = a\n key RET\n"
      "window MOTPASSE\n set PASSWORD = b\n key ESC\n"
      "window MOTPASSE\n set PASSWORD = c\n key RET\n");
  std::string numero;
  ChoisitUtilisateurPoste(numero);  // a single adviser: no list
  EXPECT_EQ(numero, "");
  EXPECT_EQ(NumeroUtilisateurConnecte, "");
}

// The central record's code is items 1, 2 and 3 joined: "01" + "000002" + "1" = "010000021". The
// impossible date gives an empty column rather than an error, and surnames are shown in capitals
// whatever their stored case.
TEST_F(Login, TheNetworkListShowsTheLocalDossierInNameOrder) {
  BasculeSiteCentral();
  HRaz("DOSSIER");
  EcritTexteItemHF("DOSSIER", 1, "01");
  EcritTexteItemHF("DOSSIER", 2, "000002");
  EcritTexteItemHF("DOSSIER", 3, "1");
  EcritTexteItemHF("DOSSIER", 4, "Dupont");
  EcritTexteItemHF("DOSSIER", 5, "Jean");
  EcritTexteItemHF("DOSSIER", 9, "20231301");  // a thirteenth month
  EcritTexteItemHF("DOSSIER", 10, "NON");
  HAjoute("DOSSIER");
  RevientSiteLocal();
  AjouteClient(testing::PersonneDe("010000011"));
  LitEnregistrementExact("CLIENT", "CODCLI", "010000011");
  EcritTexteItemHF("CLIENT", 4, "Bertin");
  EcritTexteItemHF("CLIENT", 6, "Paul");
  HModifie("CLIENT");
  // ListeDossiersUtilisateur takes no argument and works from this global, so it has to be set
  // first.
  NumeroUtilisateur = "01";
  ListeDossiersUtilisateur();
  ScriptedHostForTest hote("window LSTDOS\n set CODCLI = 010000011\n key RET\n");
  std::string reponse, code;
  ChoisitDossierReseau("", "zzzz", reponse, code);
  EXPECT_EQ(reponse, "RET");
  EXPECT_EQ(code, "010000011");
  Commands lignes;
  for (const std::string& c : hote.Commands())
    if (c.rfind("LISTE,AJOUTE,TABLECLI=", 0) == 0) lignes.push_back(c.substr(22));
  // The transcript writes each tab as "\t".
  EXPECT_EQ(lignes, (Commands{"BERTIN Paul\\t01000001\\tLocal\\t\\t\\t010000011",
                              "DUPONT Jean\\t01000002\\tServeur\\t\\tNON\\t010000021"}));
}

// Of the five codes, "010000012" differs from the first only in its last digit, "011000021"
// carries the "(1)" name and "020000041" belongs to adviser 02. That leaves two; the list counts
// from 1 and the entry after the last is empty.
TEST_F(Login, TheAdvisersDossiersLeaveOutPartnersAndSimulations) {
  for (const char* code : {"010000011", "010000012", "011000021", "010000031", "020000041"})
    AjouteClient(testing::PersonneDe(code));
  LitEnregistrementExact("CLIENT", "CODCLI", "011000021");
  EcritTexteItemHF("CLIENT", 4, "(1) DUPONT");
  HModifie("CLIENT");
  NumeroUtilisateur = "01";
  ListeDossiersUtilisateur();
  ASSERT_EQ(NbDossiersUtilisateur, 2);
  EXPECT_EQ((*DossiersUtilisateur)[1].Get(), "010000011");
  EXPECT_EQ((*DossiersUtilisateur)[2].Get(), "010000031");
  EXPECT_EQ((*DossiersUtilisateur)[3].Get(), "");
}

// LEROY answers to someone else, so he is refused and the window comes back; DURAND is accepted.
// The manager's state is set by hand instead of through a login. Adviser 02 is added only
// centrally, so finding him locally at the end proves the copy.
TEST_F(Login, AManagerMayConsultOnlyTheAdvisersHeManages) {
  AjouteCentral({.numero = "01", .login = "CHEF"});
  AjouteCentral({.numero = "02", .login = "DURAND", .responsable = "CHEF"});
  AjouteCentral({.numero = "03", .login = "LEROY", .responsable = "AUTRE"});
  Ajoute({.numero = "01", .login = "CHEF"});
  NumeroUtilisateurConnecte = "01";
  LoginConnecte = "CHEF";
  EstResponsable = true;
  ScriptedHostForTest hote(
      "window LOGIN1\n set NOMUSER = LEROY\n key TF0\n"
      "window LOGIN1\n set NOMUSER = DURAND\n key TF0\n");
  std::string numero;
  ChoisitConseillerConsulte(numero);
  EXPECT_EQ(numero, "02");
  EXPECT_TRUE(ConsultationAutreConseiller);
  // Accents in these expected messages are single Latin-1 bytes, such as \xEA for ê, not UTF-8
  // sequences.
  EXPECT_EQ(Compte(hote.Commands(),
                   "Erreur,vous n'\xEAtes pas autoris\xE9(e) \xE0 consulter les dossiers de cette "
                   "personne !"),
            1);
  // The chosen adviser's record is now known locally.
  EXPECT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "02"));
}

// The answer is "00" rather than an empty number, and the host receives no command at all.
TEST_F(Login, AnOrdinaryAdviserConsultsNobodyElse) {
  Ajoute({.numero = "01", .login = "MARTIN"});
  NumeroUtilisateurConnecte = "01";
  ScriptedHostForTest hote("");
  std::string numero;
  ChoisitConseillerConsulte(numero);
  EXPECT_EQ(numero, "00");
  EXPECT_TRUE(hote.Commands().empty());
}

TEST_F(Login, TheCentralSiteIsAskedForAndKept) {
  EcritParamDTA("RESEAU=1,\n");
  BasculeSiteCentral();
  HCreationSiInexistant("UTILISAT");
  RevientSiteLocal();
  ScriptedHostForTest hote("window HOTE\n set CHEMIN = " + installation_.path() +
                           "/absent\n key TF0\n"
                           "window HOTE\n set CHEMIN = " + central_.chemin() + "\n key TF0\n");
  EXPECT_EQ(ChoisitSiteCentral(), 0);
  EXPECT_EQ(CheminSiteCentral, central_.chemin() + "\\");
  const Commands commandes = hote.Commands();
  EXPECT_EQ(Compte(commandes, "ERREUR,Site distant non trouv\xE9. V\xE9rifiez le chemin d'acc\xE8s !"),
            1);
  EXPECT_NE(ScratchFolder::Read(installation_ / "FIC01/PARAM.DTA").find("DISTANT="),
            std::string::npos);
  // Next time the setting is trusted without asking.
  ScriptedHostForTest suivant("");
  EXPECT_EQ(ChoisitSiteCentral(), 0);
  EXPECT_TRUE(suivant.Commands().empty());
}

TEST_F(Login, GivingUpTheCentralSiteAnswers8) {
  ScriptedHostForTest hote("window HOTE\n key ESC\n");
  EXPECT_EQ(ChoisitSiteCentral(), 8);
  const Commands commandes = hote.Commands();
  const auto ouvre = std::find(commandes.begin(), commandes.end(), "Ouvre,HOTE.WDW");
  // An ASSERT, because the next check dereferences the iterator.
  ASSERT_NE(ouvre, commandes.end());
  EXPECT_EQ(*(ouvre + 1), "AFFICHE,CHEMIN=Z:\\ZODAZOR\\FIC01\\");
}

// Clearing the global before the second call forces the identifier to be read back from where it
// was kept. It has eight characters, capitals or digits from 1 to 9; a zero would fail the check.
TEST_F(Login, TheWorkstationIdentifierIsMadeOnceAndKept) {
  IdentifiantPoste.clear();
  LitIdentifiantPoste();
  const std::string premier = IdentifiantPoste;
  ASSERT_EQ(premier.size(), 8u);
  for (char c : premier) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9')) << premier;
  IdentifiantPoste.clear();
  LitIdentifiantPoste();
  EXPECT_EQ(IdentifiantPoste, premier);
}

class AdviserIdentity : public StandaloneLogin {};

// An empty number means a new adviser, who receives "01". The quota of 5 is filled in though the
// script never enters it, and "CLEF" matches the typed "Clef" under the folded rule.
TEST_F(AdviserIdentity, AFirstAdviserIsCreatedWithHisGroupInCapitals) {
  ScriptedHostForTest hote(
      "window SAICOMME\n set NOMCONS = Camille LEROY\n set ADR2 = 3 rue Neuve\n"
      " set GROUPE = \xC3\xA9" "dition velmora\n set PASSWORD = Clef\n key TF0\n");
  std::string numero;
  GereConseiller(numero);
  EXPECT_EQ(numero, "01");
  ASSERT_TRUE(LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01"));
  EXPECT_EQ(TexteItemHF("UTILISAT", 15), "Camille LEROY");
  // Item 18 holds the address lines in slots of 70 characters with one between them: the first
  // starts at 0, the second at 71.
  EXPECT_EQ(ItemSubText("UTILISAT", 18, 71, 70), "3 rue Neuve");
  EXPECT_EQ(TexteItemHF("UTILISAT", 27), "E");
  EXPECT_EQ(ReelItemHF("UTILISAT", 26), 5);
  EXPECT_EQ(TexteItemHF("UTILISAT", 13), "");  // the password only as its hash
  EXPECT_TRUE(VerifieMotDePasse("CLEF", RegleMotDePasse::Repliee));
  EXPECT_EQ(CodeEdition, "EDITION VELMORA");
  EXPECT_NE(ScratchFolder::Read(installation_ / "FIC01/PARAM.DTA").find("USER=EDITION VELMORA,"),
            std::string::npos);
  // CodeEdition is global, so the group entered here would otherwise carry over into later tests.
  ReinitialiseEdition();
}

// The name sits in items 2 and 3, blanks included, and is shown as "Jean DUPONT". Validating
// without typing anything moves it to item 15 and empties item 2; the town goes from item 7 to 19
// and the address from item 4 to the first slot of item 18.
TEST_F(AdviserIdentity, AnOlderRecordShowsItsJoinedNameAndKeepsItOnceValidated) {
  HRaz("UTILISAT");
  EcritTexteItemHF("UTILISAT", 1, "01");
  EcritTexteItemHF("UTILISAT", 2, " DUPONT ");
  EcritTexteItemHF("UTILISAT", 3, "Jean");
  EcritTexteItemHF("UTILISAT", 4, "1 place Bellecour");
  EcritTexteItemHF("UTILISAT", 7, "LYON");
  EcritTexteItemHF("UTILISAT", 11, "jean@exemple.fr");
  HAjoute("UTILISAT");
  ScriptedHostForTest hote("window SAICOMME\n key TF0\n");
  std::string numero = "01";
  GereConseiller(numero);
  const Commands commandes = hote.Commands();
  EXPECT_EQ(Compte(commandes, "AFFICHE,NOMCONS=Jean DUPONT"), 1);
  EXPECT_EQ(Compte(commandes, "AFFICHE,EMAIL=jean@exemple.fr"), 1);
  // The password field is shown empty.
  EXPECT_EQ(Compte(commandes, "AFFICHE,PASSWORD="), 1);
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_EQ(TexteItemHF("UTILISAT", 15), "Jean DUPONT");
  EXPECT_EQ(TexteItemHF("UTILISAT", 19), "LYON");
  EXPECT_EQ(TexteItemHF("UTILISAT", 2), "");
  EXPECT_EQ(ItemSubText("UTILISAT", 18, 0, 70), "1 place Bellecour");
  ReinitialiseEdition();
}

// Fields are changed before Escape so that a write made too early would show: in the name, in the
// password or as a USER entry in PARAM.DTA.
TEST_F(AdviserIdentity, EscapeChangesNothing) {
  Ajoute({.numero = "01", .login = "MARTIN"});
  EnregistreMotDePasse("01", "Secret");
  ScriptedHostForTest hote("window SAICOMME\n set NOMCONS = Autre\n set GROUPE = X\n key ESC\n");
  std::string numero = "01";
  GereConseiller(numero);
  LitEnregistrementExact("UTILISAT", "NUMCOMMER", "01");
  EXPECT_EQ(TexteItemHF("UTILISAT", 15), "");
  EXPECT_TRUE(VerifieMotDePasse("Secret", RegleMotDePasse::Exacte));
  EXPECT_EQ(ScratchFolder::Read(installation_ / "FIC01/PARAM.DTA").find("USER="), std::string::npos);
}

}  // namespace
}  // namespace velmora
