#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "common/scratch_folder.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

TEST(IniFile, ReadsNamesRegardlessOfCaseAndTrimsValues) {
  ScratchFolder dir;
  const std::string f = dir.Write("PARAM.DTA",
                                  "[Autre]\r\nUSER=non\r\n"
                                  "[composants]\r\n"
                                  "; comment=ignored\r\n"
                                  "  User =  CABINET , \r\n"
                                  "Quoted=\"a b\"\r\n"
                                  "Empty=\r\n");
  struct Cas { const char* section; const char* key; const char* value; bool found; };
  const Cas cas[] = {
      {"COMPOSANTS", "USER", "CABINET ,", true},
      {"Composants", "user", "CABINET ,", true},
      {"COMPOSANTS", "QUOTED", "a b", true},
      {"COMPOSANTS", "EMPTY", "", true},
      {"COMPOSANTS", "; comment", "dflt", false},
      {"COMPOSANTS", "ABSENT", "dflt", false},
      {"MANQUE", "USER", "dflt", false},
  };
  for (const auto& c : cas) {
    bool found = true;
    EXPECT_EQ(IniReadString(f, c.section, c.key, "dflt", &found), c.value) << c.key;
    EXPECT_EQ(found, c.found) << c.key;
  }
  EXPECT_EQ(IniReadString(dir / "absent.ini", "A", "B", "x"), "x");
  EXPECT_EQ(IniReadSection(f, "COMPOSANTS").size(), 3u);
}

TEST(IniFile, WritesInPlaceKeepingOtherLinesAndTheLineEnds) {
  ScratchFolder dir;
  const std::string f = dir.Write("sys.qor",
                                  "[Impression]\r\nMode=Nouvelle\r\n\r\n"
                                  "[SMTP]\r\nHost=x\r\n");
  ASSERT_TRUE(IniWriteString(f, "impression", "MODE", "Ancienne"));
  ASSERT_TRUE(IniWriteString(f, "Impression", "Couleur", "DIVUVA"));
  ASSERT_TRUE(IniWriteString(f, "Numerotation", "Type", "2"));
  EXPECT_EQ(ScratchFolder::Read(f),
            "[Impression]\r\nMODE=Ancienne\r\nCouleur=DIVUVA\r\n\r\n"
            "[SMTP]\r\nHost=x\r\n"
            "[Numerotation]\r\nType=2\r\n");
}

// A value the file already holds, written as it stands, leaves the file
// alone: settings are written again at every start, and each rewrite waits
// for the disk.
TEST(IniFile, AValueAlreadyThereLeavesTheFileAlone) {
  ScratchFolder dir;
  const std::string f = dir.Write("PARAM.DTA", "[Composants]\r\nUSER=CABINET\r\nCLE = 1\r\n");
  struct Cas {
    const char* section;
    const char* key;
    const char* value;
    bool rewritten;
  };
  const Cas cas[] = {
      {"COMPOSANTS", "user", "CABINET", false},  // names compare regardless of case
      {"Composants", "CLE", "1", false},         // spaces around "=" are the file's own
      {"Composants", "USER", "AUTRE", true},    {"Composants", "CLE", "", true},
      {"Nouvelle", "USER", "AUTRE", true},      {"Nouvelle", "USER", "AUTRE", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + "=" + c.value);
    struct stat avant {};
    ASSERT_EQ(stat(f.c_str(), &avant), 0);
    ASSERT_TRUE(IniWriteString(f, c.section, c.key, c.value));
    struct stat apres {};
    ASSERT_EQ(stat(f.c_str(), &apres), 0);
    EXPECT_EQ(apres.st_ino != avant.st_ino, c.rewritten);
    EXPECT_EQ(IniReadString(f, c.section, c.key), c.value);
  }
}

TEST(IniFile, CreatesTheFileAndAValueCannotAddLines) {
  ScratchFolder dir;
  const std::string f = dir / "new.ini";
  ASSERT_TRUE(IniWriteString(f, "COMPOSANTS", "NOM", "a\r\n[X]\nY=1"));
  EXPECT_EQ(ScratchFolder::Read(f), "[COMPOSANTS]\r\nNOM=a  [X] Y=1\r\n");
  EXPECT_FALSE(IniSectionExists(f, "X"));
  for (const char* bad : {"", "A=B", "[A", "A\nB"})
    EXPECT_FALSE(IniWriteString(f, "COMPOSANTS", bad, "v")) << bad;
  EXPECT_FALSE(IniWriteString(f, "A]B", "K", "v"));
  EXPECT_FALSE(IniWriteString(dir / "no/such/folder.ini", "A", "B", "C"));
}

TEST(IniFile, KeepsUnixLineEndsAndDeletesKeys) {
  ScratchFolder dir;
  const std::string f = dir.Write("a.ini", "[A]\nK=1\nL=2");
  ASSERT_TRUE(IniWriteString(f, "A", "M", "3"));
  ASSERT_TRUE(IniDeleteKey(f, "a", "k"));
  EXPECT_EQ(ScratchFolder::Read(f), "[A]\nL=2\nM=3\n");
}

TEST(IniFile, AWriteIsVisibleToAFreshReadAtOnce) {
  ScratchFolder dir;
  const std::string f = dir / "x.ini";
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(IniWriteString(f, "S", "K", std::to_string(i)));
    EXPECT_EQ(IniReadString(f, "S", "K"), std::to_string(i));
  }
}

// A document read once and saved once leaves the bytes the same calls made
// one by one leave; before Save the file is as it was, and a document with no
// change asked leaves the file alone.
TEST(IniFile, ADocumentSavesOnceWhatTheCallsOneByOneWrite) {
  const char* depart[] = {"[Impression]\r\nMode=Nouvelle\r\n\r\n[SMTP]\r\nHost=x\r\n",
                          "[A]\nK=1\nL=2", ""};
  for (const char* texte : depart) {
    ScratchFolder dir;
    const std::string un = dir.Write("un.ini", texte);
    const std::string doc = dir.Write("doc.ini", texte);
    ASSERT_TRUE(IniWriteString(un, "impression", "MODE", "Ancienne"));
    ASSERT_TRUE(IniWriteString(un, "Impression", "Couleur", "DIVUVA"));
    ASSERT_TRUE(IniDeleteKey(un, "A", "K"));
    ASSERT_TRUE(IniWriteString(un, "Numerotation", "Type", "2"));

    IniDocument d(doc);
    ASSERT_TRUE(d.WriteString("impression", "MODE", "Ancienne"));
    EXPECT_EQ(d.ReadString("Impression", "Mode"), "Ancienne");
    ASSERT_TRUE(d.WriteString("Impression", "Couleur", "DIVUVA"));
    d.DeleteKey("A", "K");
    ASSERT_TRUE(d.WriteString("Numerotation", "Type", "2"));
    EXPECT_FALSE(d.WriteString("A]B", "K", "v"));
    EXPECT_EQ(ScratchFolder::Read(doc), texte);
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(ScratchFolder::Read(doc), ScratchFolder::Read(un)) << texte;
  }
  ScratchFolder dir;
  const std::string f = dir.Write("a.ini", "[A]\nK=1");
  IniDocument d(f);
  EXPECT_EQ(d.ReadString("A", "K"), "1");
  d.DeleteKey("A", "absent");
  ASSERT_TRUE(d.Save());
  EXPECT_EQ(ScratchFolder::Read(f), "[A]\nK=1");
  IniDocument absent(dir / "no/such/folder.ini");
  ASSERT_TRUE(absent.WriteString("A", "B", "C"));
  EXPECT_FALSE(absent.Save());
}

// A watched file answers from what it last read until the file on disk
// changes in any way a writer changes it: replaced (as the settings writes
// do), rewritten in place, removed, or created after it was missing.
TEST(IniFile, AWatchedFileFollowsEveryChangeOnDisk) {
  ScratchFolder dir;
  const std::string f = dir / "w.ini";
  WatchedIniFile w(f);
  EXPECT_EQ(w.Current().ReadString("A", "K", "aucun"), "aucun");
  EXPECT_FALSE(w.Existed());
  struct Cas {
    const char* quoi;
    std::function<void()> change;
    const char* attendu;
  };
  const Cas cas[] = {
      {"created", [&] { dir.Write("w.ini", "[A]\nK=1\n"); }, "1"},
      {"replaced, same size", [&] { ASSERT_TRUE(IniWriteString(f, "A", "K", "2")); }, "2"},
      {"rewritten in place", [&] { std::ofstream(f, std::ios::trunc) << "[A]\nK=30\n"; }, "30"},
      {"removed", [&] { std::filesystem::remove(f); }, "aucun"},
      {"created again", [&] { dir.Write("w.ini", "[A]\nK=4\n"); }, "4"},
  };
  for (const Cas& c : cas) {
    c.change();
    EXPECT_EQ(w.Current().ReadString("A", "K", "aucun"), c.attendu) << c.quoi;
    // Asked again with no change: the same answer.
    EXPECT_EQ(w.Current().ReadString("A", "K", "aucun"), c.attendu) << c.quoi;
  }
}

// Readers of one path share its watched copy, and a reader that comes
// after a change on disk is not served what an earlier one read.
TEST(IniFile, ASharedWatchedFileIsOneCopyThatStillFollowsTheDisk) {
  ScratchFolder dir;
  const std::string f = dir / "partage.ini";
  dir.Write("partage.ini", "[A]\nK=1\n");
  const auto premier = SharedWatchedIniFile(f);
  EXPECT_EQ(premier->Current().ReadString("A", "K", "aucun"), "1");
  EXPECT_EQ(SharedWatchedIniFile(f), premier);
  EXPECT_NE(SharedWatchedIniFile(dir / "autre.ini"), premier);
  ASSERT_TRUE(IniWriteString(f, "A", "K", "2"));
  EXPECT_EQ(SharedWatchedIniFile(f)->Current().ReadString("A", "K", "aucun"), "2");
  std::filesystem::remove(f);
  EXPECT_EQ(SharedWatchedIniFile(f)->Current().ReadString("A", "K", "aucun"), "aucun");
  // Past the files kept, an earlier reader's copy still answers.
  for (int i = 0; i < 40; ++i) SharedWatchedIniFile(dir / ("f" + std::to_string(i) + ".ini"));
  dir.Write("partage.ini", "[A]\nK=3\n");
  EXPECT_EQ(premier->Current().ReadString("A", "K", "aucun"), "3");
  EXPECT_EQ(SharedWatchedIniFile(f)->Current().ReadString("A", "K", "aucun"), "3");
}

// A run killed while it replaces a settings file leaves its temporary
// beside it: the next write in that folder takes it, never a live writer's
// (it holds its lock until its rename) nor a file of the adviser's.
TEST(IniFile, TheNextWriteSweepsTheTemporaryAKilledRunLeft) {
  ScratchFolder dir;
  const std::string ini = dir.Write("velmora.ini", "[Options]\nMiseEnPage=1\n");
  // Killed after the temporary was made, before its rename.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string tmp = dir.path() + "/.velmora-write-XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd >= 0) flock(fd, LOCK_EX);
    kill(getpid(), SIGKILL);
  }
  int statut = 0;
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(statut));
  const auto entrees = [&dir] {
    std::set<std::string> e;
    for (const auto& f : std::filesystem::directory_iterator(dir.path())) e.insert(f.path().filename().string());
    return e;
  };
  ASSERT_EQ(entrees().size(), 2u);
  // A live writer's, held; the adviser's own hidden files.
  std::string vivant = dir.path() + "/.velmora-write-XXXXXX";
  const int fd = mkstemp(vivant.data());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  dir.Write(".velmora-write-notes", "the adviser's");
  dir.Write(".velmora.ini.AbC123", "the adviser's copy");
  ASSERT_TRUE(IniWriteString(ini, "Options", "MiseEnPage", "0"));
  const std::string nomVivant = vivant.substr(vivant.rfind('/') + 1);
  EXPECT_EQ(entrees(), (std::set<std::string>{nomVivant, ".velmora-write-notes", ".velmora.ini.AbC123",
                                              "velmora.ini"}));
  EXPECT_EQ(IniReadString(ini, "Options", "MiseEnPage", ""), "0");
  close(fd);
}

// The sweep knows a temporary by the program's mark: an unheld hidden file
// of the adviser's as long as a temporary and ending as one does (six
// letters or digits) stays, and the abandoned temporary beside it goes.
TEST(IniFile, OnlyANameWithTheWritesMarkIsTakenForATemporary) {
  ScratchFolder dir;
  const std::string ini = dir.Write("velmora.ini", "[Options]\nMiseEnPage=1\n");
  const std::string marque = ".velmora-write-Xy12Zw";
  const std::string copie = ".notes-de-juin-Ab12Cd";
  ASSERT_EQ(copie.size(), marque.size());
  dir.Write(marque, "a killed run's");
  dir.Write(copie, "the adviser's notes");
  ASSERT_TRUE(IniWriteString(ini, "Options", "MiseEnPage", "0"));
  std::set<std::string> entrees;
  for (const auto& f : std::filesystem::directory_iterator(dir.path()))
    entrees.insert(f.path().filename().string());
  EXPECT_EQ(entrees, (std::set<std::string>{copie, "velmora.ini"}));
  EXPECT_EQ(ScratchFolder::Read(dir / copie), "the adviser's notes");
}

}  // namespace
}  // namespace velmora
