// The real program started with a dossier archive on its command line, on a
// fresh copy of the sample installation: the archive is imported at start-up
// into the installation's database, or refused with nothing written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "e2e/program_run.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "foundation/system/files.h"
#include "platform/hf/store.h"
#include "shell/archives/archive_fixture.h"
#include "shell/archives/export_engine.h"
#include "shell/archives/transfer_services.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;
using testing::ScriptedHostForTest;
namespace fs = std::filesystem;

// Another installation's household: a couple in a civil partnership, their
// daughter, an income each for the dossier and for its asset simulation.
const char* const kAutreClients = R"(
name    ADVISER = 1  NUMBER = 2  PERSON = 3  SURNAME = 4  FIRSTNAME = 6  STATUS = 13
name    BIRTH = 15  CREATED = 63  MODIFIED = 64  CURRENCY = 65
record
  ADVISER = CD
  NUMBER = 000010
  PERSON = 1
  SURNAME = DURAND
  FIRSTNAME = Luc
  STATUS = P
  BIRTH = 19700101
  CREATED = 20230101
  MODIFIED = 20250301
  CURRENCY = E
record
  ADVISER = CD
  NUMBER = 000010
  PERSON = 2
  SURNAME = DURAND
  FIRSTNAME = Marie
  STATUS = P
  BIRTH = 19720202
  CREATED = 20230101
  MODIFIED = 20250301
  CURRENCY = E
record
  ADVISER = CD
  NUMBER = 100002
  PERSON = 1
  SURNAME = (DURAND
  FIRSTNAME = Luc
  STATUS = P
  BIRTH = 19700101
  CREATED = 20240101
  MODIFIED = 20250301
  CURRENCY = E
)";
const char* const kAutreEnfants = R"(
name    PARENTS = 1  NUMBER = 2  FIRSTNAME = 3  SURNAME = 4  BIRTH = 8
record
  PARENTS = CD0000103
  NUMBER = 001
  SURNAME = DURAND
  FIRSTNAME = L)" "\xC3\xA9" R"(a
  BIRTH = 20120101
)";
const char* const kAutreRevenus = R"(
name    CODE = 1  RUBRIC = 2  LINE = 3  AMOUNT = 4  LABEL = 5
record
  CODE = CD0000101
  RUBRIC = 40001
  LINE = 001
  AMOUNT = 51000
  LABEL = Salaire de Luc
record
  CODE = CD1000021
  RUBRIC = 40001
  LINE = 001
  AMOUNT = 55000
  LABEL = Salaire de Luc
)";
const char* const kAutreSimulations = R"(
record
  1 = CD0000101
  2 = CD1000021
  3 = Simulation retraite
)";

// The start-up of the sample: the data-protection notice, the archive's
// question, then the menu left at once.
const char* const kScenario = R"(window AFFRGPD
  key TF0
yes                     # "Voulez-vous importer le dossier ..."
window MENUIM
  key ESC
yes                     # leave the program
)";

std::string CodeClient() {
  return TexteItemHF("CLIENT", 1) + TexteItemHF("CLIENT", 2) + TexteItemHF("CLIENT", 3);
}

class ArchiveImportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::InstalleEchantillon(install.path());
    if (HasFatalFailure()) return;
    fs::create_directories(travail / "work");
  }
  void TearDown() override {
    ReinitialiseHF();
    ReinitialiseServicesArchives();
    RepertoireTemporaire.clear();
    RepertoireDonnees.clear();
  }

  // The database of a folder opened in this process.
  void Ouvre(const std::string& base) {
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", base + "/");
  }

  // The archive of a dossier exported by this process from a database, as
  // another installation would have made it.
  void Exporte(const std::string& base, const std::string& code, const std::string& archive) {
    ScriptedHostForTest hote("");
    Ouvre(base);
    RepertoireTemporaire = travail / "work/";
    RepertoireDonnees = base + "/";
    EnvironnementArchives().repertoireDonnees = base + "/";
    std::string c = code;
    ASSERT_EQ(ExporteDossier(archive, c, 1), 0);
    ReinitialiseHF();
  }

  // The household of another installation, built from its fixture texts.
  std::string ArchiveAutreInstallation() {
    const std::string fixtures = travail / "autre/fixtures";
    travail.Write("autre/fixtures/CLIENT.txt", kAutreClients);
    travail.Write("autre/fixtures/ENFANT.txt", kAutreEnfants);
    travail.Write("autre/fixtures/REVENUS.txt", kAutreRevenus);
    travail.Write("autre/fixtures/SIMULPAT.txt", kAutreSimulations);
    fs::create_directories(travail / "autre/BASE");
    EXPECT_EQ(Lance(VELMORA_FIXTURES_TOOL, {fixtures, travail / "autre/BASE"}), 0);
    const std::string archive = travail / "dossier.ZXT";
    Exporte(travail / "autre/BASE", "CD0000101", archive);
    return archive;
  }

  int Velmora(const std::string& scenario, const std::string& archive) {
    const std::string chemin = install.Write("scenarios/archive.txt", scenario);
    return Lance(install / "VELMORA/velmora",
                 {"--install", install / "VELMORA", "--script", chemin, "--transcript",
                  install / "transcript.txt", archive});
  }

  std::string Transcript() const { return ScratchFolder::Read(install / "transcript.txt"); }

  // Every CLIENT code of the installation's database, in key order.
  std::vector<std::string> Clients() {
    Ouvre(install / "BASE");
    std::vector<std::string> codes;
    HLitPremier("CLIENT", "CODCLI");
    while (!HEnDehors()) {
      codes.push_back(CodeClient());
      HLitSuivant("CLIENT", "CODCLI");
    }
    return codes;
  }

  ScratchFolder install;
  ScratchFolder travail;
};

TEST_F(ArchiveImportRun, AnotherInstallationsHouseholdIsImportedAtStartUp) {
  const std::string archive = ArchiveAutreInstallation();
  ASSERT_EQ(Velmora(kScenario, archive), 0) << Transcript();
  const std::string t = Transcript();
  EXPECT_NE(t.find("> OUINON,Voulez-vous importer le dossier dossier.ZXT?\n< yes\n"),
            std::string::npos)
      << t;
  const std::string import = t.substr(t.find("> OUINON,Voulez-vous importer"));
  EXPECT_NE(import.find("> OUVRE,ATTENTE3.WDW\n"), std::string::npos) << t;
  EXPECT_EQ(import.find("> ERREUR,"), std::string::npos) << t;

  // New codes of the sample's adviser "01" from his numbering: the couple
  // shares the client's eight characters, the simulation keeps its mark.
  EXPECT_EQ(Clients(), (std::vector<std::string>{"010000011", "010000012", "010000021",
                                                 "010000031", "010000032", "010000041",
                                                 "010000042", "010000051", "010000052",
                                                 "010000061", "010000062", "010000161",
                                                 "010000162", "011000051", "011000052",
                                                 "011000171"}));
  for (const char* c : {"010000161", "010000162", "011000171"}) {
    ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", c)) << c;
    EXPECT_EQ(TexteItemHF("CLIENT", 62), "1") << c;
    EXPECT_EQ(TexteItemHF("CLIENT", 4), std::string(c[2] == '1' ? "(DURAND" : "DURAND")) << c;
  }
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000162"));
  EXPECT_EQ(TexteItemHF("CLIENT", 6), "Marie");
  EXPECT_EQ(TexteItemHF("CLIENT", 15), "19720202");

  // The records of the dossier and of its simulation follow their codes.
  HLitRecherche("ENFANT", "CODENF", "01000016");
  ASSERT_FALSE(HEnDehors());
  EXPECT_EQ(TexteItemHF("ENFANT", 1), "010000163");
  EXPECT_EQ(TexteItemHF("ENFANT", 3), "L\xE9" "a");
  ASSERT_TRUE(LitEnregistrementExact("SIMULPAT", "SIMULE", "011000171"));
  EXPECT_EQ(TexteItemHF("SIMULPAT", 1), "010000161");
  const std::pair<const char*, float> revenus[] = {{"010000161", 51000.f}, {"011000171", 55000.f}};
  for (const auto& [code, montant] : revenus) {
    HLitRecherche("REVENUS", "CODCLEF", code);
    ASSERT_FALSE(HEnDehors()) << code;
    EXPECT_EQ(TexteItemHF("REVENUS", 1), code);
    EXPECT_EQ(ReelItemHF("REVENUS", 4), montant) << code;
  }
  // Nothing of the other installation's codes, nothing left in the run's
  // work folder; the trace tells what was done.
  HLitRecherche("REVENUS", "CODCLEF", "CD");
  EXPECT_TRUE(HEnDehors() || TexteItemHF("REVENUS", 1).rfind("CD", 0) != 0);
  EXPECT_TRUE(fs::is_empty(install / "VELMORA/TEMP"));
  EXPECT_NE(ScratchFolder::Read(install / "VELMORA/PATDEBUG.TXT")
                .find("Correspondance entre anciens et nouveaux codcli : CD1000021 011000171"),
            std::string::npos);
}

// The sample's own household brought back from an archive: the adviser
// agrees to replace it; it comes under a new code and the old one is gone.
TEST_F(ArchiveImportRun, TheSameHouseholdReplacesTheLocalDossierWhenTheUserAgrees) {
  const std::string archive = travail / "martin.ZXT";
  Exporte(install / "BASE", "010000011", archive);
  const std::string scenario = std::string(kScenario).insert(
      std::string(kScenario).find("window MENUIM"), "yes                     # replace it\n");
  ASSERT_EQ(Velmora(scenario, archive), 0) << Transcript();
  EXPECT_NE(Transcript().find("> OUINON,Un dossier [MARTIN PIERRE] est d\xC3\xA9" "j\xC3\xA0 pr\xC3\xA9"
                              "sent en LOCAL. Voulez-vous le remplacer?\n< yes\n"),
            std::string::npos)
      << Transcript();
  // The sample's other dossiers stay as they were.
  EXPECT_EQ(Clients(), (std::vector<std::string>{"010000021", "010000031", "010000032",
                                                 "010000041", "010000042", "010000051",
                                                 "010000052", "010000061", "010000062",
                                                 "010000161", "010000162", "011000171",
                                                 "011000172"}));
  // Its restructuring simulation came with it, linked to the new code.
  ASSERT_TRUE(LitEnregistrementExact("SIMULPAT", "SIMULE", "011000171"));
  EXPECT_EQ(TexteItemHF("SIMULPAT", 1), "010000161");
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", "010000161"));
  EXPECT_EQ(TexteItemHF("CLIENT", 6), "Pierre");
  // The children follow; the old dossier's are gone with it.
  HLitRecherche("ENFANT", "CODENF", "01000001");
  EXPECT_TRUE(HEnDehors() || TexteItemHF("ENFANT", 1).rfind("01000001", 0) != 0);
  HLitRecherche("ENFANT", "CODENF", "01000016");
  int enfants = 0;
  while (!HEnDehors() && TexteItemHF("ENFANT", 1).rfind("01000016", 0) == 0) {
    EXPECT_EQ(TexteItemHF("ENFANT", 1), "010000163");
    ++enfants;
    HLitSuivant("ENFANT", "CODENF");
  }
  EXPECT_EQ(enfants, 2);
}

// An archive whose income table was written with a record length no
// installation writes: the user is told, and the database is as it was.
TEST_F(ArchiveImportRun, AnArchiveWithAForeignRecordLengthLeavesTheDatabaseAsItWas) {
  const std::string saine = ArchiveAutreInstallation();
  const std::string archive = travail / "mauvais.ZXT";
  testing::ArchiveModifiee(saine, archive, "REVENUS.PXT", [](std::string& revenus) {
    revenus[0] = static_cast<char>(revenus[0] + 1);
  });
  const std::vector<std::string> avant = Clients();
  ReinitialiseHF();

  // The failed import shows its message list; a script sees the refusal in
  // the run's status.
  const std::string scenario = std::string(kScenario).insert(
      std::string(kScenario).find("window MENUIM"), "window MESSERR\n  key RET\n");
  ASSERT_EQ(Velmora(scenario, archive), 1) << Transcript();
  EXPECT_NE(Transcript().find("> ERREUR,Le fichier REVENUS.PXT de l'archive a des "
                              "enregistrements de "),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(Clients(), avant);
  HLitRecherche("REVENUS", "CODCLEF", "01000016");
  EXPECT_TRUE(HEnDehors() || TexteItemHF("REVENUS", 1).rfind("01000016", 0) != 0);
  EXPECT_TRUE(fs::is_empty(install / "VELMORA/TEMP"));
}

// The start-up of the sample when there is nothing to ask about the archive;
// then, the notice accepted, later start-ups without and with the question.
const char* const kScenarioSansQuestion = R"(window AFFRGPD
  key TF0
window MENUIM
  key ESC
yes                     # leave the program
)";
const char* const kScenarioSuivantSansQuestion = R"(window MENUIM
  key ESC
yes                     # leave the program
)";
const char* const kScenarioSuivant = R"(yes                     # "Voulez-vous importer le dossier ..."
window MENUIM
  key ESC
yes                     # leave the program
)";

// An archive whose name carries accents (the file's name is UTF-8 on disk):
// the question names it with its own letters, each one character of the
// program's text, never a "?" in place of one.
TEST_F(ArchiveImportRun, TheQuestionNamesAnAccentedArchiveWithItsLetters) {
  const std::string archive = travail / "DURAND H\xC3\xA9l\xC3\xA8ne.ZXT";
  fs::copy_file(ArchiveAutreInstallation(), archive);
  const char* const refus = R"(window AFFRGPD
  key TF0
no                      # "Voulez-vous importer le dossier ..."
window MENUIM
  key ESC
yes                     # leave the program
)";
  EXPECT_EQ(Velmora(refus, archive), 0) << Transcript();
  const std::string t = Transcript();
  EXPECT_NE(t.find("> OUINON,Voulez-vous importer le dossier DURAND H\xC3\xA9l\xC3\xA8ne.ZXT?\n< no\n"),
            std::string::npos)
      << t;
}

// An archive named on the command line that cannot be imported is said, named
// as the user gave it, with what is wrong; nothing is written, and the run
// ends with status 1 so that a script can tell the refusal from an import.
TEST_F(ArchiveImportRun, AnArchiveThatCannotBeImportedIsSaidWithItsOwnName) {
  const std::string saine = ArchiveAutreInstallation();
  const std::string zip = travail / "dossier.zip";
  fs::copy_file(saine, zip);
  const std::string tronquee = travail / "tronquee.ZXT";
  testing::ArchiveModifiee(saine, tronquee, "CLIENT.PXT",
                           [](std::string& clients) { clients.resize(clients.size() - 7); });
  const std::string abimee = travail.Write("abimee.ZXT", "pas une archive");
  const std::vector<std::string> avant = Clients();
  ReinitialiseHF();
  const struct {
    std::string archive;
    const char* scenario;
    std::string message;
  } cas[] = {
      {travail / "absente.ZXT", kScenarioSansQuestion,
       "> ERREUR,L'archive " + travail / "absente.ZXT" +
           " est introuvable : aucun dossier n'est import\xC3\xA9."},
      {zip, kScenarioSuivantSansQuestion,
       "> ERREUR,Le fichier " + zip +
           " n'est pas une archive de dossier (.ZXT) : il n'est pas import\xC3\xA9."},
      {abimee, kScenarioSuivant, "> ERREUR,Impossible de lire le fichier " + abimee + "\n"},
      {tronquee, kScenarioSuivant,
       "> ERREUR,Impossible de lire le fichier " + tronquee +
           " : Le fichier CLIENT.PXT de l'archive est tronqu\xC3\xA9 : son enregistrement 3 "
           "s'arr\xC3\xAAte apr\xC3\xA8s "},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Velmora(c.scenario, c.archive), 1) << Transcript();
    const std::string t = Transcript();
    EXPECT_NE(t.find(c.message), std::string::npos) << t;
    EXPECT_EQ(t.find("TEMP\\"), std::string::npos) << t;  // never the work copy
    EXPECT_EQ(Clients(), avant) << c.archive;
    ReinitialiseHF();
  }
}

// Another program holds the database's write lock for the whole run: the
// import waits once, says the database is in use, and writes nothing.
TEST_F(ArchiveImportRun, ADatabaseAnotherProgramWritesStopsTheImportWithAWord) {
  const std::string archive = ArchiveAutreInstallation();
  const std::vector<std::string> avant = Clients();
  ReinitialiseHF();
  std::string erreur;
  const std::unique_ptr<hf::Database> autre = hf::OpenDatabase(install / "BASE", &erreur);
  ASSERT_TRUE(autre) << erreur;
  ASSERT_EQ(autre->Begin(), hf::Status::Ok);

  const std::string scenario = std::string(kScenario).insert(
      std::string(kScenario).find("window MENUIM"), "window MESSERR\n  key RET\n");
  const int statut = Velmora(scenario, archive);
  autre->Rollback();
  EXPECT_EQ(statut, 1) << Transcript();
  EXPECT_NE(Transcript().find("> ERREUR,La base de donn\xC3\xA9" "es est utilis\xC3\xA9" "e par un "
                              "autre programme : le dossier n'est pas import\xC3\xA9, rien n'a "
                              "\xC3\xA9t\xC3\xA9 modifi\xC3\xA9."),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(Clients(), avant);
}

// A work folder that cannot be made (TEMP taken by a file, no folder of the
// user's own to fall back on): the import is refused and nothing of the
// program folder is touched.
TEST_F(ArchiveImportRun, WithoutAWorkFolderTheImportTouchesNothing) {
  const std::string archive = ArchiveAutreInstallation();
  const std::vector<std::string> avant = Clients();
  ReinitialiseHF();
  fs::remove_all(install / "VELMORA/TEMP");
  install.Write("VELMORA/TEMP", "a file where the folder should be");
  install.Write("VELMORA/CLIENT.PXT", "the user's own file");
  struct Environnement {
    std::vector<std::pair<std::string, std::string>> gardes;
    Environnement() {
      for (const char* v : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) {
        if (const char* ancien = std::getenv(v)) gardes.emplace_back(v, ancien);
        unsetenv(v);
      }
    }
    ~Environnement() {
      for (const auto& [nom, valeur] : gardes) setenv(nom.c_str(), valeur.c_str(), 1);
    }
  } sansDossierPropre;

  const int statut = Velmora(kScenario, archive);
  const std::string t = Transcript();
  EXPECT_NE(t.find("> ERREUR,Sans r\xC3\xA9pertoire de travail, l'op\xC3\xA9ration n'est pas "
                   "faite"),
            std::string::npos)
      << t;
  EXPECT_EQ(statut, 1) << t;
  EXPECT_EQ(ScratchFolder::Read(install / "VELMORA/CLIENT.PXT"), "the user's own file");
  EXPECT_EQ(Clients(), avant);
}

}  // namespace
}  // namespace velmora
