/*
 * Builds real archives from list files and masks, then reads them back by member name. The
 * scripted host records the gauge commands sent during packing. Failures are checked by code, and
 * the cases caught before the library's own errors must also leave no archive and have a text for
 * the user.
 */
#include "foundation/system/zip_archive.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "platform/files.h"
#include "platform/zip.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class ZipBuilder : public ::testing::Test {
 protected:
  ScratchFolder dir_;
  ScriptedHostForTest hote{""};
};

TEST_F(ZipBuilder, PacksAListOfThreeFilesFlatWithTheGauge) {
  CurrentFolderSwitch cd(dir_.path());
  dir_.Write("work/CLIENT.PXT", std::string(40000, 'c'));
  dir_.Write("work/PRODUITS.PXT", std::string(40000, 'p'));
  dir_.Write("work/sub/A1000001.DOC", "doc");
  // Each line of the list names one file. The blank line is skipped, and work\client.pxt has to
  // find CLIENT.PXT on disk.
  dir_.Write("work/ZIPDOC.TXT",
             "work\\client.pxt\r\nwork\\PRODUITS.PXT\r\n\r\nwork\\SUB\\A1000001.DOC\r\n");
  ASSERT_EQ(CompresseFichiers("work\\A1000001.ZXT", "@work\\ZIPDOC.TXT"), 0);

  const std::string cmd = "unzip -tq '" + (dir_ / "work/A1000001.ZXT") + "' >/dev/null";
  // The system's unzip tests the archive, so a fault shared by the project's own writer and reader
  // would still show.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  // Members carry the names found on disk, without their folders and in the order of the list.
  EXPECT_EQ(ZipMemberNames(dir_ / "work/A1000001.ZXT"),
            (std::vector<std::string>{"CLIENT.PXT", "PRODUITS.PXT", "A1000001.DOC"}));

  const std::vector<std::string> sent = hote.Commands();
  // Six is the three opening commands plus the three closing ones without overlap. The ASSERT also
  // keeps the indexing from the end within the vector.
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(sent[0], "AFFICHE,JAUGE_JAUGE3=0");
  EXPECT_EQ(sent[1], "AFFICHE,LIB_libelle=Sauvegarde en cours : 0 %");
  EXPECT_EQ(sent[2], "MULTITACHE");
  EXPECT_EQ(sent[sent.size() - 3], "AFFICHE,JAUGE_JAUGE3=100");
  EXPECT_EQ(sent[sent.size() - 2], "AFFICHE,LIB_libelle=Sauvegarde en cours : 100 %");
}

TEST_F(ZipBuilder, PacksAMaskRecursivelyWhenAsked) {
  dir_.Write("d/a.PXT", "a");
  dir_.Write("d/b.txt", "b");
  dir_.Write("d/s/c.pxt", "c");
  ASSERT_EQ(CompresseFichiers(dir_ / "one.zip", dir_.path() + "\\D\\*.pxt"), 0);
  EXPECT_EQ(ZipMemberNames(dir_ / "one.zip"), std::vector<std::string>{"a.PXT"});
  // The last argument asks for subfolders: c.pxt from d/s joins the archive without its folder,
  // while b.txt still fails the mask.
  ASSERT_EQ(CompresseFichiers(dir_ / "all.zip", dir_.path() + "\\D\\*.pxt", 0, true), 0);
  EXPECT_EQ(ZipMemberNames(dir_ / "all.zip"), (std::vector<std::string>{"a.PXT", "c.pxt"}));
}

TEST_F(ZipBuilder, ReportsFailuresInsteadOfSuccess) {
  dir_.Write("a.txt", "a");
  dir_.Write("s/a.txt", "other");
  dir_.Write("missing.lst", dir_ / "a.txt" + "\n" + dir_ / "absent.txt" + "\n");
  // Members are stored without folders, so a.txt and s/a.txt would both be called a.txt in the
  // archive.
  dir_.Write("double.lst", dir_ / "a.txt" + "\n" + dir_ / "s/a.txt" + "\n");
  dir_.Write("empty.lst", "\r\n");
  struct Cas { std::string fichiers; int code; };
  const Cas cas[] = {
      {"@" + dir_ / "no-such.lst", kZipListeIllisible},
      {"@" + dir_ / "missing.lst", kZipFichierAbsent},
      {"@" + dir_ / "double.lst", kZipNomEnDouble},
      {"@" + dir_ / "empty.lst", kZipRienAEmpaqueter},
      {"", kZipRienAEmpaqueter},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CompresseFichiers(dir_ / "out.zip", c.fichiers), c.code) << c.fichiers;
    EXPECT_FALSE(PathExists(dir_ / "out.zip")) << c.fichiers;
    EXPECT_FALSE(TexteErreurZip(c.code).empty());
  }
  // The library's own error: the archive's folder does not exist.
  const int code = CompresseFichiers(dir_ / "none/out.zip", dir_ / "a.txt");
  // The code must lie between 1 and 99: not 0, which means success.
  EXPECT_GT(code, 0);
  EXPECT_LT(code, 100);
}

}  // namespace
}  // namespace velmora
