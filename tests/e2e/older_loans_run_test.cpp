// The demo household's loans printed through the wizard in the older layout
// ("Anciennes impressions"): the household's position on its situation date
// and the flat's schedule, each exported as PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/base/print_constants.h"
#include "e2e/sample_dossier_in_process.h"
#include "foundation/text/print_keys.h"
#include "reports/older/realestate/register.h"
#include "simulations/realestate/dossier_loans_list.h"

namespace velmora {
namespace {

class OlderLoansRun : public testing::MartinEnProcessus {
 protected:
  void SetUp() override {
    testing::MartinEnProcessus::SetUp();
    RegisterOlderRealEstateReports();
    ImpressionsActuelles = false;
  }
  void TearDown() override {
    ImpressionsActuelles = true;
    testing::MartinEnProcessus::TearDown();
  }
};

TEST_F(OlderLoansRun, HouseholdsPositionThenTheFlatsSchedule) {
  const std::string sortie = testing::OutputDir("older_loans_run");
  const std::string situation = sortie + "/situation.pdf";
  const std::string echeancier = sortie + "/echeancier.pdf";
  std::filesystem::remove(situation);
  std::filesystem::remove(echeancier);

  testing::ScriptedHostForTest hote(Exporte(situation));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPEMPR", CodeDossierCourant, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(situation));
  const std::string s = TextePdf(situation);
  // 220 000 at zero rate over 240 months, 120 paid: 110 000 left; the
  // in-fine 70 000 whole: 180 000 in all.
  for (const char* attendu : {"SITUATION DES EMPRUNTS AU 01-01-2025", "Emprunts personnels",
                              "résidence principale", "appartement loué", "110 000", "70 000",
                              "180 000", "Souscripteur", "(Montants exprimés en euros)"})
    EXPECT_NE(s.find(attendu), std::string::npos) << attendu << "\n" << s;

  // The flat's schedule from its list (TF5), then the list closed.
  testing::ScriptedHostForTest hote2("window LSTEMPR1\n key TF5\n" + Exporte(echeancier) +
                                     "window LSTEMPR1\n key ESC\n");
  int16_t nombre = 0;
  std::string reponse;
  GereListeEmprunts("01000001302001001", nombre, "", reponse);
  ASSERT_TRUE(std::filesystem::exists(echeancier));
  const std::string e = TextePdf(echeancier);
  // 70 000 x 2 % / 12 = 116.67 of interest a month, to the euro.
  for (const char* attendu : {"Paramètres de l'emprunt", "70 000", "117", "180 mois", "Mensuels",
                              "TOTAL"})
    EXPECT_NE(e.find(attendu), std::string::npos) << attendu << "\n" << e;
}

}  // namespace
}  // namespace velmora
