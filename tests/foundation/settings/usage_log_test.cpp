#include "foundation/settings/usage_log.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/rates.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/chart_program.h"
#include "foundation/text/conversions.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using namespace velmora::testing;

std::vector<std::string> LignesEnClair(const std::string& fichier) {
  std::vector<std::string> lignes;
  const std::string tout = ScratchFolder::Read(fichier);
  size_t debut = 0;
  for (size_t fin; (fin = tout.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(BrouilleTexte(tout.substr(debut, fin - debut), false));
  EXPECT_EQ(debut, tout.size()) << "a line without its line end";
  return lignes;
}

class UsageLog : public ::testing::Test {
 protected:
  void TearDown() override { UseRealClock(); }
  ScratchFolder dir_;
};

TEST_F(UsageLog, AppendsScrambledLinesThatReadBack) {
  CurrentFolderSwitch cd(dir_.path());
  SetTestClock({2024, 3, 15, 14, 30, 5, 0});
  TStatsUsage log;
  log.Enregistre(TStatUsage("0", "22", "26", "", 1));
  AdvanceTestClock(61000);
  log.Enregistre(TStatUsage("Prêt à taux zéro", "1", "2", "", 3));
  const std::string brut = ScratchFolder::Read(dir_ / "logo.tmp");
  EXPECT_EQ(brut.find("22;26"), std::string::npos);  // not plain text
  EXPECT_EQ(LignesEnClair(dir_ / "logo.tmp"),
            (std::vector<std::string>{"0;22;26;;1;15/03/2024 14:30:05",
                                      "Prêt a taux zero;1;2;;3;15/03/2024 14:31:06"}));
}

TEST_F(UsageLog, AnUnwritableLogIsSkippedSilently) {
  dir_.Write("logo.tmp/inside", "");  // a folder where the file should be
  CurrentFolderSwitch cd(dir_.path());
  TStatsUsage().Enregistre(TStatUsage("0", "1", "2", "", 1));
  SUCCEED();
}

TEST(TStatUsage, KeepsTheCodesAndTheMoment) {
  SetTestClock({2024, 1, 1, 12, 0, 0, 0});
  const TStatUsage e(std::string(300, 'x'), "è", "à", "É", 7);
  UseRealClock();
  EXPECT_EQ(e.Code1.size(), 255u);
  EXPECT_EQ(e.Code2, "e");
  EXPECT_EQ(e.Code3, "a");
  EXPECT_EQ(e.Code4, "É");  // capitals keep their accent
  EXPECT_EQ(e.Nombre, 7);
  EXPECT_DOUBLE_EQ(e.DateHeure, 45292.5);  // 1 January 2024, noon
}

class Resolution : public ::testing::Test {
 protected:
  void SetUp() override { SetInstallFolder(dir_.path()); }
  void TearDown() override { SetInstallFolder(""); }
  ScratchFolder dir_;
};

TEST_F(Resolution, IsReadFromTheSettingsAndKeptInRange) {
  const std::string k1 = "[HKEY_USERS\\.DEFAULT\\Control Panel\\Desktop\\WindowMetrics]\n";
  const std::string k2 = "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\n";
  struct Cas { std::string ini; int dpi; };
  const Cas cas[] = {
      {"", 96},
      {k1 + "AppliedDPI=72\n", 96},
      {k1 + "AppliedDPI=240\n", 192},
      {k1 + "AppliedDPI=120\n", 120},
      {k1 + "Autre=1\n" + k2 + "LogPixels=144\n", 96},  // first key present, value missing
      {k2 + "LogPixels=144\n", 144},
      {k2 + "LogPixels=beaucoup\n", 96},
  };
  for (const auto& c : cas) {
    dir_.Write("registry.ini", c.ini);
    ResolutionEcran = 0;
    LitResolutionEcran();
    EXPECT_EQ(ResolutionEcran, c.dpi) << c.ini;
  }
}

TEST_F(Resolution, StartUpDefaultsAreAssigned) {
  dir_.Write("registry.ini", "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\nLogPixels=120\n");
  ModeSecuriteHF = 0;
  CodeSimulationActive = "X";
  SeparateurParam = ";";
  ReglesApres2017 = false;
  CouleursEcran[3] = "x";
  InitialiseValeursDemarrage();
  EXPECT_EQ(ModeSecuriteHF, 2);
  EXPECT_EQ(ModeSecuriteHFImpression, 2);
  EXPECT_EQ(CodeSimulationActive, "        ");
  EXPECT_EQ(CouleursEcran[3], "3");
  EXPECT_EQ(CouleurMur, "7");
  EXPECT_EQ(TableRente, 1);
  EXPECT_EQ(SeparateurParam, ",");
  EXPECT_EQ(ModeReseau, 0);
  EXPECT_EQ(AnneePlafondSecu, "2024");
  EXPECT_EQ(ResolutionEcran, 120);
  EXPECT_NE(StatsUsage, nullptr);
  EXPECT_TRUE(ReglesApres2017);
  EXPECT_EQ(OptionFiscaleDossier, 2);
  LibereValeursDemarrage();
  EXPECT_EQ(StatsUsage, nullptr);
}

}  // namespace
}  // namespace velmora
