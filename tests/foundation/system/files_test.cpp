/*
 * Exercises the file and folder helpers on real scratch folders: splitting names, copying, probing
 * a folder for writing, sizing images, deleting by mask, and making or sweeping the work folder of
 * a run. The helpers mostly get Windows-style paths, often in another case than the disk's, and
 * the result is then checked on disk. Messages to the user are captured by ScriptedHostForTest and
 * compared as command text. The current folder, clock, environment and RepertoireTemporaire belong
 * to the whole process, so set-up lines must come before the call they prepare. Forked children
 * play the second user and the run that dies.
 */
#include "foundation/system/files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/environment_switch.h"
#include "common/picture_headers.h"
#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace velmora {
namespace {

using namespace velmora::testing;

// Runs `check` in a child process without root's rights (tests run as root
// here, and root writes anywhere); returns what it answered.
bool AsOrdinaryUser(const std::function<bool()>& check) {
  // Without root there are no rights to give up, so the check runs directly in this process.
  if (geteuid() != 0) return check();
  const pid_t pid = fork();
  if (pid == 0) {
    // The group goes first: after setuid has given up root, setgid would no longer be permitted.
    // Exit code 2 marks a failed change, which the parent reads as false.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // True becomes exit code 1, so an ordinary exit with 0 is not taken for a yes. _exit leaves
    // without unwinding the stack or running exit handlers, so the objects copied from the parent
    // are not destroyed a second time here.
    _exit(check() ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // WEXITSTATUS means something only after a normal exit, hence the test before it. A child ended
  // by a signal counts as false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST(DecomposeNomFichier, SplitsFolderNameAndExtension) {
  struct Cas { const char* nom; const char* chemin; const char* seul; const char* ext; };
  const Cas cas[] = {
      {"C:\\A\\B.DOC", "C:\\A\\", "B", "DOC"},
      {"C:\\A\\B", "C:\\A\\", "B", ""},
      {"B.TAR.GZ", "", "B.TAR", "GZ"},
      {"..\\FIC01\\", "..\\FIC01\\", "", ""},
  };
  for (const auto& c : cas) {
    std::string chemin, seul, ext;
    DecomposeNomFichier(c.nom, chemin, seul, ext);
    EXPECT_EQ(chemin, c.chemin) << c.nom;
    EXPECT_EQ(seul, c.seul) << c.nom;
    EXPECT_EQ(ext, c.ext) << c.nom;
  }
}

TEST(CopieFichier, ReplacesAReadOnlyTargetAndMoves) {
  ScratchFolder dir;
  CurrentFolderSwitch cd(dir.path());
  dir.Write("source.txt", "new");
  dir.Write("cible.txt", "old");
  // The attribute is set through the upper-case name and checked on the lower-case path, which
  // also shows that the name is resolved regardless of case.
  ASSERT_EQ(FixeAttributsCourt("CIBLE.TXT", kAttributLectureSeule), 0);
  EXPECT_TRUE(IsReadOnly(dir / "cible.txt"));
  EXPECT_EQ(CopieFichier("source.txt", "CIBLE.TXT", false), kCopieReussie);
  EXPECT_EQ(ScratchFolder::Read(dir / "cible.txt"), "new");
  // The read-only mark of the replaced file must not pass to the new content.
  EXPECT_FALSE(IsReadOnly(dir / "cible.txt"));

  EXPECT_EQ(CopieFichier("SOURCE.TXT", "SUB\\MOVED.TXT", true), kCopieEchouee);  // no folder
  // A move that could not write its target must leave the source in place, or the content would be
  // lost.
  EXPECT_TRUE(PathExists(dir / "source.txt"));
  EXPECT_EQ(CopieFichier("SOURCE.TXT", "moved.txt", true), kCopieReussie);
  EXPECT_FALSE(PathExists(dir / "source.txt"));
  EXPECT_EQ(CopieFichier("absent.txt", "x.txt", false), kCopieEchouee);
}

TEST(CopieFichier, OntoItselfFailsAndKeepsTheFile) {
  ScratchFolder dir;
  CurrentFolderSwitch cd(dir.path());
  dir.Write("a.txt", "keep");
  EXPECT_EQ(CopieFichier("a.txt", "A.TXT", false), kCopieEchouee);
  EXPECT_EQ(CopieFichier(".\\a.txt", "a.txt", true), kCopieEchouee);
  EXPECT_EQ(ScratchFolder::Read(dir / "a.txt"), "keep");
}

TEST(TesteDossierEcriture, CreatesItsOwnTestFile) {
  ScratchFolder dir;
  // The other user needs search permission on the scratch folder itself to reach the folders
  // inside it.
  chmod(dir.path().c_str(), 0755);
  CreateFolders(dir / "libre");
  CreateFolders(dir / "ferme");
  // chmod sets the exact bits, whatever the umask took away when the folders were created.
  chmod((dir / "libre").c_str(), 0777);
  chmod((dir / "ferme").c_str(), 0555);
  EXPECT_TRUE(AsOrdinaryUser([&] { return TesteDossierEcriture(dir / "libre"); }));
  EXPECT_TRUE(AsOrdinaryUser([&] { return TesteDossierEcriture(dir / "LIBRE\\"); }));
  EXPECT_FALSE(AsOrdinaryUser([&] { return TesteDossierEcriture(dir / "ferme"); }));
  // A missing folder fails for root as well, so this check needs no child process.
  EXPECT_FALSE(TesteDossierEcriture(dir / "absent"));
  EXPECT_TRUE(MatchingEntries(dir / "libre", "*").empty());  // nothing left behind
}

TEST(CalculeTailleImage, FitsTheLogoBox) {
  ScratchFolder dir;
  struct Cas { const char* name; std::string bytes; std::array<int, 2> taille; };
  // The expected sizes fit a box 32 wide and 21 high with the proportions kept. 400x100 is bound
  // by its width: 32, and 100*32/400 = 8. 100x400 is bound by its height: 21, and 100*21/400 =
  // 5.25, which gives 5. 640x480 gives 640*21/480 = 28 by 21.
  const Cas cas[] = {
      {"large.bmp", BmpHeader(400, 100), {32, 8}},
      {"haut.bmp", BmpHeader(100, 400), {5, 21}},
      {"juste.png", PngHeader(320, 210), {32, 21}},
      {"photo.jpg", JpegHeader(640, 480), {28, 21}},
      {"texte.bmp", "pas une image", {0, 0}},
  };
  for (const auto& c : cas) {
    // Starting from -1 shows that the zeros for an unreadable or absent image are written by the
    // function and not left over.
    std::array<int, 2> t{-1, -1};
    CalculeTailleImage(dir.Write(c.name, c.bytes), t);
    EXPECT_EQ(t, c.taille) << c.name;
  }
  std::array<int, 2> t{-1, -1};
  CalculeTailleImage(dir / "absent.bmp", t);
  EXPECT_EQ(t, (std::array<int, 2>{0, 0}));
}

TEST(SupprimeFichiers, ErasesMatchingFilesOnly) {
  ScratchFolder dir;
  // Writing d.pxt/inside makes a folder whose name fits the mask, and that folder must survive.
  // a.PXT shows that the mask ignores case.
  for (const char* n : {"a.PXT", "b.pxt", "c.txt", "d.pxt/inside"}) dir.Write(n, "");
  SupprimeFichiers(dir.path() + "\\*.pxt");
  EXPECT_EQ(MatchingEntries(dir.path(), "*"), (std::vector<std::string>{"c.txt", "d.pxt"}));
  EXPECT_TRUE(ExisteFichier(dir.path() + "\\C.TXT"));
  EXPECT_TRUE(ExisteFichier(dir.path() + "\\*.TXT"));
  EXPECT_FALSE(ExisteFichier(dir.path() + "\\*.doc"));
}

TEST(SupprimeRepertoire, RemovesTheFolderOrTellsTheUser) {
  ScratchFolder dir;
  ScriptedHostForTest hote("");
  dir.Write("w1/a.txt", "");
  dir.Write("w1/b.tmp", "");
  EXPECT_TRUE(SupprimeRepertoire(dir.path() + "\\w1\\"));
  EXPECT_FALSE(PathExists(dir / "w1"));
  EXPECT_TRUE(hote.Commands().empty());

  // A subfolder stops the removal: the call answers false and sends one message instead of
  // deleting the whole tree.
  dir.Write("w2/sub/a.txt", "");
  const std::string w2 = dir.path() + "\\w2\\";
  EXPECT_FALSE(SupprimeRepertoire(w2));
  ASSERT_EQ(hote.Commands().size(), 1u);
  EXPECT_EQ(hote.Commands()[0],
            "ERREUR,Impossible de supprimer le répertoire : " + w2);
  // A folder that does not exist counts as removed.
  EXPECT_TRUE(SupprimeRepertoire(dir.path() + "\\absent\\"));
}

class WorkFolder : public ::testing::Test {
 protected:
  // The test clock is shared by the whole process. Resetting it here works even after a failed
  // ASSERT, so no fixed time reaches a later test.
  void TearDown() override { UseRealClock(); }
};

TEST_F(WorkFolder, TwoRunsInTheSameMillisecondGetTwoPrivateFolders) {
  ScratchFolder dir;
  CurrentFolderSwitch cd(dir.path());
  SetTestClock({2024, 3, 15, 14, 30, 5, 123});
  std::string h1, d1, h2, d2;
  CreeRepertoireTemporaire(h1, d1);
  SetTestClock({2024, 3, 15, 14, 30, 5, 123});  // the other run's clock
  CreeRepertoireTemporaire(h2, d2);
  // The name is the date and time down to the millisecond, run together: 2024-03-15 14:30:05.123
  // gives 20240315143005123. The second call finds that name taken and has to choose another.
  EXPECT_EQ(h1, "20240315143005123");
  EXPECT_NE(h1, h2);
  EXPECT_EQ(d1, SystemPath(dir.path()) + "\\TEMP\\20240315143005123\\");
  for (const std::string& d : {d1, d2}) {
    struct stat st;
    // ASSERT rather than EXPECT, because st holds nothing usable when stat fails.
    ASSERT_EQ(stat(NativePath(d).c_str(), &st), 0) << d;
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // test.tst removed; the mark of the run that holds the folder stays
    EXPECT_EQ(MatchingEntries(NativePath(d), "*"), std::vector<std::string>{"velmora.run"});
  }
}

TEST_F(WorkFolder, IsMadeBesideASourcesFolder) {
  ScratchFolder dir;
  CreateFolders(dir / "Sources");
  CurrentFolderSwitch cd(dir / "Sources");
  SetTestClock({2024, 1, 2, 3, 4, 5, 6});
  std::string h, d;
  CreeRepertoireTemporaire(h, d);
  // From a folder called Sources, the work folder goes into the TEMP beside it, not inside it.
  // Each part of the name is zero-filled: 3:04:05.006 gives 030405006.
  EXPECT_EQ(d, SystemPath(dir.path()) + "\\TEMP\\20240102030405006\\");
}

using testing::EnvironmentSwitch;

// TEMP made by another user of the installation: this user's runtime folder
// holds the work folder instead, still private.
TEST_F(WorkFolder, ASharedTempOfAnotherUserGivesWayToTheUsersOwnFolder) {
  ScratchFolder dir;
  CreateFolders(dir / "TEMP");
  // When the tests run as root, root owns TEMP and 0755 keeps the child from writing there. The
  // runtime folder is open to everyone, so the child can make its own velmora folder in it.
  chmod((dir / "TEMP").c_str(), 0755);
  CreateFolders(dir / "runtime");
  chmod((dir / "runtime").c_str(), 0777);
  chmod(dir.path().c_str(), 0755);
  EnvironmentSwitch env;
  env.Set("XDG_RUNTIME_DIR", (dir / "runtime").c_str());
  CurrentFolderSwitch cd(dir.path());
  EXPECT_TRUE(AsOrdinaryUser([&] {
    std::string h, d;
    CreeRepertoireTemporaire(h, d);
    struct stat st;
    // rfind from position 0 tests only the start of the path. The owner is compared inside the
    // child, where geteuid gives the ordinary user.
    return d.rfind(SystemPath(dir / "runtime") + "\\velmora\\", 0) == 0 &&
           stat(NativePath(d).c_str(), &st) == 0 && (st.st_mode & 0777) == 0700 &&
           st.st_uid == geteuid();
  }));
}

// A run killed with its work folder: the next start removes that folder, never
// the folder of a run still going, nor anything that is not a work folder.
TEST_F(WorkFolder, TheNextStartRemovesTheFolderOfAKilledRun) {
  ScratchFolder dir;
  EnvironmentSwitch env;
  // With these cleared, the user's real folders play no part: the work folder lands in the scratch
  // TEMP, and leftovers elsewhere cannot disturb the count of one expected below.
  for (const char* v : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) env.Set(v, nullptr);
  CurrentFolderSwitch cd(dir.path());
  SetTestClock({2024, 3, 15, 14, 30, 5, 123});
  const pid_t child = fork();
  if (child == 0) {
    std::string h, d;
    CreeRepertoireTemporaire(h, d);
    WriteFileNoFollow(NativePath(d) + "CLIENT.PXT", "dossier", WriteMode::CreateNew);
    _exit(d.empty() ? 1 : 0);  // killed: nothing cleaned
  }
  int status = 0;
  // The child must be over before the sweep, since the folder of a run still going is kept.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string tue = dir / "TEMP/20240315143005123";
  ASSERT_TRUE(RegularFileExists(tue + "/CLIENT.PXT"));
  std::string h, courant;
  // This run's folder lies beside the dead one, so the sweep has to tell the two apart.
  CreeRepertoireTemporaire(h, courant);
  ASSERT_FALSE(courant.empty());
  dir.Write("TEMP/notes/a.txt", "pas un répertoire de travail");

  EXPECT_EQ(SupprimeRepertoiresAbandonnes(), 1);
  EXPECT_FALSE(PathExists(tue));
  EXPECT_TRUE(FolderExists(NativePath(courant)));
  EXPECT_TRUE(RegularFileExists(dir / "TEMP/notes/a.txt"));
}

TEST_F(WorkFolder, AFailureLeavesTheFolderEmptyAndTellsTheUser) {
  ScratchFolder dir;
  // A plain file named TEMP blocks the folder even for root, whom permission bits would not stop.
  dir.Write("TEMP", "a file where the folder should be");
  EnvironmentSwitch env;
  for (const char* v : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "HOME"}) env.Set(v, nullptr);
  CurrentFolderSwitch cd(dir.path());
  ScriptedHostForTest hote("");
  // Both strings start with a marker: a failure empties the folder but leaves the timestamp string
  // as it was.
  std::string h = "kept", d = "x";
  CreeRepertoireTemporaire(h, d);
  EXPECT_EQ(d, "");
  EXPECT_EQ(h, "kept");
  ASSERT_EQ(hote.Commands().size(), 1u);
  EXPECT_EQ(hote.Commands()[0].rfind("ERREUR,Impossible de créer le répertoire : ", 0),
            0u);

  // What needs the folder then refuses to run rather than work elsewhere.
  RepertoireTemporaire.clear();
  EXPECT_FALSE(RepertoireTravailDisponible());
  EXPECT_EQ(RepertoireTemporaire, "");
  // The count goes from one to three: RepertoireTravailDisponible sent two commands, the last of
  // them the refusal.
  ASSERT_EQ(hote.Commands().size(), 3u);
  EXPECT_EQ(hote.Commands()[2],
            "ERREUR,Sans répertoire de travail, l'opération n'est pas faite : "
            "rien n'a été modifié.");
}

}  // namespace
}  // namespace velmora
