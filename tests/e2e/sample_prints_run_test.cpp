// The test run prints the sample's studies once (the sample_prints entry) and
// the end-to-end tests read that print: a scenario run on an untouched
// installation is taken from it, one run on an installation a test changed
// is run anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

TEST(SamplePrintsRun, AnUntouchedInstallationTakesTheSamplesPrintAChangedOneDoesNot) {
  if (!std::getenv("VELMORA_SAMPLE_PRINTS")) GTEST_SKIP() << "started outside the test run";
  ScratchFolder intacte;
  testing::InstalleEchantillon(intacte.path());
  ASSERT_EQ(testing::ReprendImpressionDuSample(intacte.path(), "demo.txt"), 0);
  EXPECT_TRUE(fs::exists(intacte / "etude_patrimoniale.pdf"));
  EXPECT_TRUE(fs::exists(intacte / "etude_patrimoniale.pdf.pages"));
  EXPECT_NE(ScratchFolder::Read(intacte / "transcript.txt"), "");

  struct Cas {
    const char* nom;
    const char* scenario;
    const char* fichier;  // written into the installation first, if any
  };
  const Cas cas[] = {
      {"a scenario changed by the test", "demo.txt", "scenarios/demo.txt"},
      {"a setting changed by the test", "demo.txt", "FIC01/PARAM.DTA"},
      {"a file added by the test", "demo.txt", "scenarios/autre.txt"},
      {"a scenario that prints nothing", "export-martin.txt", nullptr},
      {"a scenario of another edition", "okapi.txt", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ScratchFolder install;
    testing::InstalleEchantillon(install.path());
    if (c.fichier) install.Write(c.fichier, ScratchFolder::Read(install / c.fichier) + "\n");
    EXPECT_EQ(testing::ReprendImpressionDuSample(install.path(), c.scenario), -1);
    EXPECT_FALSE(fs::exists(install / "transcript.txt"));
  }
}

}  // namespace
}  // namespace velmora
