// The notes study as a simulation module starts it: the wizard opened on a
// print code, its producer writing the rows, the report laid out in the
// preview, then the PDF export, all driven by a scenario.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/print_keys.h"
#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/register.h"
#include "simulations/wealth_review/notes_chapter.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/collect/producer_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class NotesStudy : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseGlobalesAssistant();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseEdition();
    ReinitialiseParametres();
    SetTestClock({2026, 12, 13, 10, 0, 0, 0});
    installation.Write("PROG/.keep", "");
    installation.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\n");
    SetInstallFolder(installation.path() + "/PROG");
    CodeDossierCourant = "DU0000011";
    RegisterWealthReviewProducers();
    RegisterWealthReviewReports();
  }
  void TearDown() override {
    DetailClientCourant.reset();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseCodeDossierCourant();
    ReinitialiseGlobalesAssistant();
    ReinitialiseEdition();
    SetInstallFolder(".");
    UseRealClock();
    BaseHFTest::TearDown();
  }

  testing::ScratchFolder installation;
};

TEST_F(NotesStudy, WizardPreviewsAndExportsTheNotesToPdf) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, "DU");
  EcritTexteItemHF("CLIENT", 2, "000001");
  EcritTexteItemHF("CLIENT", 3, "1");
  EcritTexteItemHF("CLIENT", 4, "DUPONT");
  EcritTexteItemHF("CLIENT", 6, "Jean");
  HAjoute("CLIENT");
  DetailClientCourant = std::make_unique<TDetailClient>();
  HRaz("IMMOBUSA");
  EcritTexteItemHF("IMMOBUSA", 1, "DU0000011");
  EcritTexteItemHF("IMMOBUSA", 2, "01001");
  EcritTexteItemHF("IMMOBUSA", 3, "001");
  EcritTexteItemHF("IMMOBUSA", 5, "Résidence principale");
  EcritTexteItemHF("IMMOBUSA", ItemCleNote("IMMOBUSA"), "IMMOBUSADU0000011000010000");
  HAjoute("IMMOBUSA");
  HRaz("COMMENTE");
  EcritTexteItemHF("COMMENTE", 1, "IMMOBUSA");
  EcritTexteItemHF("COMMENTE", 2, "DU0000011");
  EcritTexteItemHF("COMMENTE", 3, "00001");
  EcritTexteItemHF("COMMENTE", 4, "000");
  EcritTexteItemHF("COMMENTE", 5, "Maison de famille, à conserver pour les enfants.");
  HAjoute("COMMENTE");

  const std::string sortie = testing::OutputDir("notes_study");
  const std::string pdf = sortie + "/notes.pdf";
  std::filesystem::remove(pdf);
  testing::ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_mail\n"
      "  set EDTNomPDF = " + pdf + "\n"
      "  click EncartaButton11\n"
      "  click SBN_quitter\n");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPNOTES", "DU0000011", CalculeCleImpression(""), "", nullptr);
  FormeImpression = nullptr;

  // The preview held the divider and the notes page.
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           2"),
            std::string::npos);
  const std::string texte = Utf8ToCp1252(testing::RunCommand("pdftotext '" + pdf + "' -"));
  EXPECT_NE(texte.find("Résidence principale"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Maison de famille, à conserver pour les enfants."), std::string::npos)
      << texte;
  // The notes page as a picture, to look at.
  testing::RunCommand("pdftoppm -png -r 60 -f 2 -l 2 '" + pdf + "' '" + sortie + "/notes' 2>/dev/null");
}

}  // namespace
}  // namespace velmora
