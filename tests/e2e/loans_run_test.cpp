// The demo household's loans from the list an asset screen opens to printed
// pages: the flat's loan listed, its schedule printed through the wizard and
// exported as PDF, then the household's position printed from the wizard.
// The list has no menu code of its own: the test enters it as the asset
// screens do, with the scripted host and the scripted wizard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "e2e/sample_dossier_in_process.h"
#include "foundation/text/print_keys.h"
#include "simulations/realestate/dossier_loans_list.h"

namespace velmora {
namespace {

class LoansRun : public testing::MartinEnProcessus {};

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
