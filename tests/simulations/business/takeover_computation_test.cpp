#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/settings/rates.h"
#include "foundation/text/dates.h"
#include "simulations/business/takeover_common.h"
#include "simulations/business/takeover_holding_integration.h"
#include "simulations/business/takeover_holding_subsidiary.h"
#include "simulations/business/takeover_rows.h"
#include "simulations/business/takeover_sole_proprietorship.h"

namespace velmora::testing {
namespace {

namespace r = sim_repr;

TEST(TakeoverLoan, MonthlyLoanOfTheNaturalPersonStudyWorkedByHand) {
  BlocEcheancierReprise bloc;
  const LoanTerms e = EmpruntReprise(300000, 4, 0, 84, "20250101", "32001");
  CalculeEcheancier(e, "");
  EXPECT_NEAR((*TableauAmortissement)[1].Echeance, 4100.64, 0.005);
  double total = 0;
  for (int i = 1; i <= 84; ++i) total += (*TableauAmortissement)[static_cast<size_t>(i)].Interets;
  EXPECT_NEAR(total, 44453.92, 0.05);
  const AnneeEmpruntReprise an = CalculeAnneeEmprunt(e, 0);
  EXPECT_NEAR(an.interets, 11310.22, 0.02);
  EXPECT_NEAR(an.capitalRestant, 262102.52, 0.02);
  EXPECT_EQ(an.moisEcoules, 12);
}

TEST(TakeoverLoan, AnniversaryOfA29FebruaryStartFallsOn28FebruaryOutsideLeapYears) {
  EXPECT_EQ(AnniversaireReprise("20240229", 2025), "20250228");
  EXPECT_EQ(AnniversaireReprise("20240229", 2028), "20280229");
  EXPECT_EQ(AnniversaireReprise("20250315", 2027), "20270315");
}

TEST(TakeoverLoanInterestReduction, QuarterOfTheInterestWithinTheYearsCeiling) {
  struct Cas {
    int contrat, annee;
    double interets;
    bool marie;
    double attendu;
  };
  const Cas cas[] = {
      {2011, 2011, 24000, false, 5000},   // single: 25 % of the 20 000 ceiling
      {2011, 2011, 24000, true, 6000},    // couple: below 2 x 20 000
      {2011, 2013, 50000, true, 10000},   // couple: 25 % of 40 000
      {2011, 2011, 8000, false, 2000},
      {2006, 2007, 24000, false, 2500},   // interest paid until 2007: 10 000
      {2012, 2012, 24000, false, 0},      // contracted after 31/12/2011
      {2025, 2025, 11310.22, false, 0},
      {2011, 2011, -10, true, 0},
  };
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(TakeoverLoanInterestReduction(c.contrat, c.annee, c.interets, c.marie),
                     c.attendu)
        << c.contrat << " " << c.annee << " " << c.interets;
}

TEST(TakeoverCorporateTax, ReducedBracketByYearAndTurnover) {
  struct Cas {
    const char* annee;
    double montant, ca, attendu;
  };
  const Cas cas[] = {
      {"2021", 50000, 1200000, 0.15 * 38120 + 0.265 * 11880},
      {"2022", 50000, 1200000, 0.15 * 42500 + 0.25 * 7500},
      {"2023", 50000, 1200000, 0.15 * 42500 + 0.25 * 7500},
      {"2020", 50000, 7629999, 0.15 * 38120 + 0.28 * 11880},  // "less than" 7 630 000
      {"2020", 50000, 7630000, 0.28 * 50000},
      {"2022", 50000, 9000000, 0.15 * 42500 + 0.25 * 7500},
      {"2022", 50000, 11000000, 0.25 * 50000},                // the whole amount
      {"2025", 30000, 1200000, 0.15 * 30000},
      {"2025", -40000, 1200000, 0},                           // a loss pays nothing
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(ImpotSocietesReprise(c.annee, c.montant, c.ca), c.attendu, 0.01)
        << c.annee << " " << c.montant << " " << c.ca;
}

// A study whose slots are filled by the test.
RSimRepr EtudeVide() {
  RSimRepr e;
  e.FixeTexte(r::Type, 8, "REPREN");
  e.FixeTexte(r::Dossier, 9, "010000021");
  return e;
}

TEST(TakeoverVendorCredit, RepaidFromTheNetDividendsWorkedByHand) {
  RSimRepr e = EtudeVide();
  e.FixeTexte(r::NomMembre(1), 40, "ROUX");
  e.FixeNombre<int32_t>(r::Participation(1), 100000);
  e.FixeNombre<int32_t>(r::DividendesMembre(1), 60000);
  e.FixeNombre<float>(r::BeneficeDistribuable, 60000);
  e.FixeNombre<float>(r::TauxCreditVendeur, 0.03f);
  e.FixeTexte(r::PLibFamille, 1, "O");
  const CreditVendeur c = CalculeCreditVendeur(e, {0.172, 0.128});
  ASSERT_EQ(c.annees.size(), 3u);
  struct Attendu {
    double interets, remboursement, apres, solde;
  };
  const Attendu a[] = {{3000, 42000, 58000, 61000},
                       {1830, 42000, 19000, 20830},
                       {624.90, 21454.90, 0, 0}};
  for (size_t y = 0; y < 3; ++y) {
    EXPECT_NEAR(c.annees[y].interets, a[y].interets, 0.01) << y + 1;
    EXPECT_NEAR(c.annees[y].remboursement, a[y].remboursement, 0.01) << y + 1;
    EXPECT_NEAR(c.annees[y].soldeApres, a[y].apres, 0.01) << y + 1;
    EXPECT_NEAR(c.annees[y].solde, a[y].solde, 0.01) << y + 1;
  }
  EXPECT_NEAR(c.remboursements[3], 21454.90, 0.01);
  EXPECT_EQ(c.remboursements[4], 0);
}

TEST(TakeoverVendorCredit, ScaleTaxationAndNoCreditPart) {
  RSimRepr e = EtudeVide();
  e.FixeTexte(r::NomMembre(1), 40, "ROUX");
  e.FixeNombre<int32_t>(r::DividendesMembre(1), 60000);
  e.FixeNombre<float>(r::BeneficeDistribuable, 60000);
  e.FixeNombre<float>(r::TauxCreditVendeur, 0.03f);
  EXPECT_TRUE(CalculeCreditVendeur(e, {0.172, 0.128}).annees.empty());
  // On the scale: 60 % of 60 000 less 6 000 taxed at 30 %, levies on the whole.
  e.FixeNombre<int32_t>(r::Participation(1), 2000000);
  e.FixeNombre<int32_t>(r::AbattementMembre(1), 6000);
  e.FixeNombre<float>(r::TauxMarginalMembre(1), 0.3f);
  const CreditVendeur c = CalculeCreditVendeur(e, {0.172, 0.128});
  EXPECT_NEAR(c.annees[0].remboursement, 60000 - 0.172 * 60000 - 0.3 * 30000, 0.01);
  EXPECT_EQ(c.annees.size(), 50u);  // never repaid: stops after 50 years
}

// A holding study of the tax-integration regime: a target earning 200 000
// and distributing 150 000, a senior loan of n yearly instalments.
RSimRepr EtudeHolding1(int echeancesSenior, double mezzanine, int dureeMezzanine) {
  RSimRepr e = EtudeVide();
  e.FixeNombre<float>(r::MontantEmprunt(kEmpruntSeniorH1), 500000);
  e.FixeNombre<float>(r::TauxEmprunt(kEmpruntSeniorH1), 4);
  e.FixeNombre<int16_t>(r::Echeances(kEmpruntSeniorH1), static_cast<int16_t>(echeancesSenior));
  e.FixeNombre<float>(r::MontantMezzanine, static_cast<float>(mezzanine));
  e.FixeNombre<int16_t>(r::DureeMezzanine, static_cast<int16_t>(dureeMezzanine));
  e.FixeNombre<float>(r::TauxMezzanine, 6);
  e.FixeNombre<float>(r::TauxNonConversion, 10);
  e.FixeNombre<float>(r::ResultatExercice, 200000);
  e.FixeNombre<float>(r::BeneficeDistribuable, 150000);
  e.FixeNombre<float>(r::ChiffreAffaires, 1200000);
  e.FixeNombre<float>(r::ValeurCible, 1000000);
  e.FixeNombre<float>(r::FondsPropresH1, 300000);
  return e;
}

TEST(TakeoverHoldingIntegration, RowsRunWithTheSeniorLoanAndTheMezzanine) {
  struct Cas {
    int senior;
    double mezzanine;
    int duree, lignes;
  };
  const Cas cas[] = {{3, 200000, 5, 6}, {7, 0, 0, 7}, {20, 0, 0, 15}};
  for (const Cas& c : cas) {
    std::vector<RLigneRentabiliteHolding> l;
    EXPECT_EQ(CalculeTableRentabiliteHolding(EtudeHolding1(c.senior, c.mezzanine, c.duree), 0,
                                             true, 2025, kDerniereLigneHolding, l),
              c.lignes)
        << c.senior << " " << c.duree;
  }
  std::vector<RLigneRentabiliteHolding> l;
  EXPECT_EQ(CalculeTableRentabiliteHolding(EtudeHolding1(0, 0, 0), 0, true, 2025, 14, l), -1);
}

TEST(TakeoverHoldingIntegration, CouponWhileTheMezzanineRunsPremiumTheYearItEnds) {
  std::vector<RLigneRentabiliteHolding> sans, avec;
  const RSimRepr e = EtudeHolding1(3, 200000, 5);
  CalculeTableRentabiliteHolding(e, 0, false, 2025, 14, sans);
  CalculeTableRentabiliteHolding(e, 0, true, 2025, 14, avec);
  const double prime = CalculePrimeNonConversion(5, false, 10, 6, 200000);
  // 8 000 of shortfall a year capitalised at 10 % over five years.
  EXPECT_NEAR(prime, 8000 * (std::pow(1.1, 5) - 1) / 0.1, 0.01);
  EXPECT_NEAR(sans[3].I, 12000, 0.01);  // the senior loan is repaid: the coupon alone
  EXPECT_NEAR(sans[5].I, 0, 0.01);
  EXPECT_NEAR(avec[4].K - sans[4].K, 200000 + prime, 0.01);
  EXPECT_NEAR(avec[3].K, sans[3].K, 0.01);
  // The dividends: the distributable 150 000 whole, the target's profit
  // being taxed in the group's result alone. The group's result: the
  // target's less the interest, plus 5 % of the first dividends, 7 500; the
  // tax of the work year's scale.
  EXPECT_NEAR(sans[0].D, 150000, 0.01);
  EXPECT_NEAR(sans[0].X, 200000 - sans[0].I + 7500, 0.01);
  EXPECT_NEAR(sans[0].T, 0.15 * 42500 + 0.25 * (sans[0].X - 42500), 0.01);
  EXPECT_NEAR(sans[1].E, sans[1].D + sans[1].Q - sans[1].T - sans[1].I - sans[1].K, 0.01);
}

// The target pays the tax it would pay alone, with the reduced bracket of a
// company under 10 M€ of turnover held through a holding of natural persons.
// 110 000 in 2025: 42 500 x 15 % + 67 500 x 25 % = 6 375 + 16 875 = 23 250.
// 200 000: 6 375 + 157 500 x 25 % = 45 750; with option 1 the dividends are
// 75 % of what is left: (200 000 - 45 750) x 0.75 = 115 687.50. In 2021:
// 38 120 x 15 % + 71 880 x 26.5 % = 5 718 + 19 048.20 = 24 766.20. Above
// 10 M€ of turnover: 25 % of the whole, 27 500. Otherwise the dividends are
// the distributable profit whole (75 % of the result), whatever the target's
// own tax: that tax goes up to the group, which pays the only one.
TEST(TakeoverHoldingIntegration, TheTargetsOwnTaxKeepsTheReducedBracket) {
  struct Cas {
    int annee;
    float resultat, ca;
    int option;
    double impot, dividendes;
  };
  const Cas cas[] = {
      {2025, 110000, 1200000, 0, 23250, 82500},
      {2025, 200000, 1200000, 0, 45750, 150000},
      {2025, 200000, 1200000, 1, 45750, 115687.50},
      {2021, 110000, 1200000, 0, 24766.20, 82500},
      {2025, 110000, 12000000, 0, 27500, 82500},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.annee) + " " + std::to_string(c.resultat));
    RSimRepr e = EtudeHolding1(7, 0, 0);
    e.FixeNombre<float>(r::ResultatExercice, c.resultat);
    e.FixeNombre<float>(r::BeneficeDistribuable, 0.75f * c.resultat);
    e.FixeNombre<float>(r::ChiffreAffaires, c.ca);
    std::vector<RLigneRentabiliteHolding> l;
    CalculeTableRentabiliteHolding(e, c.option, false, c.annee, 14, l);
    EXPECT_NEAR(l[0].Q, c.impot, 0.01);
    EXPECT_NEAR(l[0].D, c.dividendes, 0.01);
  }
}

// The share of costs on the target's dividends within the group. A company
// that joined the group within the year pays its dividends under the common
// 5 %; later dividends between integrated companies were neutralised, until
// the years opened from 1 January 2016 charge 1 % on them. The dividends of
// 2025 are the distributable 150 000, of which 7 500 the first year, then
// 1 500; nothing for a year opened in 2015.
TEST(TakeoverHoldingIntegration, TheShareOfCostsOnTheGroupsDividendsFollowsTheYear) {
  struct Cas {
    int debut;   // the work year, year 1 of the table
    int ligne;   // 0: year 1
    double taux;
  };
  const Cas cas[] = {
      {2025, 0, 0.05}, {2025, 1, 0.01}, {2025, 6, 0.01},
      {2014, 0, 0.05}, {2014, 1, 0},    {2015, 1, 0.01},
  };
  const RSimRepr e = EtudeHolding1(7, 0, 0);
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.debut) + " row " + std::to_string(c.ligne));
    std::vector<RLigneRentabiliteHolding> l;
    CalculeTableRentabiliteHolding(e, 0, false, c.debut, 14, l);
    const RLigneRentabiliteHolding& a = l[static_cast<size_t>(c.ligne)];
    if (c.debut == 2025) {
      EXPECT_NEAR(a.D, 150000, 0.01);
    }
    EXPECT_NEAR(a.F, c.taux * a.D, 0.01);
    EXPECT_NEAR(a.X, a.R - a.I + a.F, 0.01);
  }
  std::vector<RLigneRentabiliteHolding> l;
  CalculeTableRentabiliteHolding(e, 0, false, 2025, 14, l);
  EXPECT_NEAR(l[0].F, 7500, 0.01);
  EXPECT_NEAR(l[1].F, 1500, 0.01);
}

// The sample's holding: a target earning 110 000 and distributing 80 000,
// the holding's 200 000 at 4 % over 7 yearly instalments of 33 321.92. The
// profit is taxed once, in the group: 110 000 - 8 000 of interest + 5 % of
// 80 000 = 106 000, taxed 6 375 + 25 % x 63 500 = 22 250. The holding gets
// the 80 000 and the target's own 23 250 of tax, and pays the group's:
// 80 000 + 23 250 - 22 250 - 33 321.92 = 47 678.08 the first year. With
// no growth every later year pays 1 % on the dividends, 800: a base of
// 102 800 - the year's interest. Seven years: 332 860, 23,84 % a year on
// the 200 000 brought the first.
TEST(TakeoverHoldingIntegration, TheTargetsProfitIsTaxedOnceInTheGroup) {
  RSimRepr e = EtudeHolding1(7, 0, 0);
  e.FixeNombre<float>(r::MontantEmprunt(kEmpruntSeniorH1), 200000);
  e.FixeNombre<float>(r::ResultatExercice, 110000);
  e.FixeNombre<float>(r::BeneficeDistribuable, 80000);
  e.FixeNombre<float>(r::FondsPropresH1, 200000);
  std::vector<RLigneRentabiliteHolding> l;
  ASSERT_EQ(CalculeTableRentabiliteHolding(e, 0, false, 2025, 14, l), 7);
  EXPECT_NEAR(l[0].Q, 23250, 0.01);
  EXPECT_NEAR(l[0].D, 80000, 0.01);
  EXPECT_NEAR(l[0].X, 106000, 0.01);
  EXPECT_NEAR(l[0].T, 22250, 0.01);
  EXPECT_NEAR(l[0].E, 47678.08, 0.01);
  EXPECT_NEAR(l[0].Y, 23.84, 0.005);
  EXPECT_NEAR(l[1].X, 110000 - l[1].I + 800, 0.01);
  EXPECT_NEAR(l[6].C, 332860, 1);
}

TEST(TakeoverHoldingIntegration, ANegativeGroupResultPaysNoTax) {
  RSimRepr e = EtudeHolding1(7, 0, 0);
  e.FixeNombre<float>(r::ResultatExercice, 0);
  std::vector<RLigneRentabiliteHolding> l;
  CalculeTableRentabiliteHolding(e, 0, false, 2025, 14, l);
  EXPECT_EQ(l[0].D, 0);
  EXPECT_LT(l[0].X, 0);
  EXPECT_EQ(l[0].T, 0);
  EXPECT_NEAR(l[0].E, -l[0].I - l[0].K, 0.01);
}

TEST(TakeoverHoldingSubsidiary, RowsRunWithTheLoanAtMostFifteen) {
  for (const auto& [echeances, lignes] : {std::pair{7, 7}, std::pair{25, 15}}) {
    RSimRepr e = EtudeVide();
    e.FixeNombre<float>(r::MontantEmprunt(kEmpruntH2), 300000);
    e.FixeNombre<float>(r::TauxEmprunt(kEmpruntH2), 3);
    e.FixeNombre<int16_t>(r::Echeances(kEmpruntH2), static_cast<int16_t>(echeances));
    e.FixeNombre<float>(r::BeneficeDistribuable, 100000);
    std::vector<RLigneTresorerieHolding> l;
    EXPECT_EQ(CalculeTableTresorerieHolding(e, 2025, kDerniereLigneHolding, l), lignes) << echeances;
    // A target value of 0: the whole distributable profit reaches the
    // holding, less the target's tax on it, 6 375 + 25 % x 57 500 = 20 750.
    EXPECT_DOUBLE_EQ(l[0].Dd, 79250);
    EXPECT_NEAR(l[0].Tr, 79250 - l[0].A, 0.01);
    EXPECT_NEAR(l[0].X, 3962.5 - l[0].I, 0.01);
  }
}

// A sole proprietorship whose year entries carry the years given.
RSimReprEI EtudeEI(int annees, int annee0, float chiffreAffaires, int16_t adhesion) {
  namespace x = sim_repr_ei;
  RSimReprEI e;
  e.FixeTexte(18, 9, "010000051");
  e.FixeNombre<int16_t>(x::AdhesionCGA, adhesion);
  e.FixeNombre<float>(x::TauxMarginal, 0.3f);
  for (int i = 0; i < annees; ++i) {
    e.FixeTexte(x::Annee(i), 4, std::to_string(annee0 + i));
    e.FixeNombre<float>(x::ChiffreAffaires(i), chiffreAffaires);
  }
  return e;
}

MoteursResultatsEI MoteursSansCharges() {
  MoteursResultatsEI m;
  m.ChargesSociales = [](RChargesSociales& c) {
    c.TotalCotisations.Set(0);
    return 0.0;
  };
  return m;
}

TEST(TakeoverSoleProprietorship, SurchargeOutsideAnApprovedCentreByYear) {
  struct Cas {
    const char* date;
    int16_t adhesion;
    float imposable;
  };
  const Cas cas[] = {{"20190101", 1, 100000}, {"20250101", 1, 80000}, {"20190101", 2, 80000}};
  for (const Cas& c : cas) {
    DateSimulation = c.date;
    const ResultatsRepriseEI res = CalculeResultatsRepriseEI(
        EtudeEI(1, std::stoi(std::string(c.date, 4)), 80000, c.adhesion), MoteursSansCharges());
    ASSERT_EQ(res.Annees.size(), 1u);
    EXPECT_FLOAT_EQ(res.Annees[0].Resultat, 80000) << c.date;
    EXPECT_FLOAT_EQ(res.Annees[0].ResultatImposable, c.imposable) << c.date;
    EXPECT_FLOAT_EQ(res.Annees[0].ImpotRevenu, 0.3f * c.imposable) << c.date;
  }
  ReinitialiseDateSimulation();
}

TEST(TakeoverSoleProprietorship, EveryYearEntryThatCarriesAYearEachWithItsOwnYear) {
  DateSimulation = "20250101";
  std::vector<int> annees;
  MoteursResultatsEI m = MoteursSansCharges();
  m.ChargesSociales = [&annees](RChargesSociales& c) {
    annees.push_back(c.Annee.Get());
    return 0.0;
  };
  const ResultatsRepriseEI res = CalculeResultatsRepriseEI(EtudeEI(10, 2025, 50000, 2), m);
  EXPECT_EQ(res.Annees.size(), 10u);
  ASSERT_EQ(res.Cotisations.size(), 10u);
  EXPECT_EQ(res.Cotisations[9].Annee.Get(), 2034);
  // The first call prepares the first year's base; then one a year.
  ASSERT_EQ(annees.size(), 11u);
  EXPECT_EQ(annees[0], 2025);
  EXPECT_EQ(annees[10], 2034);
  EXPECT_EQ(NombreAnneesRepriseEI(EtudeEI(0, 2025, 0, 2)), 0);
  EXPECT_EQ(NombreAnneesRepriseEI(EtudeEI(41, 2025, 0, 2)), 41);
  ReinitialiseDateSimulation();
}

}  // namespace
}  // namespace velmora::testing
