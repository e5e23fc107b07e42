// The sample installation's database, for the business producers' tests: the
// work date of the demo dossiers, euros, the job's rows as one text, and every
// record of a stored file to show that a producer left it as it was.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/sample_installation.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {

// Every record of a file, byte for byte, in the key's order.
inline std::vector<std::string> ContenuFichier(const char* fichier, const char* cle) {
  std::vector<std::string> lignes;
  const int taille = TrouveFichierHF(fichier)->tailleMemoire;
  HLitPremier(fichier, cle);
  while (!HEnDehors()) {
    lignes.emplace_back(reinterpret_cast<const char*>(TamponHF(fichier)), taille);
    HLitSuivant(fichier, cle);
  }
  return lignes;
}

class EchantillonEntreprise : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    BaseHFTest::TearDown();
  }
  // The job's rows, one a line.
  static std::string Dump(const std::string& job) {
    std::string t;
    for (const std::string& l : LignesInterfa(job)) t += l + "\n";
    return t;
  }
  static std::string Golden(const std::string& nom) {
    return std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/business/golden/" + nom;
  }
};

}  // namespace velmora::testing
