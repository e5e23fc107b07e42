// The furnished-letting BIC study of either layout on the demo study's
// producer rows (the furnished simulation's golden dump), with rows dropped
// or added per case, and the traced rows and pages the tests read.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

using LignesEtudeBIC = std::vector<std::string>;

inline constexpr const char* kDumpEtudeBIC = "/tests/simulations/furnished/golden/nbic_martin.txt";

// A dump line's row code and numbers ("CODE|n1|n2"), numbers as integers.
inline std::string CleLigneEtudeBIC(const std::string& ligne) {
  std::istringstream l(ligne);
  std::string code, n1, n2;
  std::getline(l, code, '|');
  std::getline(l, n1, '|');
  std::getline(l, n2, '|');
  return code + "|" + std::to_string(n1.empty() ? 0 : std::stoi(n1)) + "|" +
         std::to_string(n2.empty() ? 0 : std::stoi(n2));
}

// The demo study's rows without the option row and without the rows whose
// code, or "CODE|n1|n2", `sans` names.
inline LignesEtudeBIC LignesDemoEtudeBIC(const LignesEtudeBIC& sans = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + kDumpEtudeBIC);
  LignesEtudeBIC r;
  for (std::string l; std::getline(f, l);) {
    if (l.rfind("IWTYPIMP|", 0) == 0) continue;
    bool garde = true;
    for (const std::string& s : sans)
      garde = garde && CleLigneEtudeBIC(l) != s && l.substr(0, l.find('|')) != s;
    if (garde) r.push_back(l);
  }
  return r;
}

template <class Rapport>
class HarnaisEtudeBIC : public ReportHarness {
 protected:
  // The demo rows, the options after "IMPSIMNBIC,1,", then `extra` in place
  // of the demo's rows of the same codes and numbers and of the codes `sans`
  // names.
  void Lance(const std::string& options, const LignesEtudeBIC& extra = {}, LignesEtudeBIC sans = {}) {
    Recommence();
    Charge(kFoyerDupont);
    for (const std::string& l : extra) sans.push_back(CleLigneEtudeBIC(l));
    LignesEtudeBIC lignes = LignesDemoEtudeBIC(sans);
    lignes.push_back("IWTYPIMP|||IMPSIMNBIC,1," + options);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Rapport>("IMPSIMNBIC");
  }

  // The rows drawn whose descriptor begins with `debut`.
  std::vector<std::vector<std::string>> Cellules(const std::string& debut) const {
    return trace.CellulesDuChapitre(debut, "");
  }
  // The band rows of one table, by its data widths.
  std::vector<std::vector<std::string>> Bandes(const std::string& largeurs) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur == "L1/" + largeurs || x.descripteur == "L2/" + largeurs) r.push_back(x.cellules);
    return r;
  }
  // Each page's orientation, from the first.
  std::vector<bool> Paysages() const {
    std::vector<bool> r;
    for (const CanvasPage& p : canevas.Pages()) r.push_back(p.landscape);
    return r;
  }
};

}  // namespace velmora::testing
