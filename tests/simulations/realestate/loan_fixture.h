// A database for the dossier's loans: the sample installation's CLIENT,
// CLIPART, RUBRIQUE, ANNEXE and EMPRUNTS (MARTIN's two loans), or small loans
// written item by item; the household facts and the schedule block reset
// around each test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/finance/loan_schedule.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/dates.h"

namespace velmora::testing {

// MARTIN's loans: the main residence's (zero rate) and the flat's (in fine).
inline const std::string kPretResidence = "01000001354001001";
inline const std::string kPretAppartement = "01000001354002001";
inline const std::string kBienAppartement = "01000001302001001";
inline const std::string kJob = "JOBEMPRUNT0001";

class EmpruntsTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseEtatMenage();
    ReinitialiseHoteWD();
    ModeConsultation = false;
    for (const char* f : {"CLIENT", "CLIPART", "RUBRIQUE", "ANNEXE"}) ChargeEchantillon(f);
  }
  void TearDown() override {
    LibereTableauAmortissement();
    ModeConsultation = false;
    ReinitialiseEtatMenage();
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
  void Charge(const std::string& texte, const char* fichier = "EMPRUNTS") {
    std::string erreur;
    ASSERT_TRUE(ChargeFixture(fichier, texte, &erreur)) << erreur;
  }
  void ChargeEchantillon(const char* fichier) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + fichier + ".txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    Charge(texte.str(), fichier);
  }
  // One loan: key parts, then item lines ("13 = 150000").
  static std::string Pret(const std::string& detenteur, const std::string& rubrique,
                          const std::string& numero, const std::string& lignes) {
    return "record\n  1 = " + detenteur + "\n  2 = " + rubrique + "\n  3 = " + numero + "\n" +
           lignes;
  }
  // A monthly loan in instalments (flag set), started on `debut`.
  static std::string Mensuel(const std::string& debut, int echeances, double montant,
                             double taux) {
    return "  9 = " + debut + "\n  13 = " + std::to_string(montant) + "\n  15 = " +
           std::to_string(taux) + "\n  16 = " + std::to_string(echeances) +
           "\n  17 = 32001\n  26 = 1\n";
  }
};

}  // namespace velmora::testing
