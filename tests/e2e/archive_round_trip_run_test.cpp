// A dossier taken from one installation to another through the program's own
// menus, as scenarios drive it: MARTIN exported as an archive chosen in the
// file chooser ("A10"), imported into another installation ("A09"), and its
// whole wealth review printed there from the imported records.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

// The fixture's installation is the one the archive is imported into.
class ArchiveRoundTripRun : public testing::ScenarioImprime {};

TEST_F(ArchiveRoundTripRun, AnExportedDossierImportedElsewherePrintsTheSameFigures) {
  ScratchFolder depart;
  testing::InstalleEchantillon(depart.path());
  if (HasFatalFailure()) return;
  ASSERT_EQ(testing::LanceScenario(depart.path(), "export-martin.txt"), 0)
      << ScratchFolder::Read(depart / "transcript.txt");
  const std::string archive = depart / "martin.zxt";
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_NE(testing::RunCommand("unzip -t '" + archive + "'").find("No errors detected"),
            std::string::npos);
  // The chooser's answer is in the transcript, after the name it proposed.
  const std::string exportation = ScratchFolder::Read(depart / "transcript.txt");
  EXPECT_NE(exportation.find("\"MARTIN Pierre"), std::string::npos) << exportation;
  EXPECT_NE(exportation.find("\n< ../martin.zxt\n"), std::string::npos) << exportation;

  fs::copy_file(archive, install / "martin.zxt");
  ASSERT_EQ(Lance("import-martin.txt"), 0) << Transcript();
  VerifieFinNormale();
  const std::string pdf = install / "etude_importee.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' -");
  // Figures worked from the records the archive carried (sample/README.md):
  const char* const figures[] = {
      // net worth: the assets 2 362 000 less the loans 110 000 + 70 000 and
      // Sophie's car loan 9 600;
      "2 172 400",
      // IFI 2025: 1 000 000 x 0.7 + 520 000 + 520 000 + 40 000 - 110 000
      // - 70 000 x 10 / 15 = 1 623 333, taxed 2 500 (0.5 % of 800 000 to
      // 1 300 000) + 323 333 x 0.7 % = 4 763;
      "4 763",
      // Pierre's estate at a first death: half the community 1 006 000 less
      // half the loans 90 000, half the taxes with the levies paid with the
      // income tax (15 005 + 2 147 + 4 763) / 2 = 10 957.5, kept as 10 958,
      // and the funeral 1 500 (CGI 768, 775);
      "903 542",
      // the children by name, from the imported ENFANT records.
      "Lucas", "Emma"};
  for (const char* f : figures) EXPECT_NE(texte.find(f), std::string::npos) << f;
}

}  // namespace
}  // namespace velmora
