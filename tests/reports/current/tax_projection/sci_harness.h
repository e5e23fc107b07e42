// What the SCI reports' tests share: the Dupont household loaded, a job put
// in from rows in the dump form, and the chapter titles drawn.
#pragma once

#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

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
