#include <gtest/gtest.h>

#include <cstdio>

#include "common/scratch_folder.h"
#include "document/style/style_tables.h"
#include "platform/canvas/picture.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

void EcritImage(const std::string& chemin, double largeur, double hauteur) {
  PictureDrawing d(largeur, hauteur);
  d.SetColour(0x0000FF);
  d.FillRectangle(0, 0, largeur, hauteur);
  ASSERT_TRUE(d.Finish()->WritePng(chemin));
}

// An installation picture is decoded once while its file stays as it is; a
// file replaced since is decoded again, and a missing one is no picture.
TEST(InstallationPictures, AreDecodedOnceUntilTheirFileChanges) {
  ScratchFolder dir;
  SetInstallFolder(dir.path());
  EcritImage(dir / "logo.png", 40, 20);
  const PicturePtr premiere = ChargeImageInstallation("logo.png");
  ASSERT_NE(premiere, nullptr);
  EXPECT_EQ(ChargeImageInstallation("logo.png"), premiere);

  EcritImage(dir / "logo.png", 30, 10);
  const PicturePtr nouvelle = ChargeImageInstallation("logo.png");
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_EQ(nouvelle->WidthPx(), 30);
  EXPECT_EQ(nouvelle->HeightPx(), 10);

  std::remove((dir / "logo.png").c_str());
  EXPECT_EQ(ChargeImageInstallation("logo.png"), nullptr);
  SetInstallFolder("");
}

}  // namespace
}  // namespace velmora
