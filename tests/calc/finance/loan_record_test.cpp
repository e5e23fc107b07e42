#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/finance/loan_schedule.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/host/host_bridge.h"
#include "common/scripted_host_support.h"

namespace velmora {
namespace {

void EcritEntier(int item, int16_t v) {
  const FichierHF* f = TrouveFichierHF("EMPRUNTS");
  std::memcpy(f->tampon + f->items[item - 1].offset, &v, 2);
}

void EcritDate(int rang, const std::string& date) {
  const FichierHF* f = TrouveFichierHF("EMPRUNTS");
  WriteRecordText(f->tampon + f->items[39 - 1].offset + 9 * rang, 8, date);
}

class EmpruntDuTampon : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueTableauAmortissement();
    HRaz("EMPRUNTS");
    EcritTexteItemHF("EMPRUNTS", 2, "54001");
    EcritTexteItemHF("EMPRUNTS", 5, "Achat \"atelier\"");
    EcritTexteItemHF("EMPRUNTS", 9, "20200115");
    EcritReelItemHF("EMPRUNTS", 13, 120000);
    EcritReelItemHF("EMPRUNTS", 15, 3);
    EcritEntier(16, 20);
    EcritTexteItemHF("EMPRUNTS", 17, "32001");
    EcritEntier(26, 0);
    EcritReelItemHF("EMPRUNTS", 43, 0.3f);
    EcritReelItemHF("EMPRUNTS", 27, 30);
  }
  // 301 instalments released in two halves five years apart: the schedule
  // drops the deferral and says so.
  static void DiffereTropLong() {
    EcritEntier(16, 301);
    EcritEntier(26, 1);
    EcritDate(0, "20200115");
    EcritReelItemHF("EMPRUNTS", 40, 50, 0);
    EcritDate(1, "20250115");
    EcritReelItemHF("EMPRUNTS", 40, 50, 1);
  }
  void TearDown() override {
    LibereTableauAmortissement();
    ReinitialiseHoteWD();
    BaseHFTest::TearDown();
  }
};

TEST_F(EmpruntDuTampon, ReadsEveryItemTheScheduleUses) {
  EcritDate(0, "20200115");
  EcritReelItemHF("EMPRUNTS", 40, 30, 0);
  EcritDate(1, "20200615");
  EcritReelItemHF("EMPRUNTS", 40, 70, 1);
  EcritEntier(41, 3);
  EcritEntier(42, 0);
  EcritReelItemHF("EMPRUNTS", 4, 1.5f);
  EcritReelItemHF("EMPRUNTS", 6, 2.5f);
  EcritReelItemHF("EMPRUNTS", 12, 3.5f);
  const LoanTerms e = LitEmpruntTampon();
  EXPECT_EQ(e.TypeEmprunt, "54001");
  EXPECT_EQ(e.Libelle, "Achat \"atelier\"");
  EXPECT_EQ(e.DateDebut, "20200115");
  EXPECT_EQ(e.Montant, 120000.0f);
  EXPECT_EQ(e.Taux, 3.0f);
  EXPECT_EQ(e.Duree, 20);
  EXPECT_EQ(e.DureeEnEcheances, 0);
  EXPECT_EQ(e.Periodicite, "32001");
  EXPECT_EQ(e.TauxAssurance, 0.3f);
  EXPECT_EQ(e.AssuranceEcheance, 30.0f);
  EXPECT_EQ(e.DatesDeblocage[0], "20200115");
  EXPECT_EQ(e.DatesDeblocage[1], "20200615");
  EXPECT_EQ(e.DatesDeblocage[2], "");
  EXPECT_EQ(e.PartsDeblocage[1], 70.0f);
  EXPECT_EQ(e.Differe, 3);
  EXPECT_EQ(e.EcheanceSaisie, 1.5f);
  EXPECT_EQ(e.InteretsSaisis, 2.5f);
  EXPECT_EQ(e.CapitalRestantSaisi, 3.5f);
}

TEST_F(EmpruntDuTampon, ComputesFromTheBufferAndLeavesItAsItWas) {
  const FichierHF* f = TrouveFichierHF("EMPRUNTS");
  const std::vector<uint8_t> avant(f->tampon, f->tampon + f->tailleMemoire);
  double annuite = 0, restant = 0, interets = 0, assurance = 0;
  CalculeTableauAmortissement("20210115", annuite, restant, interets, assurance);
  const PositionEmprunt attendu = CalculeEcheancier(LitEmpruntTampon(), "20210115");
  EXPECT_DOUBLE_EQ(annuite, attendu.AnnuiteAnnuelle);
  EXPECT_DOUBLE_EQ(restant, attendu.CapitalRestant);
  EXPECT_DOUBLE_EQ(interets, attendu.InteretsPayes);
  EXPECT_DOUBLE_EQ(assurance, attendu.AssurancePayee);
  EXPECT_NEAR(assurance, 12 * 30, 0.01);
  EXPECT_NEAR(annuite, 12 * 665.52, 0.1);
  double a2 = 0, r2 = 0, i2 = 0;
  CalculeEmpruntDate("20210115", a2, r2, i2);
  EXPECT_DOUBLE_EQ(r2, restant);
  EXPECT_EQ(std::vector<uint8_t>(f->tampon, f->tampon + f->tailleMemoire), avant);
}

TEST_F(EmpruntDuTampon, TheUserIsToldWhenTheDeferralIsDropped) {
  testing::ScriptedHostForTest hote("");
  DiffereTropLong();
  double annuite = 0, restant = 0, interets = 0, assurance = 0;
  CalculeTableauAmortissement("20210115", annuite, restant, interets, assurance);
  bool dit = false;
  for (const auto& ligne : hote.Commands())
    if (ligne.find("La durée de l'emprunt et celle du différé sont supérieurs à 360") !=
        std::string::npos)
      dit = true;
  EXPECT_TRUE(dit) << ::testing::PrintToString(hote.Commands());
  EXPECT_GT(annuite, 0);
}

// Asked again of the same loan, the capital comes back with the schedule's
// messages told again, as a schedule drawn afresh would tell them.
TEST_F(EmpruntDuTampon, TheOwedCapitalTellsItsMessagesAtEveryCall) {
  testing::ScriptedHostForTest hote("");
  DiffereTropLong();
  const double attendu = CalculeEcheancier(LitEmpruntTampon(), "20210115").CapitalRestant;
  const auto dits = [&] {
    int n = 0;
    for (const auto& ligne : hote.Commands())
      if (ligne.find("celle du différé sont supérieurs à 360") != std::string::npos) ++n;
    return n;
  };
  for (int appel = 1; appel <= 2; ++appel) {
    EXPECT_DOUBLE_EQ(CapitalRestantEmpruntTampon("20210115"), attendu);
    EXPECT_EQ(dits(), appel);
    EXPECT_EQ(TableauAmortissement, nullptr);
  }
  EXPECT_GT(attendu, 0);
  EcritReelItemHF("EMPRUNTS", 13, 60000);  // another loan in the buffer
  const double autre = CalculeEcheancier(LitEmpruntTampon(), "20210115").CapitalRestant;
  EXPECT_LT(autre, attendu);
  EXPECT_DOUBLE_EQ(CapitalRestantEmpruntTampon("20210115"), autre);
}

}  // namespace
}  // namespace velmora
