// A stored study of the demo household printed as its module starts the
// wizard: opened on the free-payment study, the producer's rows laid out by
// the report, the PDF exported and read back. The household's two other
// stored studies are listed beside it, not printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "foundation/household/client_detail.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/print_keys.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/products/register.h"
#include "simulations/products/product_fixture.h"
#include "simulations/products/register.h"
#include "wizard/collect/producer_table.h"
#include "wizard/collect/simulation_list.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// Gives the wizard an install folder of its own and registries that hold just the product
// producers and reports. Both are process-wide, so they are reset before and after the test.
class ProductStudiesEndToEnd : public testing::ProduitsTest {
 protected:
  void SetUp() override {
    testing::ProduitsTest::SetUp();
    // The resets come before the registrations at the end of SetUp, as they would otherwise empty
    // the tables just filled.
    ReinitialiseGlobalesAssistant();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseEdition();
    ReinitialiseParametres();
    installation.Write("PROG/.keep", "");
    // FIC01 lies beside PROG, not under it, and the install folder set next is PROG. The parameter
    // file has its section heading and no entry.
    installation.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\n");
    SetInstallFolder(installation.path() + "/PROG");
    CodeDossierCourant = testing::kDossierProduits;
    RegisterProductProducers();
    RegisterProductReports();
  }
  // Undoes SetUp while the base fixture is still in place, whose own TearDown therefore comes
  // last.
  void TearDown() override {
    DetailClientCourant.reset();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseCodeDossierCourant();
    ReinitialiseGlobalesAssistant();
    ReinitialiseEdition();
    // Later tests must not go on reading from this fixture's scratch folder.
    SetInstallFolder(".");
    testing::ProduitsTest::TearDown();
  }
  testing::ScratchFolder installation;
};

TEST_F(ProductStudiesEndToEnd, TheFreePaymentStudyFromTheWizardToPdf) {
  // Three years, with 10 000 paid in at the start. The rates are four-byte singles, one per year,
  // hence the offsets 515, 519 and 523, and 715, 719 and 723.
  ChargeSimulation("VERSLIBR", "001",
                   "  @32 = text(30): Versements libres\n  @63 = int16: 3\n  @85 = text(1): O\n"
                   "  @87 = text(8): 20250101\n  @115 = single: 10000\n"
                   "  @515 = single: 0.02\n  @519 = single: 0.02\n  @523 = single: 0.02\n"
                   "  @715 = single: 0.03\n  @719 = single: 0.03\n  @723 = single: 0.03\n");
  // This study and the next are there for the simulation list; the titles checked below are their
  // texts at offset 32 and in item 3.
  ChargeSimulation("PURACPAR", "001",
                   "  @32 = text(30): Prime unique et retraits\n  @63 = byte: 1\n"
                   "  @64 = int16: 10\n  @66 = single: 0.02\n  @70 = single: 100000\n"
                   "  @74 = single: 8000\n  @80 = single: 0.02\n  @84 = single: 0.03\n"
                   "  @92 = single: 0.03\n  @100 = single: 0.03\n  @108 = text(1): O\n"
                   "  @135 = byte: 3\n");
  Charge("RACHPART",
         "record\n  1 = 010000011\n  2 = 001\n  3 = Retraits partiels\n  @45 = int16: 20\n"
         "  @47 = single: 100000\n  @51 = single: 5000\n  @55 = single: 0.02\n"
         "  @59 = single: 0.03\n  @67 = int16: 2\n  @71 = text(3): 050\n  @75 = text(3): 050\n"
         "  @89 = text(1): O\n  @93 = text(8): 20250101\n  @110 = byte: 3\n");

  const std::string sortie = testing::OutputDir("product_studies");
  const std::string pdf = sortie + "/etudes.pdf";
  // A PDF left by an earlier run would make the existence check pass without any export.
  std::filesystem::remove(pdf);
  // The script answers the forms in the order they open: the mail button leads to the connection
  // form, which is cancelled, and the print form comes back to name the PDF, export it and quit. A
  // form opening in another order would no longer match.
  testing::ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_mail\n"
      "form Assistant Connexion Internet\n"
      "  click Button_Annuler\n"
      "form Impression\n"
      "  set EDTNomPDF = " + pdf + "\n"
      "  click EncartaButton11\n"
      "  click SBN_quitter\n");
  TForm1 f;
  // The wizard's code reaches the form through this global, so it is set before the run and
  // cleared after it; f is a local, and the pointer would dangle once the test returns.
  FormeImpression = &f;
  f.LanceImpression("IMPVLIB", CleSimulation("VERSLIBR", "001"), CalculeCleImpression(""), "",
                    nullptr);
  FormeImpression = nullptr;
  std::string liste;
  // The list is read after the run, while the form object still holds its items.
  for (const auto& item : f["CheckListsim"].items) liste += item.text + "\n";
  EXPECT_NE(liste.find("Prime unique et retraits"), std::string::npos) << liste;
  EXPECT_NE(liste.find("Retraits partiels"), std::string::npos) << liste;

  // Stops here when no file was written, since the steps below run tools on it.
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The divider page and the study's page.
  EXPECT_NE(testing::RunCommand("pdfinfo '" + pdf + "'").find("Pages:           2"),
            std::string::npos);
  const std::string texte = Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' -"));
  // The amounts follow from the record: 10 000 less 2 % is 9 800, which at 3 % gives 10 094, then
  // 10 396.8 and 10 708.7, printed rounded to whole euros.
  for (const char* attendu : {"10 094", "10 397", "10 709", "Versements et retraits libres",
                              "pour un contrat en unités de compte :"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // The page images are for looking at: the result is not checked and errors are discarded, so a
  // failure here does not fail the test.
  testing::RunCommand("pdftoppm -png -r 50 '" + pdf + "' '" + sortie + "/page' 2>/dev/null");
}

}  // namespace
}  // namespace velmora
