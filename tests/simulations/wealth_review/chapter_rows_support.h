// The rows of the one job a chapter producer wrote, found by its print code,
// as readable lines ("CODE|n1|n2|text", in key order).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/dossier_fixture.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/settings/edition.h"
#include "platform/clock.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {

// The job keys whose option row names the print code.
inline std::vector<std::string> ClesTravaux(const std::string& codeImpression) {
  std::vector<std::string> cles;
  HLitPremier("INTERFA", "CODINT");
  while (!HEnDehors()) {
    if (TexteItemHF("INTERFA", 2).rfind("IWTYPIMP", 0) == 0 &&
        RInterfa.TexteComplet.Get().rfind(codeImpression + ",", 0) == 0)
      cles.push_back(TexteItemHF("INTERFA", 1));
    HLitSuivant("INTERFA", "CODINT");
  }
  return cles;
}

// The rows of the only job of that print code; empty when there is not
// exactly one.
inline std::vector<std::string> LignesTravail(const std::string& codeImpression) {
  const std::vector<std::string> cles = ClesTravaux(codeImpression);
  if (cles.size() != 1) return {};
  return LignesInterfa(cles[0]);
}

// The rows of one code among them.
inline std::vector<std::string> LignesCode(const std::vector<std::string>& lignes,
                                           const std::string& code) {
  std::vector<std::string> r;
  for (const std::string& l : lignes)
    if (l.rfind(code + "|", 0) == 0) r.push_back(l);
  return r;
}

// Loads several files' fixtures from one text: each file's name on a line of
// its own (capitals from the first column), then its records.
inline void ChargeFichiers(const std::string& texte) {
  std::string fichier, bloc;
  const auto charge = [&] {
    if (fichier.empty()) return;
    std::string erreur;
    EXPECT_TRUE(ChargeFixture(fichier, bloc, &erreur)) << fichier << ": " << erreur;
  };
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne[0] >= 'A' && ligne[0] <= 'Z') {
      charge();
      fichier = ligne;
      bloc.clear();
    } else {
      bloc += ligne + "\n";
    }
  }
  charge();
}

// The cells of a row text.
inline std::vector<std::string> Cellules(const std::string& ligne) {
  std::vector<std::string> c;
  std::string texte = ligne.substr(ligne.rfind('|') + 1);
  size_t debut = 0;
  for (;;) {
    const size_t v = texte.find(',', debut);
    c.push_back(texte.substr(debut, v == std::string::npos ? std::string::npos : v - debut));
    if (v == std::string::npos) break;
    debut = v + 1;
  }
  return c;
}

// A fresh database, the work date and the clock at 15 June 2024, the dossier
// "010000011" open; the household's state is put back after each test.
class ChapitreTest : public DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    SetTestClock({2024, 6, 15, 10, 0, 0, 0});
    CodeDossierCourant = "010000011";
  }
  void TearDown() override {
    ReinitialiseEtatMenage();
    ReinitialiseCodeDossierCourant();
    ReinitialiseEdition();
    UseRealClock();
    DossierTest::TearDown();
  }
};

}  // namespace velmora::testing
