// The taxable income of a projected year, at the edges the law sets: the
// caps and floors of the 10 % deductions and the dividends' allowance.
#include "simulations/projection/yearly_income_tax.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/social/social_ceiling.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

class YearlyTaxableIncome : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    AlloueZonesGlobales();
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/PARAMIR.txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    std::string erreur;
    ASSERT_TRUE(ChargeFixture("PARAMIR", texte.str(), &erreur)) << erreur;
  }
  void TearDown() override {
    LibereZonesGlobales();
    BaseHFTest::TearDown();
  }
};

RevenusImpotAnnee Salaires(double a, double b) {
  RevenusImpotAnnee r;
  r.personnes[0].salaires = a;
  r.personnes[1].salaires = b;
  return r;
}
RevenusImpotAnnee Pensions(double a, double b) {
  RevenusImpotAnnee r;
  r.personnes[0].pensions = a;
  r.personnes[1].pensions = b;
  return r;
}
RevenusImpotAnnee Dividendes(double d) {
  RevenusImpotAnnee r;
  r.dividendes = d;
  return r;
}

// The amounts of each year's law (CGI 83 3°, 158 5 a), as OpenFisca-France's
// parameters give them (impot_revenu/calcul_revenus_imposables/deductions/
// abatpro, abatpen): incomes of 2022 (campaign 2023) salaries 472 to
// 13 522, pensions at least 422, the household's at most 4 123; incomes of
// 2024 (campaign 2025) salaries 495 to 14 426, pensions at least 450, at
// most 4 399.
TEST_F(YearlyTaxableIncome, DeductionsStopAtTheYearsCapsAndFloors) {
  const struct {
    const char* what;
    const char* campagne;
    RevenusImpotAnnee revenus;
    bool bareme;
    double attendu;
  } cas[] = {
      {"salaries under the cap", "2023", Salaires(50000, 0), false, 45000},
      {"salaries beyond the cap", "2023", Salaires(200000, 0), false, 200000 - 13522},
      {"each spouse's cap apart", "2023", Salaires(200000, 150000), false, 350000 - 2 * 13522},
      {"salaries under the floor", "2023", Salaires(3000, 0), false, 3000 - 472},
      {"salaries beyond the cap, a later year", "2025", Salaires(200000, 0), false, 200000 - 14426},
      {"one pension under the household's cap", "2023", Pensions(30000, 0), false, 27000},
      {"two pensions beyond the household's cap", "2023", Pensions(30000, 30000), false, 60000 - 4123},
      {"a pension under the floor", "2023", Pensions(2000, 0), false, 2000 - 422},
      {"two pensions beyond the cap, a later year", "2025", Pensions(30000, 30000), false, 60000 - 4399},
      {"dividends on the scale keep 60 %", "2025", Dividendes(10000), true, 6000},
      {"dividends at the flat rate are not on the scale", "2025", Dividendes(10000), false, 0},
  };
  for (const auto& c : cas) {
    ChargeParametresIR(c.campagne);
    EXPECT_NEAR(RevenuImposableAnnee(c.revenus, 1.0, c.bareme), c.attendu, 1e-6) << c.what;
  }
}

// Amounts in today's euros are taken to the scale's before the cap bites:
// 200 000 today is 220 000 in the euros of a scale 10 % higher.
TEST_F(YearlyTaxableIncome, CapsApplyInTheScalesEuros) {
  ChargeParametresIR("2023");
  EXPECT_NEAR(RevenuImposableAnnee(Salaires(200000, 0), 1.1, false), 220000 - 13522, 1e-6);
}

}  // namespace
}  // namespace velmora
