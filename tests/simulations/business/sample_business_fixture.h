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
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/session.h"
#include "foundation/text/positions.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "shell/dossiers/dossier_state.h"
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

// Opens a sample dossier as the program leaves it for a simulation: the work
// areas its start-up makes (the income-tax parameters among them), then the
// household facts its opening reads from the records (the couple, the tax
// option, the residence). Without them a couple's return is worked as a
// single person's.
inline void OuvreDossierEchantillon(const std::string& cheminBase, std::string code) {
  AlloueZonesGlobales();
  RepertoireDonnees = cheminBase + "/";
  NumeroUtilisateur = NumeroUtilisateurConnecte = CopyFrom(code, 1, 2);
  InitialiseEtatDossier(code);
  ASSERT_EQ(code.size(), 9u) << "dossier refused";
  CodeDossierCourant = code;
}

inline void FermeDossierEchantillon() {
  ReinitialiseSession();
  ReinitialiseCodeDossierCourant();
  ReinitialiseEtatMenage();
  LibereZonesGlobales();
}

// The household whose studies these tests print.
inline constexpr const char* kDossierGarnier = "010000051";

class EchantillonEntreprise : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
    ASSERT_NO_FATAL_FAILURE(OuvreDossierEchantillon(dossier.chemin(), kDossierGarnier));
  }
  void TearDown() override {
    FermeDossierEchantillon();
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
