// The rows of the one job a chapter producer wrote, found by its print code,
// as readable lines ("CODE|n1|n2|text", in key order).
#pragma once

#include <string>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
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

}  // namespace velmora::testing
