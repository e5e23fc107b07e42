// The demo household's loans from the list an asset screen opens to printed
// pages: the flat's loan listed, its schedule printed through the wizard and
// exported as PDF, then the household's position printed from the wizard.
// The list has no menu code of its own: the test enters it as the asset
// screens do, with the scripted host and the scripted wizard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/dates.h"
#include "foundation/text/print_keys.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/register.h"
#include "simulations/realestate/dossier_loans_list.h"
#include "simulations/realestate/register.h"
#include "simulations/realestate/rental_module.h"
#include "wizard/collect/producer_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class LoansRun : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures",
                                      dossier.chemin(), &erreur))
        << erreur;
    ReinitialiseGlobalesAssistant();
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseServicesEtudesLocatives();
    ReinitialiseEdition();
    ReinitialiseParametres();
    installation.Write("PROG/.keep", "");
    installation.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\n");
    SetInstallFolder(installation.path() + "/PROG");
    FixeDevise("euros");
    // MARTIN's dossier opened on its situation date.
    CodeDossierCourant = "010000011";
    DateSimulation = "20250101";
    SituationCouple = 1;
    RegisterRealEstateProducers();
    RegisterRealEstateReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseProducteurs();
    ReinitialiseServicesEtudesLocatives();
    ReinitialiseGlobalesAssistant();
    ReinitialiseEdition();
    ReinitialiseDeviseCourante();
    ReinitialiseEtatMenage();
    ReinitialiseCodeDossierCourant();
    ReinitialiseDateSimulation();
    SetInstallFolder(".");
    BaseHFTest::TearDown();
  }
  // The PDF is named on the mail step (no mail account: its assistant is
  // left first).
  static std::string Exporte(const std::string& pdf) {
    return "form Impression\n  click sb_mail\n"
           "form Assistant Connexion Internet\n  click Button_Annuler\n"
           "form Impression\n  set EDTNomPDF = " + pdf +
           "\n  click EncartaButton11\n  click SBN_quitter\n";
  }
  static std::string TextePdf(const std::string& pdf) {
    return Utf8ToCp1252(testing::RunCommand("pdftotext -layout '" + pdf + "' -"));
  }
  testing::ScratchFolder installation;
};

TEST_F(LoansRun, FlatLoanScheduleThenTheHouseholdsPosition) {
  const std::string sortie = testing::OutputDir("loans_run");
  const std::string echeancier = sortie + "/echeancier.pdf";
  const std::string situation = sortie + "/situation.pdf";
  std::filesystem::remove(echeancier);
  std::filesystem::remove(situation);

  // The flat's list: its one loan, printed (TF5), then the recapitulation
  // window (TF6), then closed.
  testing::ScriptedHostForTest hote("window LSTEMPR1\n key TF5\n" + Exporte(echeancier) +
                                    "window LSTEMPR1\n key TF6\n"
                                    "window AFFRECA5\n key RET\n"
                                    "window LSTEMPR1\n key ESC\n");
  int16_t nombre = 0;
  std::string reponse;
  GereListeEmprunts("01000001302001001", nombre, "", reponse);
  EXPECT_EQ(nombre, 1);
  EXPECT_EQ(reponse, "ESC");
  ASSERT_TRUE(std::filesystem::exists(echeancier));
  const std::string e = TextePdf(echeancier);
  // The in-fine loan: 70 000 owed to the term, 70 000 x 2 % / 12 = 116.67 of
  // interest a month, printed to the euro.
  for (const char* attendu : {"Emprunt", "70 000", "117", "Mensuels", "180 mois"})
    EXPECT_NE(e.find(attendu), std::string::npos) << attendu << "\n" << e;

  // The household's position on the situation date.
  testing::ScriptedHostForTest hote2(Exporte(situation));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPEMPR", CodeDossierCourant, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(situation));
  const std::string s = TextePdf(situation);
  for (const char* attendu : {"SITUATION DES EMPRUNTS AU 01-01-2025", "résidence principale",
                              "appartement loué", "110 000", "70 000", "180 000"})
    EXPECT_NE(s.find(attendu), std::string::npos) << attendu << "\n" << s;
}

}  // namespace
}  // namespace velmora
