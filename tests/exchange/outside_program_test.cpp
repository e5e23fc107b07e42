#include "exchange/outside_program.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "foundation/settings/session.h"
#include "platform/files.h"

namespace velmora {
namespace {

TEST(OutsideProgram, VersionsGiveTheirCampaignYear) {
  struct Cas {
    const char* version;
    const char* annee;
  };
  const Cas cas[] = {{"5.5.2.1", "2024"}, {"05.05.02.01", "2024"}, {"5.2.0.0", "2019"},
                     {"3.4.9.9", "2008"}, {"5.3.3.0", "2021"},     {"5.1.7", "2019"}};
  for (const Cas& c : cas) EXPECT_EQ(AnneeVersionOvd(c.version), c.annee) << c.version;
  EXPECT_EQ(NormaliseVersion("5.5.2.0"), "05.05.02.00");
  EXPECT_TRUE(VersionAuPlus("5.1.0.0", "05.01.00.00"));
  EXPECT_FALSE(VersionAuPlus("5.2", "5.1.9"));
}

TEST(OutsideProgram, TheProgramIsAbsentButTheExchangeFolderIsMade) {
  testing::ScratchFolder donnees;
  RepertoireDonnees = donnees.path() + "/";
  ROvd ovd;
  EXPECT_EQ(LocaliseProgrammeOvd(ovd, ""), kOvdAbsent);
  EXPECT_TRUE(ovd.Programmes.empty());
  EXPECT_TRUE(FolderExists(donnees / "DECLARATIONS"));
  EXPECT_EQ(ChargeDllCalculOvd(ovd, 2024), nullptr);
  EXPECT_EQ(LitVersionIni(donnees / "absent.ini"), "");
  donnees.Write("ver_exe.ini", "[DR]\nversion=5.3.4.0\n");
  EXPECT_EQ(LitVersionIni(donnees / "ver_exe.ini"), "05.03.04.00");
  ReinitialiseSession();
}

}  // namespace
}  // namespace velmora
