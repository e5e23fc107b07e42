// A small installation in a scratch folder for the start-up tests: the
// program folder, FIC01/PARAM.DTA and the database folder built from fixture
// texts; every global of the shell back to its start value; the test clock.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/scratch_folder.h"

namespace velmora::testing {

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "KEY=v1,v2,..." lines of section COMPOSANTS.
  void EcritParam(const std::string& lignes);
  std::string LitParam() const;
  // Adds records to a file of the installation's database.
  void AjouteFixture(const std::string& fichier, const std::string& texte);
  // The executable's file in the program folder, dated AAAAMMJJ.
  void PoseExecutable(const std::string& date);
  // registry.ini of the program folder.
  void EcritReglages(const std::string& texte);
  // The run's work folders left under TEMP.
  int DossiersTemporairesRestants() const;

  ScratchFolder racine;
  std::string programme;  // native path of the program folder
  std::string base;

 private:
  std::string ancienDossier_;
};

}  // namespace velmora::testing
