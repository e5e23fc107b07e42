// What both layouts' dismemberment tests read of a traced chapter.
#pragma once

#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

// Label and value of each line of the terms and parameters tables.
inline std::vector<std::string> TermesDemembrement(const TraceEnregistree& trace) {
  std::vector<std::string> r;
  for (const auto& l : trace.rangees)
    if (l.descripteur.rfind("LB/", 0) == 0 && l.cellules.size() == 3)
      r.push_back(l.cellules[0] + "|" + l.cellules[2]);
  return r;
}

}  // namespace velmora::testing
