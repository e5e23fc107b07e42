/*
 * Checks that outside programs are found through the settings, started, waited for, stopped at a
 * time limit and ended on request. The fixture's registry.ini maps Windows program names to Unix
 * commands: touch leaves files that prove which arguments arrived, and sleep lasts as long as its
 * argument says. The tests read the return value, often together with the commands the scripted
 * host received.
 */
#include "foundation/system/processes.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("Prog/registry.ini",
               "[Programs]\r\nCURVALTO.EXE=/usr/bin/touch\r\nNOTEPAD.EXE=/bin/sleep\r\n"
               "VUZADUDI.EXE=/no/such/program\r\n");
    // The settings file is written before the install folder is switched, so it is in place for
    // the first lookup.
    SetInstallFolder(dir_ / "Prog");
  }
  void TearDown() override { SetInstallFolder(""); }
  ScratchFolder dir_;
  ScriptedHostForTest hote{""};
};

TEST_F(Programs, AConfiguredProgramIsWaitedForAndItsExitSeen) {
  CurrentFolderSwitch cd(dir_.path());
  // Only the file name counts in the lookup, so C:\QOR\CURVALTO.EXE finds the CURVALTO.EXE
  // setting. The quotes keep "un fichier.txt" as one argument, and the semicolon arrives as plain
  // text, with no shell to split on it.
  EXPECT_TRUE(LanceEtAttend("C:\\QOR\\CURVALTO.EXE", "\"un fichier.txt\" deux;trois"));
  EXPECT_TRUE(PathExists(dir_ / "un fichier.txt"));
  EXPECT_TRUE(PathExists(dir_ / "deux;trois"));
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c, "MULTITACHE,-2");
}

TEST_F(Programs, TheHostIsKeptPaintedWhileWaiting) {
  EXPECT_TRUE(LanceEtAttend("NOTEPAD.EXE", "0.5"));
  ASSERT_FALSE(hote.Commands().empty());
  for (const std::string& c : hote.Commands()) EXPECT_EQ(c, "MULTITACHE,-2");
}

// A program that never ends (a hung chart program) is ended at the limit,
// and the user told, instead of holding the run for ever.
TEST_F(Programs, AProgramPastTheTimeLimitIsEndedAndTheUserTold) {
  DelaiProgrammeAttenduMs = 300;
  EXPECT_FALSE(LanceEtAttend("NOTEPAD.EXE", "600"));
  // The limit is a global, put back before the assertions because a failed ASSERT leaves the test
  // at once.
  ReinitialiseDelaiProgrammeAttendu();
  ASSERT_FALSE(hote.Commands().empty());
  EXPECT_EQ(hote.Commands().back(),
            "ERREUR,Le programme NOTEPAD.EXE ne s'est pas terminé dans le délai permis : "
            "il a été arrêté.");
}

TEST_F(Programs, AMissingProgramGivesAClearMessage) {
  struct Cas { const char* programme; };
  // The first program has no setting and the second has one that leads to no file. Both must give
  // the same message, once for each of the two ways to launch.
  for (const Cas c : {Cas{"LUMIRAL.EXE"}, Cas{"VUZADUDI.EXE"}}) {
    hote.ClearTranscript();
    EXPECT_FALSE(LanceEtAttend(c.programme, "")) << c.programme;
    EXPECT_FALSE(LanceProgramme(c.programme, "", true)) << c.programme;
    ASSERT_EQ(hote.Commands().size(), 2u);
    EXPECT_EQ(hote.Commands()[0],
              std::string("ERREUR,Impossible de lancer le programme ") + c.programme +
                  " : vérifiez son emplacement dans les réglages (Programs).");
  }
}

TEST_F(Programs, OnlyStartedProgramsAreEnded) {
  EXPECT_FALSE(TueProcessus("NOTEPAD.EXE", true));
  ASSERT_TRUE(LanceProgramme("NOTEPAD.EXE", "600", false));
  ASSERT_TRUE(LanceProgramme("NOTEPAD.EXE", "600", false));
  // Two copies are running. The call with false leaves at least one for the next call, and the
  // call with true leaves none, so the last one finds nothing to end.
  EXPECT_TRUE(TueProcessus("notepad.exe", false));
  EXPECT_TRUE(TueProcessus("NOTEPAD.EXE", true));
  EXPECT_FALSE(TueProcessus("NOTEPAD.EXE", true));
}

TEST_F(Programs, AnExecutablePathServesWithoutASetting) {
  EXPECT_EQ(CheminProgrammeExterne("/bin/true"), "/bin/true");
  EXPECT_EQ(CheminProgrammeExterne("c:\\qor\\curvalto.exe"), "/usr/bin/touch");
  EXPECT_EQ(CheminProgrammeExterne("/etc/passwd"), "");  // not executable
  EXPECT_EQ(CheminProgrammeExterne("RURERE.EXE"), "");
}

}  // namespace
}  // namespace velmora
