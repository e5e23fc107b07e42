// The notes and the documents checklist printed as a module starts them,
// "Anciennes impressions" ticked beforehand (the choice start-up reads back
// from the parameters; a module's wizard opens past the step that shows the
// box): the wizard opened on the print code, its producer writing the rows,
// the older class laid out and exported to PDF; then the same run without
// the box prints the current layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/base/print_constants.h"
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
#include "reports/older/cover_savings/register.h"
#include "simulations/wealth_review/one_note_dossier.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/collect/producer_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class OlderNotesDocuments : public BaseHFTest {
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
    RegisterCoverSavingsReports();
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

  // The print code's PDF, the box ticked or not; its text (CP1252).
  std::string ImprimePdf(const std::string& code, bool anciennes) {
    const std::string pdf = testing::OutputDir("older_notes_documents") + "/" + code +
                            (anciennes ? "_ancienne" : "_actuelle") + ".pdf";
    std::filesystem::remove(pdf);
    // The PDF file is made on the mail step; no mail account: its
    // assistant is declined.
    testing::ScriptedHostForTest hote("form Impression\n"
                                      "  click sb_mail\n"
                                      "form Assistant Connexion Internet\n"
                                      "  click Button_Annuler\n"
                                      "form Impression\n"
                                      "  set EDTNomPDF = " + pdf +
                                      "\n"
                                      "  click EncartaButton11\n"
                                      "  click SBN_quitter\n");
    ImpressionsActuelles = !anciennes;
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression(code, "DU0000011", CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
    ImpressionsActuelles = true;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << pdf;
    return Utf8ToCp1252(testing::RunCommand("pdftotext '" + pdf + "' -"));
  }

  testing::ScratchFolder installation;
};

TEST_F(OlderNotesDocuments, TheOlderLayoutPrintsWhenTheBoxIsTicked) {
  testing::EcritDossierUneNote();
  for (bool anciennes : {true, false}) {
    SCOPED_TRACE(anciennes);
    const std::string documents = ImprimePdf("IMPDOCU", anciennes);
    EXPECT_NE(documents.find("DOCUMENTS A PREPARER"), std::string::npos) << documents;
    EXPECT_NE(documents.find("Afin de réaliser une étude patrimoniale complète et précise"),
              std::string::npos)
        << documents;
    // Each layout's own list.
    EXPECT_EQ(documents.find("Déclaration ISF") != std::string::npos, anciennes) << documents;
    const std::string notes = ImprimePdf("IMPNOTES", anciennes);
    EXPECT_NE(notes.find("Maison de famille, à conserver pour les enfants."), std::string::npos)
        << notes;
    // The current divider's title, "DOSSIER PATRIMONIAL", on two lines.
    EXPECT_EQ(notes.find("PATRIMONIAL") == std::string::npos, anciennes) << notes;
    EXPECT_EQ(documents.find("PATRIMONIAL"), std::string::npos) << documents;
  }
}

}  // namespace
}  // namespace velmora
