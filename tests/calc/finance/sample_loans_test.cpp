// The sample installation's loans, read back as the projection reads them:
// the schedule each record describes must owe, on the situation date, the
// capital the record states, or the projected liabilities drift from the
// dossier's.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/finance/loan_schedule.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

class SampleLoans : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/EMPRUNTS.txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("EMPRUNTS", texte.str(), &erreur)) << erreur;
  }
  void TearDown() override {
    LibereAmortissementSample();
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }
  static void LibereAmortissementSample() {
    if (TableauAmortissement) LibereTableauAmortissement();
  }
};

TEST_F(SampleLoans, EachScheduleOwesTheStatedCapitalOnTheSituationDate) {
  struct Cas {
    const char* cle;         // dossier code + rubric + line
    double capitalSituation;  // the record's stated capital, 2025-01-01
    double capitalFinAnnee;   // owed on 2025-12-31
  };
  // The main-residence loan amortises 916.67 a month (220 000 at 0 % over
  // twenty years, from 2015): half is owed after its 120th instalment, and
  // eleven more by the year's end. The in-fine loan owes its capital whole.
  const Cas cas[] = {
      {"01000001354001001", 110000, 220000.0 - 131 * 220000.0 / 240},
      {"01000001354002001", 70000, 70000},
      {"01100005354001001", 110000, 220000.0 - 131 * 220000.0 / 240},
      {"01100005354002001", 70000, 70000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    ASSERT_TRUE(LitEnregistrementExact("EMPRUNTS", "CODCLEF", c.cle));
    EXPECT_FLOAT_EQ(ReelItemHF("EMPRUNTS", 4), c.capitalSituation);
    const LoanTerms pret = LitEmpruntTampon();
    EXPECT_NEAR(CalculeEcheancier(pret, "20250101").CapitalRestant, c.capitalSituation, 0.5);
    EXPECT_NEAR(CalculeEcheancier(pret, "20251231").CapitalRestant, c.capitalFinAnnee, 0.5);
  }
}

}  // namespace
}  // namespace velmora
