// The takeover reports printed from GARNIER's demo studies as their
// producers wrote them (tests/simulations/business/golden), with single rows
// replaced to reach other branches.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/sample_installation.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/text/dates.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/business/register.h"
#include "reports/support/report_harness.h"
#include "simulations/business/takeover_common.h"
#include "wizard/report_classes.h"

namespace velmora::testing {

inline constexpr const char kGoldenReprise[] = "tests/reports/current/business/golden/";

inline constexpr const char kFoyerGarnier[] = R"(
records CLIENT
  record
    1 = 01
    2 = 000005
    3 = 1
    4 = GARNIER
    6 = Lucie
)";

// The rows of a producer's dump (a file under tests/simulations/business/
// golden); a row whose code and numbers ("CODE|n1|n2|") `remplace` names
// gives way to the one given, the others are added.
inline std::vector<std::string> LignesDumpReprise(const std::string& fichier,
                                                  const std::vector<std::string>& remplace = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/business/golden/" +
                  fichier);
  const auto cle = [](const std::string& l) {
    size_t p = 0;
    for (int i = 0; i < 3; ++i) p = l.find('|', p) + 1;
    return l.substr(0, p);
  };
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) {
    bool remplacee = false;
    for (const std::string& a : remplace) remplacee = remplacee || cle(a) == cle(l);
    if (!remplacee) r.push_back(l);
  }
  r.insert(r.end(), remplace.begin(), remplace.end());
  return r;
}

class RapportRepriseDump : public ReportHarness {
 protected:
  void SetUp() override {
    ReportHarness::SetUp();
    CodeDossierCourant = "010000051";
    ReinitialiseClassesImpression();
    RegisterBusinessReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReportHarness::TearDown();
  }
  void Lance(const std::string& code, const std::vector<std::string>& lignes,
             const std::string& flags = "") {
    Recommence();
    Charge(kFoyerGarnier);
    std::string erreur;
    EXPECT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    EXPECT_FALSE(ImprimeParCode(code, flags).empty());
  }
  // The texts drawn, joined: a paragraph wrapped over lines reads whole.
  bool Texte(const std::string& texte) const {
    return ContientTexteJoint(texte);
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& l : trace.RangeesDeStyle(style)) r.push_back(l.cellules);
    return r;
  }
  // The outline's entries once each (a page break repeats its chapter's).
  std::vector<std::string> Entrees() const {
    std::vector<std::string> r;
    for (const std::string& s : signets)
      if (r.empty() || r.back() != s) r.push_back(s);
    return r;
  }
  bool Rangee(const std::vector<std::string>& cellules) const {
    for (const auto& r : trace.rangees)
      if (r.cellules == cellules) return true;
    return false;
  }
};

// The sample installation's dossiers, for printing a takeover study from its
// producer's own rows: the work date of the producers' goldens, euros, and
// no producer's work left from another test.
class RapportRepriseEchantillon : public ReportHarness {
 protected:
  void SetUp() override {
    ReportHarness::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
    OublieTravauxReprise();
  }
  void TearDown() override {
    OublieTravauxReprise();
    ReinitialiseDateSimulation();
    ReportHarness::TearDown();
  }
};

}  // namespace velmora::testing
