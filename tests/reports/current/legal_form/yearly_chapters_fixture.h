// What the yearly chapters' tests read of a study's trace: the rows by the
// figure in their cell 2, the charts' script lines, the totals rows.
#pragma once

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora::testing {

class YearlyChapterHarness : public LegalFormHarness {
 protected:
  void TearDown() override {
    CodeEdition = "";
    LegalFormHarness::TearDown();
  }
  // "style|year" of the rows whose cell 2 is that text.
  std::vector<std::string> Annees(const std::string& chiffre) const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.cellules.size() > 1 && l.cellules[1] == chiffre)
        r.push_back(l.descripteur.substr(0, l.descripteur.find('/')) + "|" + l.cellules[0]);
    return r;
  }
  // The lines of chart n (from 0) that begin with `debut`, without it.
  std::vector<std::string> Script(size_t n, const std::string& debut) const {
    std::vector<std::string> r;
    if (trace.scripts.size() <= n) return r;
    for (const std::string& l : trace.scripts[n])
      if (l.rfind(debut, 0) == 0) r.push_back(l.substr(debut.size()));
    return r;
  }
  // Whether a note written as one paragraph holds the text.
  bool Note(const std::string& morceau) const {
    for (const std::string& p : trace.paragraphes)
      if (p.find(morceau) != std::string::npos) return true;
    return false;
  }
  // The "FMG" rows, each cell followed by "|".
  std::vector<std::string> Totaux() const {
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("FMG", 0) == 0) {
        std::string t;
        for (const std::string& x : l.cellules) t += x + "|";
        r.push_back(t);
      }
    return r;
  }
};

}  // namespace velmora::testing
