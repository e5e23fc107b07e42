// The rows a report traced, for this family's tests: the cells of the rows
// whose descriptor begins with a text, joined by "|".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reports/support/report_harness.h"

namespace velmora::testing {

inline std::vector<std::string> CellulesJointes(const TraceEnregistree& trace,
                                                const std::string& debut,
                                                const std::string& chapitre = "") {
  std::vector<std::string> r;
  for (const auto& x : trace.rangees)
    if (x.descripteur.rfind(debut, 0) == 0 && x.chapitre.find(chapitre) != std::string::npos) {
      std::string c;
      for (size_t i = 0; i < x.cellules.size(); ++i) c += (i ? "|" : "") + x.cellules[i];
      r.push_back(c);
    }
  return r;
}

// The descriptors, and the cells, of the rows whose descriptor begins with
// `debut`, in drawing order.
inline std::vector<std::string> DescripteursDebutant(const TraceEnregistree& trace,
                                                     const std::string& debut) {
  std::vector<std::string> r;
  for (const auto& x : trace.rangees)
    if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.descripteur);
  return r;
}
inline std::vector<std::vector<std::string>> CellulesDebutant(const TraceEnregistree& trace,
                                                              const std::string& debut) {
  std::vector<std::vector<std::string>> r;
  for (const auto& x : trace.rangees)
    if (x.descripteur.rfind(debut, 0) == 0) r.push_back(x.cellules);
  return r;
}

// The lines of chart n (from 0) that begin with `debut`, without it.
inline std::vector<std::string> ScriptDebutant(const TraceEnregistree& trace, size_t n,
                                               const std::string& debut) {
  std::vector<std::string> r;
  for (const std::string& l : trace.scripts.at(n))
    if (l.rfind(debut, 0) == 0) r.push_back(l.substr(debut.size()));
  return r;
}

}  // namespace velmora::testing
