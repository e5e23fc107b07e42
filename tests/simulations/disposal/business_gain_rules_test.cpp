#include "simulations/disposal/business_gain_rules.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(BusinessGainRules, TaxablePartByHoldingPeriod) {
  const struct {
    BaremeDetention bareme;
    double annees, imposable;
  } cas[] = {
      {BaremeDetention::Ordinaire, 1.5, 1},   {BaremeDetention::Ordinaire, 2, 0.5},
      {BaremeDetention::Ordinaire, 3, 0.5},   {BaremeDetention::Ordinaire, 7.99, 0.5},
      {BaremeDetention::Ordinaire, 9, 0.35},  {BaremeDetention::Renforce, 0.5, 1},
      {BaremeDetention::Renforce, 1, 0.5},    {BaremeDetention::Renforce, 5, 0.35},
      {BaremeDetention::Renforce, 7.99, 0.35}, {BaremeDetention::Renforce, 8, 0.15},
      {BaremeDetention::Aucun, 30, 1},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(CoefficientImposableDetention(c.bareme, c.annees), c.imposable)
        << static_cast<int>(c.bareme) << " " << c.annees;
}

TEST(BusinessGainRules, ScaleOfALotByPeriodCaseAndRegime) {
  using B = BaremeDetention;
  const struct {
    const char* cas;
    const char* date;
    bool famille;
    int regime;
    bool pfu;
    const char* dateLot;
    double createurs;
    bool fixe;
    B attendu;
  } cas[] = {
      {"2017 family", "20171231", true, 0, true, "20100101", 0, false, B::Renforce},
      {"2017 ordinary", "20171231", false, 0, true, "20100101", 0, false, B::Ordinaire},
      {"2017 founders within ten years", "20170101", false, 1, false, "20100101", 10.0, false,
       B::Renforce},
      {"2017 founders beyond ten years", "20170101", false, 1, false, "20100101", 10.01, false,
       B::Ordinaire},
      {"2017 retirement", "20170101", false, 2, false, "20100101", 0, true, B::Renforce},
      {"2025 ordinary, scale, lot 2017", "20250601", false, 0, false, "20171231", 0, false,
       B::Ordinaire},
      {"2025 ordinary, scale, lot 2018", "20250601", false, 0, false, "20180301", 0, false,
       B::Aucun},
      {"2025 ordinary, flat tax", "20250601", false, 0, true, "20100101", 0, false, B::Aucun},
      {"2025 family founders", "20250601", true, 1, false, "20100101", 20, false, B::Renforce},
      {"2025 family retirement", "20250601", true, 2, false, "20100101", 0, false, B::Aucun},
      {"2025 founders exactly ten years", "20250601", false, 1, false, "20100101", 10.0, false,
       B::Renforce},
      {"2025 retirement without the fixed allowance", "20250601", false, 2, false, "20100101", 0,
       false, B::Renforce},
      {"2025 retirement with the fixed allowance", "20250601", false, 2, false, "20100101", 0,
       true, B::Aucun},
  };
  for (const auto& c : cas) {
    LotBaremeCession lot;
    lot.dateTravail = c.date;
    lot.cessionFamiliale = c.famille;
    lot.regime = c.regime;
    lot.optionPFU = c.pfu;
    lot.dateLot = c.dateLot;
    lot.anneesCreateurs = c.createurs;
    lot.abattementFixe = c.fixe;
    EXPECT_EQ(BaremeLotCession(lot), c.attendu) << c.cas;
  }
}

TEST(BusinessGainRules, TheFixedAllowanceOfTheSaleDate) {
  using R = RegleAbattementFixe;
  const struct {
    const char* date;
    R regle;
  } cas[] = {{"20171231", R::PartageEntreDirigeants},
             {"20180101", R::ParDirigeantSurOption},
             {"20250601", R::ParDirigeantSurOption},
             {"20311231", R::ParDirigeantSurOption},
             {"20320101", R::Aucun}};
  for (const auto& c : cas) EXPECT_EQ(RegleAbattementFixeDirigeant(c.date), c.regle) << c.date;
}

TEST(BusinessGainRules, HighIncomeContribution) {
  const struct {
    double revenu;
    bool couple;
    double contribution;
  } cas[] = {{900000, true, 12000},   {1200000, true, 23000}, {1000000, true, 15000},
             {500000, true, 0},       {85500, false, 0},      {470500, false, 6615},
             {500000, false, 7500},   {600000, false, 11500}};
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(ContributionHautsRevenus(c.revenu, c.couple), c.contribution) << c.revenu;
}

}  // namespace
}  // namespace velmora
