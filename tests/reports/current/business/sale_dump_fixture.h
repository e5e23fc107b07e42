// The share sale studies printed from their producer's demo rows
// (tests/simulations/disposal/golden), with single rows replaced or added to
// reach other branches; used by the tests of both layouts.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace velmora::testing {

// DURAND Hélène, single, the seller of the demo sale.
inline constexpr const char kFoyerDurandCession[] = R"(
records CLIENT
  record
    1 = 01
    2 = 000002
    3 = 1
    4 = DURAND
    6 = Hélène
    67 = DURAND Hélène
)";

// A producer's demo rows without its option row; rows whose code and first
// number ("CODE|00002") `remplace` names give way to those given.
inline std::vector<std::string> LignesDemoCession(const std::string& nom,
                                                  const std::vector<std::string>& ajout = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/disposal/golden/" + nom);
  std::vector<std::string> r;
  const auto cle = [](const std::string& l) { return l.substr(0, l.find('|', l.find('|') + 1)); };
  for (std::string l; std::getline(f, l);) {
    if (l.rfind("IWTYPIMP|", 0) == 0) continue;
    bool remplacee = false;
    for (const std::string& a : ajout) remplacee = remplacee || cle(a) == cle(l);
    if (!remplacee) r.push_back(l);
  }
  r.insert(r.end(), ajout.begin(), ajout.end());
  return r;
}

// GARNIER Michel, the shop's owner, and the daughter the donation names.
inline constexpr char kFoyerGarnierCessionEI[] = R"(
records CLIENT
  record
    1 = 01
    2 = 000001
    3 = 1
    4 = GARNIER
    6 = Michel
    67 = GARNIER Michel
records SUCCRESE
  record
    1 = 010000011
    2 = 0
    3 = 001
    4 = GARNIER
    5 = Julie
  record
    1 = 010000011
    2 = 0
    3 = 002
    4 = GARNIER
    5 = Claire
)";

}  // namespace velmora::testing
