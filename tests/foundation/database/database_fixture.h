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

// The dossier's situation date (CLIPART of person 1) and the social levies
// of the household's income-tax return (IMPOTS, rubric 51001), replacing
// what the dossier held: what every study of it reads of its own values.
inline void StockeSituationEtPrelevements(const std::string& code8, const std::string& date,
                                          float prelevements) {
  HCreationSiInexistant("CLIPART");
  HCreationSiInexistant("IMPOTS");
  SupprimeParPrefixe("CLIPART", "CODCLI", code8);
  SupprimeParPrefixe("IMPOTS", "CODCLEF", code8);
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, code8 + "1");
  EcritTexteItemHF("CLIPART", 53, date);
  HAjoute("CLIPART");
  HRaz("IMPOTS");
  EcritTexteItemHF("IMPOTS", 1, code8 + "3");
  EcritTexteItemHF("IMPOTS", 2, "51001");
  EcritTexteItemHF("IMPOTS", 3, "001");
  EcritReelItemHF("IMPOTS", 4, 15005);
  EcritReelItemHF("IMPOTS", 20, prelevements, 10);
  HAjoute("IMPOTS");
}

}  // namespace velmora
