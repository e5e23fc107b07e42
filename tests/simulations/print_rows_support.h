// The print rows of one job as readable lines, for golden comparisons:
// "CODE|n1|n2|text" in key order (numbers as stored, blank when zero).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/conversions.h"

namespace velmora::testing {

inline std::vector<std::string> LignesInterfa(const std::string& cle) {
  std::vector<std::string> lignes;
  HLitRecherche("INTERFA", "CODINT", cle);
  while (!HEnDehors() && TexteItemHF("INTERFA", 1) == cle) {
    lignes.push_back(SupprimeBlancs(TexteItemHF("INTERFA", 2), 2) + "|" +
                     SupprimeEspaces(TexteItemHF("INTERFA", 3)) + "|" +
                     SupprimeEspaces(TexteItemHF("INTERFA", 4)) + "|" +
                     RInterfa.TexteComplet.Get());
    HLitSuivant("INTERFA", "CODINT");
  }
  return lignes;
}

// Compares a dump with its golden file, or writes the file instead when
// VELMORA_REGENERATE_GOLDEN is set (by hand, never in CI).
inline void CompareAuGolden(const std::string& chemin, const std::string& ecrit) {
  if (std::getenv("VELMORA_REGENERATE_GOLDEN")) {
    std::ofstream(chemin, std::ios::binary) << ecrit;
    return;
  }
  std::ifstream f(chemin, std::ios::binary);
  ASSERT_TRUE(f) << chemin;
  const std::string attendu{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ecrit, attendu) << chemin;
}

}  // namespace velmora::testing
