// A comparison job in the shape of the host suite's rows, printed by both
// layouts' tests: the two names, 3 years (the third year's differences
// round to 0), 100 % held, 50 % distributed, results 1 000 and -2 500
// euros, totals 3 000, 2 000, 1 000 and 500, 800, -300, -150, -200.
#pragma once

#include <string>
#include <vector>

#include "foundation/text/conversions.h"

namespace velmora::testing {

inline std::vector<std::string> JobComparaisonSCI(const std::string& flags = "IMPSYNCOMP,1,O,O,O",
                                     const std::string& noms = "Acquisition par une SCI à l'IR,Acquisition par la société",
                                     int duree = 3, int annees = 3) {
  std::vector<std::string> r = {
      "IWTYPIMP|||" + flags,
      "IWSCILIB|||" + noms,
      "IWSCITOT|||3000,2000,1000,500,800,-300,-150,-200",
      "IWSCITXX|||50,100",
      "IWSCIRES|||Gain pour l'associé,1000.4,Perte pour la société,-2500",
  };
  if (duree >= 0) r.push_back("IWSCIDUR|||" + std::to_string(duree));
  for (int y = 1; y <= annees; ++y) {
    const std::string n = FormateEntier(y, 5);
    // The third year's differences round to 0.
    r.push_back("IWSCIIND|" + n + "||1000,700," + (y == 3 ? "0.4" : "300"));
    r.push_back("IWSCIEXP|" + n + "||200,300," + (y == 3 ? "-0.3" : "-100") + ",-50,-60");
  }
  return r;
}

}  // namespace velmora::testing
