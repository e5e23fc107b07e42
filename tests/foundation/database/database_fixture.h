// A fresh database folder per test, with every buffer and cursor reset.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {

class DossierTemporaire {
 public:
  DossierTemporaire() {
    char tmpl[] = "/tmp/velmora-db-XXXXXX";
    chemin_ = mkdtemp(tmpl);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(chemin_); }
  const std::string& chemin() const { return chemin_; }

 private:
  std::string chemin_;
};

class BaseHFTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseHF();
    HSubstRep("D:\\KORVAN", dossier.chemin());
  }
  void TearDown() override { ReinitialiseHF(); }

  DossierTemporaire dossier;
};

}  // namespace velmora
