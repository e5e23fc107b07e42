/*
 * Checks how one year's result is taxed and what it leaves to later years, according to the letter
 * of the study. Each test prepares a ReportsBICNBIC with deferred depreciation and past losses,
 * then passes it to AppliqueResultatBICNBIC, which returns the year's figures and updates the
 * carried amounts in place. Successive calls on the same object therefore stand for successive
 * years.
 */
#include "simulations/furnished/furnished_bic_result.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace velmora {
namespace {

// Slot 0 is last year's loss and slot 9 that of ten years ago. Nothing checks the length, so the
// list must fit the array.
ReportsBICNBIC Reports(double amortissement, std::initializer_list<double> deficits) {
  ReportsBICNBIC r;
  r.AmortissementDiffere = amortissement;
  int i = 0;
  for (double d : deficits) r.Deficits[i++] = d;
  return r;
}

TEST(ResultatBICNBIC, ProfessionalLossGoesAgainstOtherIncomeAndDefersDepreciation) {
  struct Cas {
    const char* quoi;
    double x, m, reporte;
    double imposable, differe, reporteApres;
  };
  // In the second case 15 000 less 18 000 taxes nothing and defers 3 000, making 4 000 carried. In
  // the third, a profit of 10 000 absorbs the 4 000 carried and leaves 6 000; in the last it uses
  // 10 000 of 12 000.
  const Cas cas[] = {
      // receipts 10 000 - charges 12 000, depreciation 5 000
      {"loss", -2000, 5000, 0, -2000, 5000, 5000},
      // 15 000 before depreciation of 18 000, 1 000 carried
      {"depreciation above the profit", 15000, 18000, 1000, 0, 3000, 4000},
      {"profit absorbs what is carried", 15000, 5000, 4000, 6000, 0, 0},
      {"profit below what is carried", 15000, 5000, 12000, 0, 0, 2000},
  };
  for (const Cas& c : cas) {
    ReportsBICNBIC r = Reports(c.reporte, {});
    const ResultatBICNBIC res = AppliqueResultatBICNBIC('A', c.x, c.m, r);
    EXPECT_DOUBLE_EQ(res.Imposable, c.imposable) << c.quoi;
    EXPECT_DOUBLE_EQ(res.Differe, c.differe) << c.quoi;
    EXPECT_DOUBLE_EQ(r.AmortissementDiffere, c.reporteApres) << c.quoi;
    // Reporte is the amount carried before the year, not after it.
    EXPECT_DOUBLE_EQ(res.Reporte, c.reporte) << c.quoi;
    EXPECT_DOUBLE_EQ(r.TotalDeficits(), 0) << c.quoi;
  }
}

TEST(ResultatBICNBIC, NonProfessionalProfitUsesTheOldestLossesFirst) {
  // Losses of last year (2 000) and of ten years ago (1 000).
  ReportsBICNBIC r = Reports(0, {2000, 0, 0, 0, 0, 0, 0, 0, 0, 1000});
  ResultatBICNBIC res = AppliqueResultatBICNBIC('B', 5000, 0, r);
  EXPECT_DOUBLE_EQ(res.Imposable, 2000);
  EXPECT_DOUBLE_EQ(res.Reporte, 3000);
  EXPECT_DOUBLE_EQ(r.TotalDeficits(), 0);

  r = Reports(0, {2000, 0, 0, 0, 0, 0, 0, 0, 0, 1000});
  // The 2 500 first takes the 1 000 of the oldest slot, then 1 500 of last year's 2 000.
  res = AppliqueResultatBICNBIC('B', 2500, 0, r);
  EXPECT_DOUBLE_EQ(res.Imposable, 0);
  // The oldest slot emptied, last year's keeps 500 and ages into slot 2.
  EXPECT_DOUBLE_EQ(r.Deficits[0], 0);
  EXPECT_DOUBLE_EQ(r.Deficits[1], 500);
  EXPECT_DOUBLE_EQ(r.TotalDeficits(), 500);
}

TEST(ResultatBICNBIC, NonProfessionalLossIsCarriedTenYearsThenLapses) {
  ReportsBICNBIC r = Reports(300, {});
  ResultatBICNBIC res = AppliqueResultatBICNBIC('B', -4000, 1500, r);
  EXPECT_DOUBLE_EQ(res.Imposable, 0);
  EXPECT_DOUBLE_EQ(res.DeficitAnnee, 4000);
  // Differe adds the year's loss to its depreciation, 4 000 + 1 500, whereas only the 1 500 joins
  // the 300 already deferred.
  EXPECT_DOUBLE_EQ(res.Differe, 5500);
  EXPECT_DOUBLE_EQ(r.AmortissementDiffere, 1800);
  EXPECT_DOUBLE_EQ(r.Deficits[0], 4000);
  // Nine years without a profit keep it; the tenth drops it.
  for (int annee = 1; annee <= 9; ++annee) AppliqueResultatBICNBIC('B', 1000, 1000, r);
  EXPECT_DOUBLE_EQ(r.Deficits[9], 4000);
  AppliqueResultatBICNBIC('B', 1000, 1000, r);
  EXPECT_DOUBLE_EQ(r.TotalDeficits(), 0);
}

TEST(ResultatBICNBIC, AnotherLetterTaxesNothingAndCarriesNothing) {
  ReportsBICNBIC r = Reports(700, {100});
  // The 8 000 is computed but not taxed, and the losses do not even age.
  const ResultatBICNBIC res = AppliqueResultatBICNBIC('C', 9000, 1000, r);
  EXPECT_DOUBLE_EQ(res.Resultat, 8000);
  EXPECT_DOUBLE_EQ(res.Imposable, 0);
  EXPECT_DOUBLE_EQ(r.AmortissementDiffere, 700);
  EXPECT_DOUBLE_EQ(r.Deficits[0], 100);
}

}  // namespace
}  // namespace velmora
