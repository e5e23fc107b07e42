// The sample's main job on an installation set to the older layout
// ("IMPRESSIONS2015" = "2" in its parameters, as the wizard's "Anciennes
// impressions" box stores it): the reports the older layout has print the
// demo household's figures, and the study passes the layout check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;

TEST(OlderReviewRun, TheDemoPrintsTheOlderLayoutsChapters) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  if (HasFatalFailure()) return;
  {
    std::ofstream param(work / "FIC01/PARAM.DTA", std::ios::binary | std::ios::app);
    param << "IMPRESSIONS2015=2,\r\n";
  }
  testing::DemandeListesDePages(work.path());
  ASSERT_EQ(testing::LanceScenario(work.path(), "demo.txt"),
            0);
  const std::string pdf = work / "etude_patrimoniale.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
  // The family page, then the assets, the yield and the flows, in print order.
  const char* const ordre[] = {"Monsieur et Madame ", "Vous avez ", "Lucas", "Emma",
                               "Composition de l'actif", "Total de l'actif", "2 362 000",
                               "Rendement des biens",
                               "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 126 800 \xE2\x82\xAC.",
                               "Budget disponible"};
  testing::ExpectInOrder(texte, ordre);
  testing::VerifieMiseEnPageEtude(work / "etude_patrimoniale.pdf.pages");
}

}  // namespace
}  // namespace velmora
