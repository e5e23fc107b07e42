// The sample installation's database with MARTIN's dossier opened on its
// situation date, for the runs that drive an asset screen and the wizard in
// the test process (the screens have no menu code of their own): the
// real-estate producers and reports registered, the globals put back after.
#pragma once

#include <string>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/register.h"
#include "simulations/realestate/register.h"
#include "simulations/realestate/rental_module.h"
#include "wizard/collect/producer_table.h"
#include "wizard/report_classes.h"
#include "wizard/wizard_form.h"

namespace velmora::testing {

class MartinEnProcessus : public BaseHFTest {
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
  // The scenario that makes the print a PDF on the mail step (no mail
  // account: its assistant is left first).
  static std::string Exporte(const std::string& pdf) {
    return "form Impression\n  click sb_mail\n"
           "form Assistant Connexion Internet\n  click Button_Annuler\n"
           "form Impression\n  set EDTNomPDF = " + pdf +
           "\n  click EncartaButton11\n  click SBN_quitter\n";
  }
  static std::string TextePdf(const std::string& pdf) {
    return Utf8ToCp1252(RunCommand("pdftotext -layout '" + pdf + "' -"));
  }
  ScratchFolder installation;
};

}  // namespace velmora::testing
