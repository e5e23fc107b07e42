#include "platform/zip.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/files.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

TEST(ZipCreate, PacksTheMembersUnderTheirNamesAndReportsProgress) {
  ScratchFolder dir;
  std::vector<ZipMember> members;
  for (const char* n : {"CLIENT.PXT", "PRODUITS.PXT", "NOTES.DOC"})
    members.push_back({dir.Write(std::string("sub/") + n, std::string(30000, n[0])), n});
  std::vector<int> seen;
  std::string error;
  ASSERT_EQ(ZipCreate(dir / "a.ZXT", members, [&](int p) { seen.push_back(p); }, &error), 0)
      << error;
  EXPECT_EQ(ZipCountMembers(dir / "a.ZXT", &error), 3);
  EXPECT_EQ(ZipMemberNames(dir / "a.ZXT"),
            (std::vector<std::string>{"CLIENT.PXT", "PRODUITS.PXT", "NOTES.DOC"}));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen.back(), 100);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

TEST(ZipCreate, ReplacesAnOldArchiveAndLeavesNothingOnFailure) {
  ScratchFolder dir;
  const std::string a = dir.Write("x", "1"), b = dir.Write("y", "2");
  ASSERT_EQ(ZipCreate(dir / "z.zip", {{a, "x"}, {b, "y"}}, nullptr, nullptr), 0);
  ASSERT_EQ(ZipCreate(dir / "z.zip", {{a, "x"}}, nullptr, nullptr), 0);
  EXPECT_EQ(ZipCountMembers(dir / "z.zip", nullptr), 1);

  std::string error;
  EXPECT_NE(ZipCreate(dir / "bad.zip", {{a, "x"}, {dir / "missing", "m"}}, nullptr, &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(PathExists(dir / "bad.zip"));
  EXPECT_NE(ZipCreate(dir / "no/folder/c.zip", {{a, "x"}}, nullptr, &error), 0);
}

TEST(ZipCountMembers, RejectsWhatIsNoZip) {
  ScratchFolder dir;
  std::string error;
  EXPECT_EQ(ZipCountMembers(dir.Write("f.zip", "not a zip at all"), &error), -1);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ZipCountMembers(dir / "missing.zip", &error), -1);
}

}  // namespace
}  // namespace velmora
