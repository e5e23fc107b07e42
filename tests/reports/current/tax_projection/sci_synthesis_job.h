// A synthesis job in the shape of the host suite's rows, printed by both
// layouts' tests: the job's option, client and count rows, and each study's
// name, yearly cash rows and totals.
#pragma once

#include <string>
#include <vector>

#include "foundation/text/conversions.h"

namespace velmora::testing {

// Study p's rows: its name, one row a year (partner's cash, company's cash)
// and its totals and balances.
inline std::vector<std::string> EtudeSyntheseSCI(int p, const std::string& nom, const std::vector<std::string>& annees,
                               const std::string& totalIndividuel = "", const std::string& solde = "") {
  const std::string n = FormateEntier(p, 5);
  std::vector<std::string> r = {"IWLIBELLE|" + n + "||" + nom};
  for (size_t i = 0; i < annees.size(); ++i)
    r.push_back("IWTRESOR|" + n + "|" + FormateEntier(static_cast<int>(i + 1), 5) + "|" + annees[i]);
  if (!totalIndividuel.empty()) {
    r.push_back("IWTOTIND|" + n + "||" + totalIndividuel);
    r.push_back("IWTOTSOC|" + n + "||-900");
    r.push_back("IWTOTGENE|" + n + "||total général");
    r.push_back("IWSOLDEV|" + n + "||" + solde);
    r.push_back("IWSOLDE|" + n + "||solde de l'étude");
  }
  return r;
}

inline std::vector<std::string> JobSyntheseSCI(const std::string& flags, int etudes) {
  return {"IWTYPIMP|||" + flags, "IWNUMCLI|||DU0000011", "IWNBSCI|||" + std::to_string(etudes)};
}

inline std::vector<std::string> SyntheseSCIDeux() {
  std::vector<std::string> r = JobSyntheseSCI("IMPSYNSCI,1,O,O", 2);
  for (const auto& l : EtudeSyntheseSCI(1, "acquisition par la SCI", {"1000,-300", "-250,-300", "2000,-300"}, "2750", "1850"))
    r.push_back(l);
  for (const auto& l : EtudeSyntheseSCI(2, "acquisition par la société", {"500,200", "1000,200"}, "1500", "1900"))
    r.push_back(l);
  return r;
}

}  // namespace velmora::testing
