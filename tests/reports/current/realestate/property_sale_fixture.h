// MARTIN's property sale, the rows of the study's producer as a fixture
// (fixtures/property_sale_martin.txt), shared by both layouts' tests.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "reports/current/realestate/rental_study_fixture.h"

namespace velmora::testing {

// A client of dossier "01" + numero + "1", born on that date.
inline std::string ClientCessionMartin(const std::string& numero, const std::string& naissance) {
  return "records CLIENT\n  record\n    1 = 01\n    2 = " + numero +
         "\n    3 = 1\n    4 = MARTIN\n    6 = Pierre\n    15 = " + naissance + "\n";
}

// The fixture's lines but those whose key ("CODE|n1") or code is in `sans`.
inline std::vector<std::string> LignesCessionMartin(const std::vector<std::string>& sans = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) +
                  "/tests/reports/current/realestate/fixtures/property_sale_martin.txt");
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) {
    const std::string cle = CleDump(l);
    bool garde = true;
    for (const std::string& s : sans) garde = garde && s != cle && s != cle.substr(0, cle.find('|'));
    if (garde) r.push_back(l);
  }
  return r;
}

}  // namespace velmora::testing
