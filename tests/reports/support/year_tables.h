// What the year-by-year studies' tests read back from a report's trace:
// the parameter block's values, the chapter titles drawn and the rows of
// each year table; and the job rows of such a table.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

// The value of the parameter line labelled `libelle`; "<absent>" without one.
inline std::string ValeurParametre(const TraceEnregistree& trace, const std::string& libelle) {
  for (const auto& r : trace.RangeesDeStyle("LB"))
    if (r.cellules.size() == 3 && r.cellules[0] == libelle) return r.cellules[2];
  return "<absent>";
}

// The text of the first `motCle` element drawn; "<absent>" without one.
inline std::string TexteElement(const TraceEnregistree& trace, const std::string& motCle) {
  for (const std::string& e : trace.elements)
    if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
  return "<absent>";
}

// How many "Titre" elements were drawn: one a page a chapter opens.
inline size_t NombreTitres(const TraceEnregistree& trace) {
  return static_cast<size_t>(
      std::count_if(trace.elements.begin(), trace.elements.end(),
                    [](const std::string& e) { return e.rfind("Titre|", 0) == 0; }));
}

// The data rows of each table, in order; a table starts at its "TBAN6" row.
inline std::vector<size_t> LignesParTable(const TraceEnregistree& trace) {
  std::vector<size_t> n;
  bool dans = false;
  for (const auto& r : trace.rangees) {
    if (r.descripteur == "TBAN6") {
      n.push_back(0);
      dans = true;
    } else if (dans && (r.descripteur.rfind("L1/", 0) == 0 || r.descripteur.rfind("L2/", 0) == 0)) {
      ++n.back();
    }
  }
  return n;
}

// `n` fixture rows of `code` numbered from 1, the text of row i by `texte`.
inline std::string LignesAnnuelles(const char* code, int n,
                                   const std::function<std::string(int)>& texte) {
  std::string l;
  for (int i = 1; i <= n; ++i)
    l += std::string("  ") + code + " " + std::to_string(i) + " 0 | " + texte(i) + "\n";
  return l;
}

}  // namespace velmora::testing
