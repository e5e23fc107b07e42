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

// CGI art. 223 sexies II: a reference income above 1.5 times the average M
// of the two years before, each at or under 250 000 (500 000 for a couple),
// pays twice the contribution of R / 2 + M / 2.
TEST(BusinessGainRules, HighIncomeContributionOfAnExceptionalIncome) {
  const struct {
    const char* cas;
    double revenu;
    bool couple;
    double moins1, moins2;
    double contribution;
  } cas[] = {
      // 470 500 / 2 + 85 500 / 2 = 278 000: 2 x 3 % x 28 000.
      {"sale of a single person", 470500, false, 85500, 85500, 1680},
      // A year above 250 000: the plain 3 % x 220 500.
      {"a year above the threshold", 470500, false, 85500, 260000, 6615},
      // 300 000 is not above 1.5 x 210 000 = 315 000: plain 3 % x 50 000.
      {"not exceptional", 300000, false, 200000, 220000, 1500},
      // M = 350 000: 600 000 + 175 000 = 775 000, 3 % x 275 000 doubled;
      // the plain one 3 % x 500 000 + 4 % x 200 000 = 23 000.
      {"couple", 1200000, true, 400000, 300000, 16500},
      // 750 000 + 50 000 = 800 000: 3 % x 250 000 + 4 % x 300 000 doubled.
      {"into the 4 % band", 1500000, false, 100000, 100000, 39000},
      // No income before: nothing above the threshold once halved.
      {"nothing the years before", 480000, false, 0, 0, 0},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(ContributionHautsRevenusLissee(c.revenu, c.couple, c.moins1, c.moins2),
                c.contribution, 1e-6)
        << c.cas;
}

// CGI art. 224: 20 % of the reference income less the income tax and the
// exceptional contribution paid, the latter raised by 12 500 for a couple and
// 1 500 a dependant; up to 330 000 (660 000 for a couple) the 20 % is cut to
// 82.5 % of what exceeds 250 000 (500 000). Incomes of 2025 only.
TEST(BusinessGainRules, DifferentialHighIncomeContribution) {
  const struct {
    const char* cas;
    int annee;
    double revenu, impots;
    bool couple;
    int personnes;
    double contribution;
  } cas[] = {
      // 300 000 at the flat tax: 38 400 + 1 500 paid; min(60 000, 0.825 x
      // 50 000 = 41 250) - 39 900
      {"single, smoothed", 2025, 300000, 39900, false, 0, 1350},
      {"single, at the threshold", 2025, 250000, 0, false, 0, 0},
      // 200 000 - 150 000
      {"single, well above", 2025, 1000000, 150000, false, 0, 50000},
      // 200 000 - (150 000 + 12 500 + 2 x 1 500)
      {"couple, two dependants", 2025, 1000000, 150000, true, 2, 34500},
      // min(120 000, 0.825 x 100 000 = 82 500) - (60 000 + 12 500)
      {"couple, smoothed", 2025, 600000, 60000, true, 0, 10000},
      {"couple, at its threshold", 2025, 500000, 0, true, 0, 0},
      {"tax above 20 %", 2025, 1000000, 250000, false, 0, 0},
      {"incomes of 2024", 2024, 1000000, 0, false, 0, 0},
      {"incomes of 2026", 2026, 1000000, 0, false, 0, 0},
  };
  for (const auto& c : cas) {
    FoyerContributionDifferentielle f;
    f.anneeRevenus = c.annee;
    f.revenu = c.revenu;
    f.impots = c.impots;
    f.couple = c.couple;
    f.personnesACharge = c.personnes;
    EXPECT_NEAR(ContributionDifferentielleHautsRevenus(f), c.contribution, 1e-6) << c.cas;
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST(SoleProprietorshipExemptions, RateByTurnoverAndValue) {
  const struct {
    const char* cas;
    double ventes, services, valeur;
    const char* date;
    double ts, tv, tq;
  } cas[] = {
      {"services under the threshold", 0, 89999, 0, "20250101", 100, 0, 0},
      {"services at the threshold", 0, 90000, 0, "20250101", 100, 0, 0},
      {"services half way", 0, 108000, 0, "20250101", 50, 0, 0},
      {"services at the ceiling", 0, 126000, 0, "20250101", 0, 0, 0},
      {"services above", 0, 126001, 0, "20250101", 0, 0, 0},
      {"sales", 320000, 0, 0, "20250101", 0, 30, 0},
      {"sales and services together", 200000, 100000, 0, "20250101", 26000.0 / 36000 * 100, 50, 0},
      {"value half way", 0, 0, 750000, "20250101", 0, 0, 50},
      {"small value", 0, 0, 300000, "20250101", 100, 0, 100},
      // The 2022 law raised the thresholds for the income tax of 2021.
      {"raised thresholds from 2021", 0, 0, 400000, "20210101", 0, 0, 100},
      {"value under the thresholds before 2021", 0, 0, 400000, "20201231", 0, 0, 50},
      {"value above them before 2021", 0, 0, 750000, "20201231", 0, 0, 0},
  };
  for (const auto& c : cas) {
    FaitsExonerationEI f;
    f.dateTransmission = c.date;
    f.anneesDetention = 10;
    f.chiffreAffairesVente = c.ventes;
    f.chiffreAffairesServices = c.services;
    f.valeur = c.valeur;
    const EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(f);
    EXPECT_NEAR(e.tauxServices, c.services > 1 ? c.ts : 0, 1e-9) << c.cas;
    EXPECT_DOUBLE_EQ(e.tauxVentes, c.tv) << c.cas;
    EXPECT_DOUBLE_EQ(e.tauxValeur, c.tq) << c.cas;
  }
}

// A business whose long-term gain of 100 000 and buildings' short-term gain
// of 40 000 are taxed at 12.8 % + 17.2 % and 30 % + 9.7 %.
FaitsExonerationEI Faits(double annees) {
  FaitsExonerationEI f;
  f.dateTransmission = "20250601";
  f.anneesDetention = annees;
  f.g5 = 100000;
  f.g2 = 40000;
  f.tmi = 30;
  f.tauxForfaitaire = 0.128;
  f.csgActivite = 0.092;
  f.crds = 0.005;
  f.prelevementsLongTerme = 0.092 + 0.005 + 0.075;
  return f;
}

TEST(SoleProprietorshipExemptions, FiveYearsOfActivityOpenEveryRegime) {
  for (const double annees : {4.9, 5.0}) {
    FaitsExonerationEI f = Faits(annees);
    f.chiffreAffairesVente = 100000;
    f.valeur = 200000;
    f.option151SeptiesA = true;
    const EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(f);
    const bool ouvert = annees >= 5;
    EXPECT_EQ(e.septies.regime, ouvert ? kRegime151SeptiesVentes | kRegime151SeptiesA : 0) << annees;
    EXPECT_EQ(e.quindecies.regime, ouvert ? kRegime238Quindecies | kRegime151SeptiesA : 0) << annees;
    EXPECT_DOUBLE_EQ(e.septies.taux[0], ouvert ? 100 : 0) << annees;
    // The levies stay due under the retiring owner's exemption alone.
    EXPECT_DOUBLE_EQ(e.quindecies.taux[2], ouvert ? 100 : 0) << annees;
  }
  FaitsExonerationEI seul = Faits(5);
  seul.option151SeptiesA = true;
  const EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(seul);
  EXPECT_EQ(e.retenu().regime, kRegime151SeptiesA);
  EXPECT_DOUBLE_EQ(e.retenu().taux[0], 100);
  EXPECT_DOUBLE_EQ(e.retenu().taux[2], 0);
  EXPECT_DOUBLE_EQ(e.retenu().baseImpotLongTerme, 0);
  EXPECT_DOUBLE_EQ(e.retenu().basePSLongTerme, 100000);
  // The buildings are not exempt by it.
  EXPECT_DOUBLE_EQ(e.retenu().baseImpotCourtTerme, 40000);
}

TEST(SoleProprietorshipExemptions, TheCheaperCandidateWinsTiesToArticle151Septies) {
  // Both whole: the value's exemption leaves the buildings taxed, so the
  // turnover's wins outright.
  FaitsExonerationEI f = Faits(10);
  f.chiffreAffairesServices = 50000;
  f.valeur = 300000;
  EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(f);
  EXPECT_EQ(e.retenu().regime, kRegime151SeptiesServices);
  EXPECT_DOUBLE_EQ(e.retenu().cout, 0);
  // Without buildings the two cost nothing: a tie.
  f.g2 = 0;
  e = EvaluateBusinessTransferExemptions(f);
  EXPECT_DOUBLE_EQ(e.quindecies.cout, e.septies.cout);
  EXPECT_EQ(e.retenu().regime, kRegime151SeptiesServices);
  // A partial turnover exemption against a whole value one.
  f.chiffreAffairesServices = 0;
  f.chiffreAffairesVente = 320000;
  e = EvaluateBusinessTransferExemptions(f);
  EXPECT_EQ(e.retenu().regime, kRegime238Quindecies);
  EXPECT_NEAR(e.septies.cout, 0.7 * 100000 * 0.3, 1e-6);
}

TEST(SoleProprietorshipExemptions, BothActivitiesTakeTheLowerRateTheSalesOnATie) {
  FaitsExonerationEI f = Faits(10);
  f.chiffreAffairesServices = 111600;  // 40 %
  f.chiffreAffairesVente = 198400;     // 310 000 together: 40 %
  EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(f);
  EXPECT_EQ(e.septies.regime, kRegime151SeptiesVentes);
  EXPECT_NEAR(e.septies.taux[0], 40, 1e-9);
  f.chiffreAffairesVente = 290000;  // 401 600 together: none
  e = EvaluateBusinessTransferExemptions(f);
  EXPECT_EQ(e.septies.regime, 0);
  EXPECT_DOUBLE_EQ(e.septies.taux[0], 0);
}

TEST(SoleProprietorshipExemptions, ANetLossIsReducedOnlyByTheBuildingsRate) {
  FaitsExonerationEI f = Faits(10);
  f.g1 = 5000;
  f.g3 = 15000;
  f.g2 = 0;
  f.chiffreAffairesServices = 108000;
  const EvaluationExonerationEI e = EvaluateBusinessTransferExemptions(f);
  EXPECT_DOUBLE_EQ(e.septies.baseImpotCourtTerme, -10000 * 0.5);
  EXPECT_DOUBLE_EQ(e.quindecies.baseImpotCourtTerme, -10000);
}

TEST(SoleProprietorshipExemptions, BuildingsAllowanceBeyondTheFifthYear) {
  const struct {
    int annees;
    double taux;
  } cas[] = {{3, 0}, {5, 0}, {6, 0.1}, {10, 0.5}, {15, 1}, {22, 1}};
  for (const auto& c : cas)
    EXPECT_NEAR(TauxAbattementImmeuble151SeptiesB(c.annees), c.taux, 1e-12) << c.annees;
}

}  // namespace
}  // namespace velmora
