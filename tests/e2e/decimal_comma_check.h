// A printed study reads its decimals with a comma ("30,00 %", "2,8980"):
// the producers write a point inside their row cells, which the reports
// must turn into a comma wherever they print one.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora::testing {

// The lines of a study's text (pdftotext) or Word file that still show a
// decimal point between two digits.
inline std::vector<std::string> LignesAPointDecimal(const std::string& texte) {
  static const std::regex point("[0-9]\\.[0-9]");
  std::vector<std::string> r;
  std::istringstream lignes(texte);
  for (std::string l; std::getline(lignes, l);)
    if (std::regex_search(l, point)) r.push_back(l);
  return r;
}

// Rows (cells in order on one line, program's encoding) that must read with
// a comma.
using LignesAVirgule = std::vector<std::vector<std::string>>;

// The PDF's rows found, and no decimal point left anywhere in its text.
inline void VerifieDecimalesAVirgule(const std::string& pdf, const LignesAVirgule& lignes) {
  SCOPED_TRACE(pdf);
  const std::string texte = RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  ASSERT_FALSE(texte.empty()) << pdf;
  for (const std::vector<std::string>& cellules : lignes) {
    std::vector<std::string> utf8;
    for (const std::string& x : cellules) utf8.push_back(Cp1252ToUtf8(x));
    EXPECT_TRUE(LigneAvecCellules(texte, utf8)) << ::testing::PrintToString(utf8);
  }
  for (const std::string& l : LignesAPointDecimal(texte)) ADD_FAILURE() << "point: " << l;
}

// One printed file of a scenario run on a fresh sample installation.
struct DecimalesImprimees {
  const char* scenario;
  const char* pdf;
  LignesAVirgule lignes;
};

// Each scenario runs once, on its own installation (a scenario expects the
// first start's windows).
inline void VerifieDecimalesAVirgule(const std::vector<DecimalesImprimees>& cas) {
  std::map<std::string, std::unique_ptr<ScratchFolder>> installations;
  for (const DecimalesImprimees& c : cas) {
    SCOPED_TRACE(c.scenario);
    std::unique_ptr<ScratchFolder>& installation = installations[c.scenario];
    if (!installation) {
      installation = std::make_unique<ScratchFolder>();
      InstalleEchantillon(installation->path());
      ASSERT_EQ(LanceScenario(installation->path(), c.scenario), 0)
          << ScratchFolder::Read(*installation / "transcript.txt");
      EXPECT_EQ(LignesErreur(ScratchFolder::Read(*installation / "transcript.txt")), "");
    }
    VerifieDecimalesAVirgule(*installation / c.pdf, c.lignes);
  }
}

}  // namespace velmora::testing
