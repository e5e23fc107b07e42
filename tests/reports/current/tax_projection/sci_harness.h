// What the SCI reports' tests share: the Dupont household loaded, a job put
// in from rows in the dump form, and the chapter titles drawn.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

// A producer's dump of one SCI acquisition study (tests/simulations/...).
inline std::vector<std::string> DumpSCI(const std::string& nom) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/" + nom + ".txt");
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);)
    if (!l.empty()) r.push_back(l);
  return r;
}

// An SCI acquisition job: its option row, its kind ("IWTYPESCI", none when
// below 0) and its indexation row when given.
inline std::vector<std::string> JobSCI(int type, const std::string& flags, const std::string& ivl = "") {
  std::vector<std::string> r = {"IWTYPIMP|||" + flags};
  if (type >= 0) r.push_back("IWTYPESCI|||" + std::to_string(type) + ",1,");
  if (!ivl.empty()) r.push_back("IWSCIIVL|||020000011," + ivl);
  return r;
}

class SCIHarness : public ReportHarness {
 protected:
  void SetUp() override {
    ReportHarness::SetUp();
    Charge(kFoyerDupont);
  }
  void ChargeJob(const std::vector<std::string>& lignes) {
    std::string erreur;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
  }
  std::vector<std::string> Titres() const {
    std::vector<std::string> r;
    for (const std::string& e : trace.elements)
      if (e.rfind("Titre|", 0) == 0) r.push_back(e.substr(6));
    return r;
  }
  // The text of the last divider element of `motCle`; empty without one.
  std::string Intercalaire(const std::string& motCle = "INTERCALAIRE") const {
    std::string r;
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) r = e.substr(motCle.size() + 1);
    return r;
  }
};

}  // namespace velmora::testing
