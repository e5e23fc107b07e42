#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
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

}  // namespace
}  // namespace velmora
