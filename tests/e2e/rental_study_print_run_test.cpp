// The real program on a fresh copy of the sample installation, running
// scenarios/rental-study.txt: the demo household's rental-investment study
// printed from the G53 list through the wizard into rental-study.pdf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;

TEST(RentalStudyPrintRun, TheListsPrintKeyExportsTheWholeStudy) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  testing::DemandeListesDePages(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script",
                   install / "scenarios/rental-study.txt", "--transcript",
                   install / "transcript.txt"}),
            0);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;
  const std::string pdf = install / "rental-study.pdf";
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' - 2>/dev/null");
  ASSERT_FALSE(texte.empty()) << t;
  // The chapters in the order the wizard prints them, the land-income
  // study's regime, loan and yearly reduction among them.
  testing::TrouveDansLOrdre(texte, {"Paramètres de l'étude", "U - Pinel / Denormandie",
        "Un emprunt amortissable d'un montant de 180 000 €", "Evolution des flux fiscaux",
        "Evolution de la fiscalité", "2 867", "Evolution de la trésorerie", "Bilan de l'étude"});
  // Divider, parameters and their continuation, the tax flows on two
  // landscape pages, taxation, cash flow, balance.
  const auto tailles = testing::TaillesPages(pdf);
  ASSERT_EQ(tailles.size(), 8u);
  for (size_t i = 0; i < tailles.size(); ++i)
    EXPECT_EQ(tailles[i].first > tailles[i].second, i == 3 || i == 4) << "page " << i + 1;
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
  testing::VerifieNumerotation(testing::TextesDesPages(pdf));
}

}  // namespace
}  // namespace velmora
