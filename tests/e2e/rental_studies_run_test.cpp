// The real program on a fresh copy of the sample installation, running
// scenarios/rental.txt: the demo household's stored rental-investment study
// listed by the G53 and G52 modules of the menu.
#include <gtest/gtest.h>

#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;

TEST(RentalStudiesRun, BothModulesListTheHouseholdsStudy) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script", install / "scenarios/rental.txt",
                   "--transcript", install / "transcript.txt"}),
            0);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;
  // The married couple's study, filed under the household code, in each
  // module with its own regime label.
  const std::string cle = "VELMOR00        010000013001";
  const std::string debut = "> TABLE,AJOUTE,TABLE1=Pinel Villeurbanne 2024\\t";
  const std::string fin = "\\t12\\t   200000\\t" + cle + "\n";
  const size_t g53 = t.find(debut + "U - Pinel / Denormandie" + fin);
  const size_t g52 = t.find(debut + "U - Pinel" + fin);
  EXPECT_NE(g53, std::string::npos) << t;
  EXPECT_NE(g52, std::string::npos) << t;
  EXPECT_LT(g53, g52);
  EXPECT_NE(t.find("> OUINON,D\xC3\xA9" "sirez-vous quitter le logiciel ?\n< yes\n"),
            std::string::npos)
      << t;
}

}  // namespace
}  // namespace velmora
