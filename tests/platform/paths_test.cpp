#include "platform/paths.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

using testing::CurrentFolderSwitch;
using testing::ScratchFolder;

TEST(NativePath, TurnsSeparatorsAndMatchesEachComponentRegardlessOfCase) {
  ScratchFolder root;
  root.Write("Install/fic01/param.dta", "");
  root.Write("Install/Prog/sys.qor", "");
  CurrentFolderSwitch cd(root / "Install/Prog");
  struct Cas { const char* windows; std::string native; };
  const Cas cas[] = {
      {"..\\FIC01\\PARAM.DTA", "../fic01/param.dta"},
      {".\\SYS.QOR", "./sys.qor"},
      {"SYS.QOR", "sys.qor"},
      {"..\\FIC01\\", "../fic01/"},
      {"..\\FIC01\\NOUVEAU\\Fichier.TXT", "../fic01/NOUVEAU/Fichier.TXT"},  // to be created
      {"..\\\\FIC01\\\\PARAM.DTA", "../fic01/param.dta"},                 // doubled separators
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(NativePath(c.windows), c.native) << c.windows;
}

TEST(NativePath, TakesARelativePathFromTheGivenFolder) {
  ScratchFolder root;
  root.Write("fic01/Param.dta", "");
  root.Write("prog/sys.qor", "");
  EXPECT_EQ(NativePath("..\\FIC01\\PARAM.DTA", root / "prog"),
            root.path() + "/prog/../fic01/Param.dta");
  EXPECT_EQ(NativePath("/abs", root / "prog"), "/abs");
}

TEST(NativePath, DropsTheDriveAndStartsAtTheRoot) {
  ScratchFolder root;
  root.Write("Data/a.txt", "");
  const std::string windows = "C:" + root.path() + "/DATA\\A.TXT";
  EXPECT_EQ(NativePath(windows), root.path() + "/Data/a.txt");
  EXPECT_EQ(NativePath("D:\\KORVAN"), "/KORVAN");
  EXPECT_EQ(NativePath("C:"), "/");
}

TEST(NativePath, PrefersTheExactNameAndWritesAccentsAsUtf8) {
  ScratchFolder root;
  root.Write("Readme", "");
  root.Write("README", "");
  // Program text is Windows-1252; names on disk are UTF-8.
  root.Write(Cp1252ToUtf8("Prêt/état.txt"), "");
  EXPECT_EQ(NativePath(root.path() + "\\README"), root.path() + "/README");
  EXPECT_EQ(NativePath(root.path() + "\\readme"), root.path() + "/README");  // first in byte order
  // The system's text is Windows-1252: "PRÊT\ÉTAT.TXT".
  EXPECT_EQ(NativePath(root.path() + "\\PR\xCAT\\\xC9TAT.TXT"),
            root.path() + Cp1252ToUtf8("/Prêt/état.txt"));
}

TEST(NativePathInside, RefusesNamesThatLeaveTheFolder) {
  ScratchFolder root;
  root.Write("CLIENT.PXT", "");
  EXPECT_EQ(NativePathInside(root.path(), "client.pxt"), root.path() + "/CLIENT.PXT");
  EXPECT_EQ(NativePathInside(root.path() + "/", "NEW.PXT"), root.path() + "/NEW.PXT");
  for (const char* bad : {"", ".", "..", "..\\x", "../x", "a/b", "C:x", "a\nb", "/etc/passwd"})
    EXPECT_EQ(NativePathInside(root.path(), bad), "") << bad;
}

TEST(SystemPath, GoesBackToWindowsText) {
  EXPECT_EQ(SystemPath(Cp1252ToUtf8("/tmp/Prêt/a.txt")), "\\tmp\\Pr\xEAt\\a.txt");
  EXPECT_EQ(NativePath(SystemPath("/no/such/folder/")), "/no/such/folder/");
}

TEST(FoldNameCase, FoldsWindows1252Letters) {
  EXPECT_EQ(FoldNameCase("abc\xE9\xFF\x9C"), "ABC\xC9\x9F\x8C");
  EXPECT_EQ(FoldNameCase("\xF7"), "\xF7");  // division sign has no case
}

}  // namespace
}  // namespace velmora
