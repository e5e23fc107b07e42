#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

TEST(PrivateFolder, IsCreatedOnlyForThisUserAndExclusively) {
  ScratchFolder dir;
  const std::string folder = dir / "TEMP/20240315143005123";
  const mode_t old = umask(0);  // a lax umask must not widen it
  EXPECT_EQ(CreatePrivateFolder(folder + "/"), FolderCreation::Created);
  umask(old);
  struct stat st;
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(CreatePrivateFolder(folder), FolderCreation::AlreadyExists);
  dir.Write("file", "");
  EXPECT_EQ(CreatePrivateFolder(dir / "file/sub"), FolderCreation::Failed);
}

TEST(OpenNoFollow, RefusesALinkPlantedInTheWorkFolder) {
  ScratchFolder dir;
  const std::string victim = dir.Write("victim", "keep");
  ASSERT_EQ(symlink(victim.c_str(), (dir / "fichier1.txt").c_str()), 0);
  EXPECT_LT(OpenNoFollow(dir / "fichier1.txt", O_WRONLY | O_TRUNC), 0);
  EXPECT_EQ(ScratchFolder::Read(victim), "keep");
}

// Each mode on an absent file, on a file holding "old", and on a link to a
// file the link must not reach.
TEST(WriteFileNoFollow, WritesByModeAndNeverThroughALink) {
  struct Cas {
    WriteMode mode;
    bool creeAbsent;
    const char* apresExistant;  // null: refused
  };
  const Cas cas[] = {
      {WriteMode::Replace, true, "new"},
      {WriteMode::Append, true, "oldnew"},
      {WriteMode::AppendSynced, true, "oldnew"},
      {WriteMode::CreateNew, true, nullptr},
  };
  for (const Cas& c : cas) {
    ScratchFolder dir;
    const std::string absent = dir / "absent";
    EXPECT_EQ(WriteFileNoFollow(absent, "new", c.mode), c.creeAbsent);
    EXPECT_EQ(ScratchFolder::Read(absent), "new");
    const std::string existant = dir.Write("existant", "old");
    EXPECT_EQ(WriteFileNoFollow(existant, "new", c.mode), c.apresExistant != nullptr);
    EXPECT_EQ(ScratchFolder::Read(existant), c.apresExistant ? c.apresExistant : "old");
    const std::string victim = dir.Write("victim", "keep");
    ASSERT_EQ(symlink(victim.c_str(), (dir / "lien").c_str()), 0);
    EXPECT_FALSE(WriteFileNoFollow(dir / "lien", "new", c.mode));
    EXPECT_EQ(ScratchFolder::Read(victim), "keep");
  }
}

TEST(OpenStreamNoFollow, ReadsAndWritesButNotThroughALink) {
  ScratchFolder dir;
  std::FILE* w = OpenStreamNoFollow(dir / "table", "wb");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(std::fwrite("abc", 1, 3, w), 3u);
  EXPECT_EQ(std::fclose(w), 0);
  std::FILE* r = OpenStreamNoFollow(dir / "table", "rb");
  ASSERT_NE(r, nullptr);
  char lu[4] = {};
  EXPECT_EQ(std::fread(lu, 1, 3, r), 3u);
  std::fclose(r);
  EXPECT_STREQ(lu, "abc");
  EXPECT_EQ(OpenStreamNoFollow(dir / "missing", "rb"), nullptr);
  const std::string victim = dir.Write("victim", "keep");
  ASSERT_EQ(symlink(victim.c_str(), (dir / "lien").c_str()), 0);
  EXPECT_EQ(OpenStreamNoFollow(dir / "lien", "wb"), nullptr);
  EXPECT_EQ(OpenStreamNoFollow(dir / "lien", "rb"), nullptr);
  EXPECT_EQ(ScratchFolder::Read(victim), "keep");
}

TEST(EntryKinds, DoNotFollowALink) {
  ScratchFolder dir;
  const std::string fichier = dir.Write("fichier", "");
  ASSERT_TRUE(CreateFolders(dir / "dossier"));
  ASSERT_EQ(symlink(fichier.c_str(), (dir / "lienFichier").c_str()), 0);
  ASSERT_EQ(symlink((dir / "dossier").c_str(), (dir / "lienDossier").c_str()), 0);
  EXPECT_TRUE(IsRegularFileNoFollow(fichier));
  EXPECT_TRUE(IsFolderNoFollow(dir / "dossier"));
  EXPECT_FALSE(IsRegularFileNoFollow(dir / "lienFichier"));
  EXPECT_FALSE(IsFolderNoFollow(dir / "lienDossier"));
  EXPECT_TRUE(SameFile(fichier, dir / "lienFichier"));
  EXPECT_FALSE(SameFile(fichier, dir / "dossier"));
  EXPECT_FALSE(SameFile(fichier, dir / "missing"));
}

TEST(FolderAcceptsNewFiles, ProbesWithoutLeavingAFile) {
  ScratchFolder dir;
  EXPECT_TRUE(FolderAcceptsNewFiles(dir.path()));
  EXPECT_TRUE(MatchingEntries(dir.path(), "*").empty());
  EXPECT_FALSE(FolderAcceptsNewFiles(dir / "missing"));
}

TEST(MatchingEntries, MatchesMasksRegardlessOfCase) {
  ScratchFolder dir;
  for (const char* n : {"CLIENT.PXT", "produits.pxt", "notes.txt", ".hidden.PXT", "A"})
    dir.Write(n, "");
  struct Cas { const char* mask; std::vector<std::string> names; };
  const Cas cas[] = {
      {"*.PXT", {".hidden.PXT", "CLIENT.PXT", "produits.pxt"}},
      {"?", {"A"}},
      {"client.*", {"CLIENT.PXT"}},
      {"*.*", {".hidden.PXT", "A", "CLIENT.PXT", "notes.txt", "produits.pxt"}},
      {"none*", {}},
  };
  for (const auto& c : cas) EXPECT_EQ(MatchingEntries(dir.path(), c.mask), c.names) << c.mask;
}

TEST(CopyFileBytes, CopiesIntoANewFileOnly) {
  ScratchFolder dir;
  const std::string src = dir.Write("a", std::string(200000, 'x'));
  EXPECT_TRUE(CopyFileBytes(src, dir / "b"));
  EXPECT_EQ(ScratchFolder::Read(dir / "b"), std::string(200000, 'x'));
  EXPECT_FALSE(CopyFileBytes(src, dir / "b"));  // already there
  EXPECT_FALSE(CopyFileBytes(dir / "missing", dir / "c"));
  EXPECT_FALSE(PathExists(dir / "c"));
  EXPECT_FALSE(CopyFileBytes(dir.path(), dir / "d"));  // a folder is no file
}

// Copies are clients' archives and documents: whatever the source's rights
// and the umask, everyone else gets none.
TEST(CopyFileBytes, NeverGivesOthersTheRightToRead) {
  ScratchFolder dir;
  const mode_t old = umask(0);
  const struct {
    mode_t source, copy;
  } cases[] = {{0644, 0640}, {0666, 0660}, {0600, 0600}, {0400, 0600}};
  int n = 0;
  for (const auto& c : cases) {
    const std::string src = dir.Write("s" + std::to_string(n), "x");
    chmod(src.c_str(), c.source);
    const std::string copy = dir / ("c" + std::to_string(n++));
    ASSERT_TRUE(CopyFileBytes(src, copy));
    struct stat st;
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.copy) << std::oct << c.source;
  }
  umask(old);
  const std::string wide = dir.Write("wide", "x");
  chmod(wide.c_str(), 0666);
  EXPECT_TRUE(KeepFromOthers(wide));
  struct stat st;
  ASSERT_EQ(stat(wide.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0660u);
}

TEST(LogFile, IsTheOwnersOnlyAndNeverWritesThroughALink) {
  ScratchFolder dir;
  const mode_t old = umask(0);
  LogFile log;
  ASSERT_TRUE(log.Open(dir / "PATDEBUG.TXT"));
  umask(old);
  log.Write("ligne 1\r\n");
  log.Write("ligne 2\r\n");
  EXPECT_EQ(ScratchFolder::Read(dir / "PATDEBUG.TXT"), "ligne 1\r\nligne 2\r\n");
  struct stat st;
  ASSERT_EQ(stat((dir / "PATDEBUG.TXT").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  log.Close();
  EXPECT_TRUE(log.Open(dir / "PATDEBUG.TXT"));  // a new run starts it empty
  EXPECT_EQ(ScratchFolder::Read(dir / "PATDEBUG.TXT"), "");

  const std::string victim = dir.Write("victim", "keep");
  ASSERT_EQ(symlink(victim.c_str(), (dir / "link.TXT").c_str()), 0);
  EXPECT_FALSE(log.Open(dir / "link.TXT"));
  log.Write("lost");
  EXPECT_EQ(ScratchFolder::Read(victim), "keep");
}

bool NamedLikeAWorkFolder(const std::string& name) { return name.rfind("run", 0) == 0; }

// Folders of killed runs go at the next start; a folder another run still
// holds, an unmarked one, or one of another name stays; links inside an
// abandoned folder are removed, never followed.
TEST(AbandonedFolders, OnlyThoseNoRunningProcessHoldsAreRemoved) {
  ScratchFolder dir;
  const std::string outside = dir.Write("outside/keep", "keep");
  auto makeFolder = [&](const std::string& name) {
    CreateFolders(dir / name);
    dir.Write(name + "/CLIENT.PXT", std::string(1000, 'x'));
    return dir / name;
  };
  // A run that was killed: its mark is there, nobody holds it.
  const std::string killed = makeFolder("run-killed");
  const pid_t child = fork();
  if (child == 0) _exit(MarkFolderInUse(killed) ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(symlink((dir / "outside").c_str(), (killed + "/link").c_str()), 0);

  const std::string alive = makeFolder("run-alive");
  ASSERT_TRUE(MarkFolderInUse(alive));  // this process is the running one
  const std::string unmarked = makeFolder("run-unmarked");
  const std::string other = makeFolder("other");
  dir.Write("other/velmora.run", "");

  EXPECT_EQ(RemoveAbandonedFolders(dir.path(), NamedLikeAWorkFolder), 1);
  EXPECT_FALSE(PathExists(killed));
  for (const std::string& kept : {alive, unmarked, other}) EXPECT_TRUE(FolderExists(kept)) << kept;
  EXPECT_EQ(ScratchFolder::Read(outside), "keep");
  EXPECT_EQ(RemoveAbandonedFolders(dir.path(), NamedLikeAWorkFolder), 0);
}

// A run killed after its mark was begun and before it was in place leaves
// only the mark's first step: the folder goes too, unless a live run holds it.
TEST(AbandonedFolders, AMarkNeverFinishedIsADeadRunsOnlyWhenNobodyHoldsTheFolder) {
  ScratchFolder dir;
  const std::string killed = dir / "run-halfmarked";
  CreateFolders(killed);
  dir.Write("run-halfmarked/velmora.run.new", "");
  const std::string alive = dir / "run-marking";
  CreateFolders(alive);
  ASSERT_TRUE(MarkFolderInUse(alive));
  // As if this live run had only begun its mark.
  ASSERT_EQ(rename((alive + "/velmora.run").c_str(), (alive + "/velmora.run.new").c_str()), 0);

  EXPECT_EQ(RemoveAbandonedFolders(dir.path(), NamedLikeAWorkFolder), 1);
  EXPECT_FALSE(PathExists(killed));
  EXPECT_TRUE(FolderExists(alive));
}

// A picture cache trusts the version: a rewrite of the same size within the
// same second, or another file renamed over the first with its size and
// time, must still read as another version.
TEST(FileVersion, TellsEveryChangeOfTheFileApart) {
  ScratchFolder dir;
  const std::string fichier = dir.Write("logo.png", "AAAA");
  FileVersion premiere, encore;
  ASSERT_TRUE(FileVersionOf(fichier, premiere));
  ASSERT_TRUE(FileVersionOf(fichier, encore));
  EXPECT_EQ(premiere, encore);
  EXPECT_EQ(premiere.size, 4);

  const timespec temps[2] = {{1700000000, 1}, {1700000000, 1}};
  ASSERT_EQ(utimensat(AT_FDCWD, fichier.c_str(), temps, 0), 0);
  FileVersion fige;
  ASSERT_TRUE(FileVersionOf(fichier, fige));
  const timespec plusTard[2] = {{1700000000, 2}, {1700000000, 2}};
  ASSERT_EQ(utimensat(AT_FDCWD, fichier.c_str(), plusTard, 0), 0);
  FileVersion reecrit;
  ASSERT_TRUE(FileVersionOf(fichier, reecrit));
  EXPECT_NE(reecrit, fige);  // a nanosecond apart

  const std::string autre = dir.Write("autre.png", "BBBB");
  ASSERT_EQ(utimensat(AT_FDCWD, autre.c_str(), temps, 0), 0);
  ASSERT_EQ(utimensat(AT_FDCWD, fichier.c_str(), temps, 0), 0);
  ASSERT_EQ(std::rename(autre.c_str(), fichier.c_str()), 0);
  FileVersion remplace;
  ASSERT_TRUE(FileVersionOf(fichier, remplace));
  EXPECT_EQ(remplace.size, fige.size);
  EXPECT_EQ(remplace.modifiedNanoseconds, fige.modifiedNanoseconds);
  EXPECT_NE(remplace, fige);  // another inode

  ASSERT_EQ(symlink(fichier.c_str(), (dir / "lien").c_str()), 0);
  FileVersion parLien;
  ASSERT_TRUE(FileVersionOf(dir / "lien", parLien));
  EXPECT_EQ(parLien, remplace);
  FileVersion absent;
  EXPECT_FALSE(FileVersionOf(dir / "missing", absent));
}

}  // namespace
}  // namespace velmora
