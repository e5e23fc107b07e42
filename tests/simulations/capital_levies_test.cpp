// The social levies each study charges on capital income, by the kind of
// income and the work date: the CSG on capital income rose from 9.2 % to
// 10.6 % (social security finance law for 2026, art. 12; CSS art. L. 136-8)
// on the incomes of assets from those of 2025 (gains on securities, long-term
// business gains, non-professional furnished letting) and on investment
// income from 2026 (dividends); property income, real-estate gains and life
// insurance keep 9.2 %. With CRDS 0.5 % and the solidarity levy 7.5 %:
// 17.2 % → 18.6 %.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/settings/rates.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "simulations/business/company_results.h"
#include "simulations/business/selarl_sale_computation.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/shareholding_store.h"
#include "simulations/furnished/furnished_taxation.h"
#include "simulations/succession/business_figures.h"

namespace velmora {
namespace {

class PrelevementsCapital : public ::testing::Test {
 protected:
  void TearDown() override {
    ReinitialiseDateSimulation();
    UseRealClock();
  }
};

// A study that moves the practice on 1 January of that year.
EnteteEtudeSel EnteteDe(int annee) {
  EnteteEtudeSel e{};
  e.DateDebut.Set(std::to_string(annee) + "0101");
  return e;
}

// Levies on a long-term gain of a business building held 2 years (no
// allowance): 100 000 × (12.8 % + levies), less the flat income tax.
double PrelevementsImmeubleEntreprise() {
  return CalculePlusValueImmeuble(200000, 100000, 0, 2, 0.3f).impotLongTerme / 100000.0 -
         DonneTauxForfaitaireIRCourant();
}

// Each study's levies in the year of its income: the work date is that year
// for the figures of the work year, and is left at 2024 for those that take
// the year of their row.
TEST_F(PrelevementsCapital, EachStudyChargesTheRateOfItsIncomeAndYear) {
  struct Cas {
    const char* quoi;
    std::function<double(int annee)> taux;
    double en2024, en2025, en2026;
  };
  const Cas cas[] = {
      // incomes of assets: from 2025
      {"SELARL clientele gain, flat income tax included",
       [](int a) { return TauxImpositionPlusValue(EnteteDe(a)) - DonneTauxForfaitaireIRCourant(); },
       0.172, 0.186, 0.186},
      {"business building long-term gain", [](int) { return PrelevementsImmeubleEntreprise(); },
       0.172, 0.186, 0.186},
      {"business gains at death", [](int) { return TauxPrelevementsPlusValuesProCourants(); }, 0.172,
       0.186, 0.186},
      {"furnished letting outside the professional regime", TauxPrelevementsSociauxNBIC, 0.172,
       0.186, 0.186},
      {"company study's gain",
       [](int a) {
         return TauxPlusValueSociete(MoteursResultatsSocieteStandard(), a) -
                DonneTauxForfaitaireIRCourant();
       },
       0.172, 0.186, 0.186},
      // investment income: from 2026
      {"takeover dividends", [](int a) { return TauxDividendesRepriseAnnee(a).prelevements; },
       0.172, 0.172, 0.186},
      {"takeover dividends of the work year",
       [](int) { return TauxDividendesRepriseCourants().prelevements; }, 0.172, 0.172, 0.186},
      {"holding's dividends, the 12.8 % withholding included",
       [](int) { return double(TauxPrelevementsDividendes()) - 0.128; }, 0.172, 0.172, 0.186},
      // kept at 9.2 %
      {"life insurance at death", [](int) { return TauxPrelevementsSociauxCourants(); }, 0.172,
       0.172, 0.172},
  };
  for (const int annee : {2024, 2025, 2026}) {
    SetTestClock({annee, 6, 1, 10, 0, 0, 0});
    for (const Cas& c : cas) {
      const double attendu = annee == 2024 ? c.en2024 : annee == 2025 ? c.en2025 : c.en2026;
      EXPECT_NEAR(c.taux(annee), attendu, 1e-6) << c.quoi << " " << annee;
    }
  }
  // The rows of another year than the work year's.
  SetTestClock({2024, 6, 1, 10, 0, 0, 0});
  EXPECT_NEAR(TauxPrelevementsSociauxNBIC(2020), 0.172, 1e-6);
  EXPECT_NEAR(TauxPrelevementsSociauxNBIC(2025), 0.186, 1e-6);
  EXPECT_NEAR(TauxDividendesRepriseAnnee(2027).prelevements, 0.186, 1e-6);
  EXPECT_NEAR(TauxDividendesRepriseAnnee(2027).forfaitaire, 0.128, 1e-6);
  SetTestClock({2026, 6, 1, 10, 0, 0, 0});
  EXPECT_NEAR(TauxPrelevementsSociauxNBIC(2020), 0.172, 1e-6);
  EXPECT_NEAR(TauxDividendesRepriseAnnee(2025).prelevements, 0.172, 1e-6);
}

// The company study charges each year's dividends the levies of that year,
// whatever its work date: a 2025 study's 2025 dividends bear 17.2 %, those of
// 2026 18.6 %, those of 2017 the 15.5 % of the time (CSG 8.2 %).
TEST_F(PrelevementsCapital, TheCompanysDividendsBearTheLeviesOfTheirYear) {
  SetTestClock({2025, 6, 1, 10, 0, 0, 0});
  const MoteursResultatsSociete m = MoteursResultatsSocieteStandard();
  ASSERT_TRUE(m.TauxCapitalDividendes);
  EXPECT_NEAR(m.TauxCapitalDividendes(2017), 0.155, 1e-6);
  EXPECT_NEAR(m.TauxCapitalDividendes(2025), 0.172, 1e-6);
  EXPECT_NEAR(m.TauxCapitalDividendes(2026), 0.186, 1e-6);
  EXPECT_NEAR(m.TauxCapitalDividendes(2031), 0.186, 1e-6);
}

// The gain on a practice moved into a company is received on the day of the
// move: a study dated 2024 keeps 12.8 % + 17.2 % whatever the work year, one
// dated 2025 or later bears 12.8 % + 18.6 %; the company's computation takes
// the rate of the row's year, not of the work date.
TEST_F(PrelevementsCapital, TheBusinessGainBearsTheLeviesOfTheYearOfTheMove) {
  struct Cas {
    int travail, vente;
    double taux;
  };
  for (const Cas& c : {Cas{2026, 2024, 0.300}, Cas{2024, 2025, 0.314}, Cas{2025, 2025, 0.314},
                       Cas{2026, 2027, 0.314}}) {
    SCOPED_TRACE(std::to_string(c.travail) + " " + std::to_string(c.vente));
    SetTestClock({c.travail, 6, 1, 10, 0, 0, 0});
    EXPECT_NEAR(TauxImpositionPlusValue(EnteteDe(c.vente)), c.taux, 1e-6);
    EXPECT_NEAR(TauxPlusValueSociete(MoteursResultatsSocieteStandard(), c.vente), c.taux, 1e-6);
  }
}

}  // namespace
}  // namespace velmora
