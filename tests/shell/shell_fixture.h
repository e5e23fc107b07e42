// A fresh database and a logged-in adviser "01" for the tests of the shell's
// users and dossier screens; the local database folder is the test's own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scratch_folder.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "platform/password_hash.h"

namespace velmora::testing {

class ShellTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AlloueZonesGlobales();
    ReinitialiseSession();
    ReinitialiseEtatMenage();
    UseCheapPasswordHashForTests(true);
    RepertoireDonnees = dossier.chemin() + "/";
    NumeroUtilisateur = NumeroUtilisateurConnecte = "01";
  }
  // Each case of a table on a database of its own; its folder.
  std::string NouvelleBase() {
    bases_.push_back(std::make_unique<DossierTemporaire>());
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", bases_.back()->chemin());
    return bases_.back()->chemin();
  }

  void TearDown() override {
    ReinitialiseSession();
    ReinitialiseEtatMenage();
    ModeReseau = 0;
    LibereZonesGlobales();
    DossierTest::TearDown();
  }

 private:
  std::vector<std::unique_ptr<DossierTemporaire>> bases_;
};

}  // namespace velmora::testing
