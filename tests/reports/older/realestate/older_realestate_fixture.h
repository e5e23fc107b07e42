// What the tests of the older real-estate reports share: both layouts'
// classes registered, amounts in euros, the open dossier DU0000011, a
// producer's dump loaded as the job's rows and the traced rows read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "foundation/text/page_numbers.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/register.h"
#include "reports/older/realestate/register.h"
#include "reports/support/report_harness.h"

namespace velmora::testing {

class OlderRealEstateFixture : public ReportHarness {
 protected:
  void SetUp() override {
    ReportHarness::SetUp();
    FixeDevise("euros");
    CodeDossierCourant = "DU0000011";
    RegisterRealEstateReports();
    RegisterOlderRealEstateReports();
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    CodeEdition = "";
    ReglageNumerotation = {};
    ReportHarness::TearDown();
  }

  // A producer's dump of the simulations' tests (a path under
  // tests/simulations/) as the job's rows.
  void ChargeDumpSimulation(const std::string& chemin) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/" + chemin,
                     std::ios::binary);
    std::vector<std::string> lignes;
    for (std::string l; std::getline(in, l);)
      if (!l.empty()) lignes.push_back(l);
    std::string erreur;
    ASSERT_FALSE(lignes.empty()) << chemin;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
  }

  // The cells of every traced row of that descriptor.
  std::vector<std::vector<std::string>> Cellules(const std::string& descripteur) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur == descripteur) r.push_back(x.cellules);
    return r;
  }
};

}  // namespace velmora::testing
