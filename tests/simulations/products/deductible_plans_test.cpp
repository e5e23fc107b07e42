#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/revenus.h"
#include "foundation/database/print_rows.h"
#include "simulations/products/deductible_plan_computation.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/madelin_computation.h"
#include "simulations/products/perp_computation.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// A household taxed at a flat rate on what its taxable income exceeds a
// threshold: stored income 50 000, a projected year's return 40 000 and the
// annuity rows the dossier holds less 10 %. Records the years asked and the
// origins of the annuity rows at each return.
class ImpotPlanFictif : public ImpotFoyer {
 public:
  double revenu = 50000;
  double seuil = 0;
  float taux = 0.3f;
  bool echoue = false;
  std::vector<std::string> appels;
  std::vector<std::string> origines;
  std::vector<std::string> anneesDeduction;  // the campaign each deduction is taxed on

  ResultatImpotFoyer Resultat(double rev) const {
    if (echoue) return {};
    ResultatImpotFoyer r;
    r.calcule = true;
    r.revenuImposable = rev;
    r.impotNet = taux * std::max(0.0, rev - seuil);
    r.tauxMarginal = taux;
    return r;
  }
  ResultatImpotFoyer CalculeDeclaration(const std::string& code,
                                        const std::string& annee) override {
    appels.push_back("declaration|" + annee);
    double rentes = 0;
    HLitRecherche("REVENUS", "CODCLEF", code + "40007");
    while (!HEnDehors() && TexteItemHF("REVENUS", 2) == "40007") {
      const int origine = ItemInt16("REVENUS", 22);
      if (origine != 75) {
        origines.push_back(annee + "|" + std::to_string(origine));
        rentes += ReelItemHF("REVENUS", items::revenus::Montant);
      }
      HLitSuivant("REVENUS", "CODCLEF");
    }
    return Resultat(40000 + 0.9 * rentes);
  }
  ResultatImpotFoyer ImpotApresDeduction(const std::string&, const std::string& annee,
                                         double deduction) override {
    anneesDeduction.push_back(annee);
    return Resultat(revenu - deduction);
  }
  ResultatImpotFoyer ImpotSurRevenu(const std::string&, const std::string&,
                                    double revenuImposable) override {
    return Resultat(revenuImposable);
  }
  bool EnregistreTauxMarginal(const std::string&, const std::string& annee) override {
    appels.push_back("enregistre|" + annee);
    return true;
  }
};

double CoefPlan5(int, int, int, int, int, int) { return 0.05; }

// 1 000 a year growing 2 %, 5 % fee on the first and 3 % on the others, a
// gross 3 % yield, 2 % inflation, an annuity without reversion on the 0 %
// rate revalued 2 %.
PlanDeductible PlanDeductibleEssai() {
  PlanDeductible p;
  p.versement = 1000;
  p.tauxFrais = 0.03f;
  p.tauxFraisPremier = 0.05f;
  p.tauxIndexation = 0.02f;
  p.tauxRendement = 0.03f;
  p.tauxInflation = 0.02f;
  p.tauxRevalorisation = 0.02f;
  p.exoneration = "O";
  p.codeReversion = 1;
  p.codeTauxTechnique = 1;
  return p;
}

ContexteProduit ContextePlanEssai(int age, int ageRetraite, bool couple = false) {
  ContexteProduit c = testing::ContexteEpargne(age, couple);
  c.personne.ageRetraite = ageRetraite;
  c.personne.dateNaissance = std::to_string(2025 - age) + "0615";
  return c;
}

class DeductiblePlansTest : public ProduitsTest {
 protected:
  ImpotPlanFictif impot;
};

TEST_F(DeductiblePlansTest, RowsRunFromTodayToRetirementThenTo90And91) {
  struct Cas {
    const RegimePlanDeductible* regime;
    int age, retraite;
    size_t epargne, rentes, reinvestissement, renteReinvestie;
  };
  for (const Cas& c :
       {Cas{&kRegimePERP, 60, 62, 2, 29, 31, 30}, Cas{&kRegimeMadelin, 40, 65, 25, 26, 51, 27},
        Cas{&kRegimePERP, 61, 89, 28, 2, 30, 3}, Cas{&kRegimePERP, 61, 90, 29, 2, 31, 2}}) {
    PlanDeductible p = PlanDeductibleEssai();
    const ContexteProduit ctx = ContextePlanEssai(c.age, c.retraite);
    const EpargnePlan e = CalculeEpargnePlan(*c.regime, p, ctx, impot);
    const RentesPlan r = CalculeRentesPlan(*c.regime, p, ctx, CoefPlan5, impot);
    const ReinvestissementPlan i = CalculeReinvestissementPlan(*c.regime, p, e, r, ctx);
    const RenteReinvestie v =
        CalculeRenteReinvestie(*c.regime, p, false, i.capitalRetraite, ctx, CoefPlan5, impot);
    EXPECT_EQ(e.lignes.size(), c.epargne) << c.age;
    EXPECT_EQ(r.lignes.size(), c.rentes) << c.age;
    EXPECT_EQ(i.lignes.size(), c.reinvestissement) << c.age;
    EXPECT_EQ(v.lignes.size(), c.renteReinvestie) << c.age;
    EXPECT_EQ(e.lignes.front().age, c.age);
    EXPECT_EQ(r.lignes.front().age, c.retraite);
    EXPECT_EQ(i.lignes.back().age, r.lignes.back().age);
  }
}

TEST_F(DeductiblePlansTest, TheContributionPhaseToTheCent) {
  // Year 1: 1 000 less the 5 % first fee; year 2: 1 020 less 3 %, 1 000 in
  // today's money. The flat 30 % gives 300 for a whole deduction, 240 for 80 %.
  struct Cas {
    double coefDeduction, economie;
  };
  for (const Cas& c : {Cas{1.0, 300}, Cas{0.8, 240}}) {
    PlanDeductible p = PlanDeductibleEssai();
    p.coefDeduction = c.coefDeduction;
    const EpargnePlan e = CalculeEpargnePlan(kRegimeMadelin, p, ContextePlanEssai(63, 65), impot);
    ASSERT_EQ(e.lignes.size(), 2u);
    const LigneEpargnePlan& a = e.lignes[0];
    const LigneEpargnePlan& b = e.lignes[1];
    EXPECT_NEAR(a.versementNet, 950, 1e-3);
    EXPECT_NEAR(a.valeur, 978.5, 1e-3);
    EXPECT_NEAR(b.versement, 1020, 1e-4);
    EXPECT_NEAR(b.versementNet, 989.4, 1e-4);
    EXPECT_NEAR(b.versementConstant, 1000, 1e-4);
    EXPECT_NEAR(b.versementNetConstant, 970, 1e-4);
    EXPECT_NEAR(b.valeur, 2026.937, 1e-3);
    EXPECT_NEAR(a.economie, c.economie, 1e-3);
    EXPECT_NEAR(b.economie, c.economie, 1e-3);
    EXPECT_NEAR(b.coutReel, 1000 - c.economie, 1e-3);
    EXPECT_FLOAT_EQ(b.tauxMarginalPourcent, 30);
    EXPECT_NEAR(e.totalVersementsConstants, 2000, 1e-3);
    EXPECT_NEAR(e.totalVersements, 2020, 1e-3);  // as paid
    EXPECT_NEAR(e.rendementPourcent, 3, 1e-5);
  }
  // The stored marginal rate is refreshed once, on the current year.
  EXPECT_EQ(impot.appels, (std::vector<std::string>{"enregistre|2025", "enregistre|2025"}));
}

TEST_F(DeductiblePlansTest, TwoContractsShareTheHouseholdsSavingByTheirContributions) {
  // Taxed above 45 000: 2 000 alone saves 600; with the partner's 6 000 the
  // household saves the whole 1 500 tax, a quarter of it the person's.
  impot.seuil = 45000;
  PlanDeductible p = PlanDeductibleEssai();
  p.versement = 2000;
  p.tauxIndexation = 0;
  p.tauxInflation = 0;
  const ContexteProduit ctx = ContextePlanEssai(63, 65, true);
  EXPECT_NEAR(CalculeEpargnePlan(kRegimeMadelin, p, ctx, impot).lignes[0].economie, 600, 1e-3);
  p.contratConjoint = true;
  p.cotisationConjoint = 6000;
  p.anneesConjoint = 1;
  const EpargnePlan e = CalculeEpargnePlan(kRegimeMadelin, p, ctx, impot);
  EXPECT_NEAR(e.lignes[0].economie, 375, 1e-3);
  // The partner retired after a year: the person's saving is whole again.
  EXPECT_NEAR(e.lignes[1].economie, 600, 1e-3);
}

TEST_F(DeductiblePlansTest, TheIncidenceTableStepsUpToTheCeiling) {
  struct Cas {
    const RegimePlanDeductible* regime;
    double plafond;
    bool dossierMenage;
    std::vector<double> cotisations;
  };
  for (const Cas& c : {Cas{&kRegimePERP, 4000, false, {0, 1500, 3000, 4000}},
                       Cas{&kRegimePERP, 0, false, {0}},
                       Cas{&kRegimePERP, 4000, true, {0, 3000, 4000}},
                       Cas{&kRegimeMadelin, 2500, false, {0, 1000, 2000, 2500}},
                       Cas{&kRegimeMadelin, 3000, false, {0, 1000, 2000, 3000}}}) {
    PlanDeductible p = PlanDeductibleEssai();
    p.plafondIncidence = c.plafond;
    ContexteProduit ctx = ContextePlanEssai(50, 62);
    ctx.dossierMenage = c.dossierMenage;
    const IncidencePlan t = CalculeIncidencePlan(*c.regime, p, ctx, impot);
    std::vector<double> cotisations;
    for (const LigneIncidencePlan& l : t.lignes) {
      cotisations.push_back(l.cotisation);
      EXPECT_NEAR(l.impotSans - l.impotAvec, 0.3 * l.cotisation, 1e-3);
    }
    EXPECT_EQ(cotisations, c.cotisations) << c.regime->nom << c.plafond;
  }
}

// A contribution paid in 2025 comes off the incomes of 2025, which the
// campaign of 2026 taxes: the incidence table is worked on that scale, and
// says on what (the stored taxable income, the incomes' year); each year of
// the account's table likewise on the campaign after it.
TEST_F(DeductiblePlansTest, AContributionIsTaxedOnTheScaleOfTheIncomesItComesOff) {
  PlanDeductible p = PlanDeductibleEssai();
  p.plafondIncidence = 3000;
  const ContexteProduit ctx = ContextePlanEssai(60, 62);
  const IncidencePlan t = CalculeIncidencePlan(kRegimePERP, p, ctx, impot);
  ASSERT_FALSE(impot.anneesDeduction.empty());
  for (const std::string& a : impot.anneesDeduction) EXPECT_EQ(a, "2026");
  EXPECT_EQ(t.anneeRevenus, 2025);
  EXPECT_NEAR(t.revenuImposable, 50000, 1e-6);
  impot.anneesDeduction.clear();
  CalculeEpargnePlan(kRegimePERP, p, ctx, impot);
  EXPECT_EQ(impot.anneesDeduction,
            (std::vector<std::string>{"2026", "2026", "2027", "2027"}));
}

TEST_F(DeductiblePlansTest, TheRevaluationAndTheTechnicalRateMakeTheAnnuityGrow) {
  struct Cas {
    const RegimePlanDeductible* regime;
    int code;
    float revalorisation;
    double rapport;     // second annuity over the first
    float gardee;       // the plan's revaluation afterwards
    double reinvestie;  // the same ratio for the reinvested annuity
  };
  for (const Cas& c :
       {Cas{&kRegimePERP, 1, 0.02f, 1.02, 0.02f, 1.02},
        Cas{&kRegimePERP, 5, 0.02f, 1.0, 0.02f, 1.0}, Cas{&kRegimePERP, 1, 0, 1.05, 0.05f, 1.05},
        Cas{&kRegimeMadelin, 1, 0, 1.05, 0, 1.0}, Cas{&kRegimePERP, 9, 0.02f, 0, 0.02f, 0}}) {
    PlanDeductible p = PlanDeductibleEssai();
    p.codeTauxTechnique = c.code;
    p.tauxRevalorisation = c.revalorisation;
    const ContexteProduit ctx = ContextePlanEssai(60, 62);
    const RentesPlan r = CalculeRentesPlan(*c.regime, p, ctx, CoefPlan5, impot);
    ASSERT_GT(r.lignes[0].brute, 0);
    EXPECT_NEAR(r.lignes[1].brute / r.lignes[0].brute, c.rapport, 1e-3) << c.code;
    EXPECT_FLOAT_EQ(p.tauxRevalorisation, c.gardee);
    const RenteReinvestie v =
        CalculeRenteReinvestie(*c.regime, p, true, 1000, ctx, CoefPlan5, impot);
    EXPECT_NEAR(v.lignes[1].brute / v.lignes[0].brute, c.reinvestie, 1e-3) << c.code;
  }
}

TEST_F(DeductiblePlansTest, TheMarginalMethodTaxesTheAnnuityAsAPensionAtTheEnteredRate) {
  // 200 000 in one year without fees or yield, converted at 5 %: 10 000 in
  // 2027, taxed as a pension: 30 % of 90 % (the 10 % allowance) = 2 700,
  // and the levies on pensions, 8.3 % + 0.5 % + 0.3 % = 9.1 %: 910.
  PlanDeductible p;
  p.versement = 200000;
  p.exoneration = "O";
  p.codeReversion = 1;
  p.codeTauxTechnique = 1;
  p.modeMarginal = true;
  p.tauxMarginalSaisi = 30;
  const RentesPlan r =
      CalculeRentesPlan(kRegimePERP, p, ContextePlanEssai(61, 62), CoefPlan5, impot);
  EXPECT_NEAR(r.lignes[0].constante, 10000, 1e-3);
  EXPECT_NEAR(r.lignes[0].impot, 3610, 1e-3);
  EXPECT_NEAR(r.lignes[0].nette, 6390, 1e-3);
  EXPECT_TRUE(impot.appels.empty());
}

TEST_F(DeductiblePlansTest, TheFullMethodTaxesTheAnnuityOnTheProjectedReturn) {
  // Both annuities are pensions: put among the holder's pensions of the
  // year's return (which takes 10 % off them), taxed at its 30 %, and 9.1 %
  // of levies on pensions.
  for (const RegimePlanDeductible* regime : {&kRegimePERP, &kRegimeMadelin}) {
    impot.appels.clear();
    impot.origines.clear();
    PlanDeductible p = PlanDeductibleEssai();
    const RentesPlan r = CalculeRentesPlan(*regime, p, ContextePlanEssai(60, 62), CoefPlan5, impot);
    for (const LigneRentePlan& l : r.lignes)
      EXPECT_NEAR(l.impot, (0.3 * 0.9 + 0.091) * l.constante, 1e-2) << regime->nom << l.age;
    // A single person: the return without the annuity once, then one with
    // it for each year from 2027 (age 62 to 90).
    ASSERT_EQ(impot.appels.size(), 1 + r.lignes.size());
    EXPECT_EQ(impot.appels[0], "declaration|2027");
    EXPECT_EQ(impot.appels[1], "declaration|2027");
    EXPECT_EQ(impot.appels.back(), "declaration|2055");
    EXPECT_EQ(impot.origines.front(), "2027|" + std::to_string(regime->origineRente));
  }
}

TEST_F(DeductiblePlansTest, TheSavingIsDepositedTheSameYearOrTheNextOne) {
  // Savings of 300 (Madelin, the next year) or 240 (PERP, 80 %, the same
  // year), less 3 % fees, yielding 3 %; a year without deposit compounds the
  // exact balance (491,5572 x 1,03), not its whole euros.
  // The second year's saving is 300 (240) in today's money: 306 (244.80) is
  // what is paid in at 2 % of inflation, in the money of the account.
  struct Cas {
    const RegimePlanDeductible* regime;
    double coef;
    std::vector<double> versements, valeurs;
  };
  for (const Cas& c : {Cas{&kRegimePERP, 0.8, {240, 244.8, 0}, {239.784, 491.5572, 491.5572 * 1.03}},
                       Cas{&kRegimeMadelin, 1.0, {0, 300, 306}, {0, 299.73, 614.4465}}}) {
    PlanDeductible p = PlanDeductibleEssai();
    p.coefDeduction = c.coef;
    const ContexteProduit ctx = ContextePlanEssai(63, 65);
    const EpargnePlan e = CalculeEpargnePlan(*c.regime, p, ctx, impot);
    const RentesPlan r = CalculeRentesPlan(*c.regime, p, ctx, CoefPlan5, impot);
    const ReinvestissementPlan i = CalculeReinvestissementPlan(*c.regime, p, e, r, ctx);
    for (size_t y = 0; y < 3; ++y) {
      EXPECT_NEAR(i.lignes[y].versement, c.versements[y], 1e-3) << c.regime->nom << y;
      EXPECT_NEAR(i.lignes[y].valeur, c.valeurs[y], 1e-3) << c.regime->nom << y;
    }
    EXPECT_NEAR(i.capitalRetraite, c.valeurs[2], 1e-3);
    // The first annuity, in the money of its year (two years on at 2 %).
    EXPECT_NEAR(i.lignes[2].cumulRente, r.lignes[0].cumulNet * 1.02 * 1.02, 1e-3);
    EXPECT_NEAR(i.lignes[2].total, i.lignes[2].valeur + i.lignes[2].cumulRente, 1e-3);
    EXPECT_NEAR(i.lignes[1].cotisation, 1020, 1e-3);
  }
}

TEST_F(DeductiblePlansTest, TheReinvestedAccountAndTheAnnuitiesAddUpInTheMoneyOfEachYear) {
  // Retired at 62 from 60: the account earns its 3 % every year to the last
  // row (90), and the net annuities beside it are those of their year: the
  // constant ones grown by 2 % of inflation a year since today.
  for (const RegimePlanDeductible* regime : {&kRegimePERP, &kRegimeMadelin}) {
    PlanDeductible p = PlanDeductibleEssai();
    const ContexteProduit ctx = ContextePlanEssai(60, 62);
    const EpargnePlan e = CalculeEpargnePlan(*regime, p, ctx, impot);
    const RentesPlan r = CalculeRentesPlan(*regime, p, ctx, CoefPlan5, impot);
    const ReinvestissementPlan i = CalculeReinvestissementPlan(*regime, p, e, r, ctx);
    const size_t n = i.lignes.size();
    ASSERT_EQ(n, e.lignes.size() + r.lignes.size()) << regime->nom;
    for (size_t y = e.lignes.size() + 1; y < n; ++y)
      EXPECT_NEAR(i.lignes[y].valeur, std::nearbyint(i.lignes[y - 1].valeur * 1.03), 0.5)
          << regime->nom << " " << i.lignes[y].age;
    double cumul = 0;
    for (size_t k = 0; k < r.lignes.size(); ++k) {
      // Inflation is a single: 1e-5 of relative room.
      EXPECT_NEAR(r.lignes[k].netteCourante, r.lignes[k].nette * std::pow(1.02, 2 + k),
                  1e-5 * r.lignes[k].netteCourante);
      cumul += r.lignes[k].netteCourante;
      const LigneReinvestissementPlan& l = i.lignes[e.lignes.size() + k];
      EXPECT_NEAR(l.cumulRente, cumul, 1e-9 * cumul) << regime->nom << " " << l.age;
      EXPECT_NEAR(l.total, l.valeur + l.cumulRente, 1e-6) << regime->nom << " " << l.age;
    }
  }
}

TEST_F(DeductiblePlansTest, AReinvestmentOverFiftyYearsKeepsGrowing) {
  PlanDeductible p = PlanDeductibleEssai();
  const ContexteProduit ctx = ContextePlanEssai(25, 65);
  const EpargnePlan e = CalculeEpargnePlan(kRegimeMadelin, p, ctx, impot);
  const RentesPlan r = CalculeRentesPlan(kRegimeMadelin, p, ctx, CoefPlan5, impot);
  const ReinvestissementPlan i = CalculeReinvestissementPlan(kRegimeMadelin, p, e, r, ctx);
  ASSERT_EQ(i.lignes.size(), 66u);
  for (size_t y = 50; y < 66; ++y)
    EXPECT_NEAR(i.lignes[y].valeur, std::nearbyint(i.lignes[y - 1].valeur * 1.03), 0.5) << y;
  EXPECT_GT(i.lignes[65].valeur, i.lignes[49].valeur);
}

TEST_F(DeductiblePlansTest, TheReinvestedAnnuityBearsTheLeviesAndOutsideAPepTheMarginalRate) {
  // 100 000 at 5 %: 5 000, 40 % taxable at 62, paid from 2027; rate 30 %.
  // Levies of that year: a PEP's 17.2 %, a life annuity for consideration's
  // 18.6 % (CSG 10.6 % on incomes of assets from 2025).
  struct Cas {
    const RegimePlanDeductible* regime;
    bool pep;
    double impot;
    std::vector<std::string> origines;
  };
  for (const Cas& c :
       {Cas{&kRegimePERP, true, 344, {}}, Cas{&kRegimePERP, false, 972, {"2027|54", "2030|55"}},
        Cas{&kRegimeMadelin, false, 972, {"2027|76", "2030|77"}}}) {
    impot.origines.clear();
    PlanDeductible p = PlanDeductibleEssai();
    const RenteReinvestie v = CalculeRenteReinvestie(
        *c.regime, p, c.pep, 100000, ContextePlanEssai(60, 62, true), CoefPlan5, impot);
    EXPECT_NEAR(v.lignes[0].brute, 5000, 1e-3);
    EXPECT_NEAR(v.lignes[0].imposable, 2000, 1e-3);
    EXPECT_NEAR(v.lignes[0].impot, c.impot, 1e-3) << c.pep;
    EXPECT_NEAR(v.lignes[0].nette, 5000 - c.impot, 1e-3);
    EXPECT_EQ(impot.origines, c.origines);
    EXPECT_EQ(v.lignes.back().age, 91);
  }
}

TEST_F(DeductiblePlansTest, AFailedTaxGivesNoSavingAndNoTaxRatherThanLeviesAlone) {
  impot.echoue = true;
  PlanDeductible p = PlanDeductibleEssai();
  const ContexteProduit ctx = ContextePlanEssai(60, 62);
  const EpargnePlan e = CalculeEpargnePlan(kRegimePERP, p, ctx, impot);
  EXPECT_TRUE(e.echecImpot);
  for (const LigneEpargnePlan& l : e.lignes) EXPECT_EQ(l.economie, 0);
  const RentesPlan r = CalculeRentesPlan(kRegimePERP, p, ctx, CoefPlan5, impot);
  EXPECT_TRUE(r.echecImpot);
  for (const LigneRentePlan& l : r.lignes) EXPECT_EQ(l.impot, 0);
  const RenteReinvestie v =
      CalculeRenteReinvestie(kRegimePERP, p, false, 1000, ctx, CoefPlan5, impot);
  EXPECT_TRUE(v.echecImpot);
  EXPECT_EQ(v.lignes[0].impot, 0);
  const IncidencePlan t = CalculeIncidencePlan(kRegimePERP, p, ctx, impot);
  EXPECT_TRUE(t.echecImpot);
  EXPECT_EQ(t.lignes[0].tauxMarginal, 0);
}

// ---- The PERP producer ------------------------------------------------------

// The holder is 60 and retires at 62; the household's saving rate is 50 %.
class PERPRowsTest : public DeductiblePlansTest {
 protected:
  void SetUp() override {
    DeductiblePlansTest::SetUp();
    for (const char* code : {"010000011", "010000012"}) {
      HLitRecherche("CLIENT", "CODCLI", code);
      EcritTexteItemHF("CLIENT", 15, code[8] == '1' ? "19640615" : "19660310");
      SetItemInt16("CLIENT", 20, 62);
      HModifie("CLIENT");
    }
    testing::AjouteRevenu("010000011", "40001", "001", 45000);
    impot.taux = 0.5f;
    InstalleImpotFoyer(&impot);
  }
  void TearDown() override {
    InstalleImpotFoyer(nullptr);
    DeductiblePlansTest::TearDown();
  }
  std::string Etude(const std::string& holder, const std::string& personne, float versement) {
    Charge("PRODUITS", "record\n  1 = PERP\n  3 = " + holder +
                           "\n  4 = 001\n  @114 = text(1): " + personne +
                           "\n  @184 = single: 0.03\n  @192 = single: 0.03\n"
                           "  @208 = single: 1\n  @212 = text(1): O\n  @214 = single: 1\n"
                           "  @218 = single: " +
                           std::to_string(versement) +
                           "\n  @232 = text(1): N\n  @250 = single: 4000\n"
                           "  @262 = single: 0.5\n  @286 = single: 800\n  @298 = byte: 1\n");
    std::string cle = "PERP";
    cle.resize(16, ' ');
    return cle + holder + "001";
  }
  void Imprime(const std::string& simulation, const std::string& pep = "N") {
    ChargeSimulationPERP(simulation);
    EcritEntetePERP(simulation, cle, "OOOOOOOON");
    EcritMargesPERP(simulation, cle);
    EcritIncidenceFiscalePERP(simulation, cle);
    EcritEvolutionComptePERP(simulation, cle);
    EcritEvolutionRentesPERP(simulation, cle);
    EcritReinvestissementCapitalPERP(simulation, cle);
    EcritReinvestissementRentePERP(simulation, cle, pep);
  }
  static std::vector<int> Numeros(const std::vector<std::string>& lignes) {
    std::vector<int> n;
    for (const std::string& l : lignes) n.push_back(std::stoi(l.substr(l.find('|') + 1, 5)));
    return n;
  }
  const std::string cle = "20250101100000";
};

TEST_F(PERPRowsTest, TheWholeStudyAndTheIncomesAsBefore) {
  const std::string simulation = Etude("010000011", "1", 1000);
  const auto avant = testing::LignesStockees("REVENUS", "CODCLEF");
  testing::ScriptedHostForTest hote("");
  Imprime(simulation);
  EXPECT_EQ(testing::LignesStockees("REVENUS", "CODCLEF"), avant);
  const std::vector<std::string> type = Lignes(cle, "IWTYPIMP");
  ASSERT_EQ(type.size(), 1u);
  EXPECT_EQ(type[0], "IWTYPIMP|||IMPPERP,010000011,O,O,O,O,O,O,O,O,N");
  EXPECT_EQ(type[0].size() - std::string("IWTYPIMP|||").size(), 35u);
  EXPECT_EQ(Lignes(cle, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||010000011,20250101,001"});
  // The salaried excess of 0.5 is left out, the other one of 800 printed.
  EXPECT_EQ(Numeros(Lignes(cle, "IWRESPERP1")), (std::vector<int>{1, 2, 4, 5, 6}));
  EXPECT_EQ(Numeros(Lignes(cle, "IWBBBPERP1")), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Lignes(cle, "IWBBBPERP1")[2], "IWBBBPERP1|00003||D\xE9passement,800");
  const std::vector<std::string> incidence = Lignes(cle, "IWTABPERP1");
  ASSERT_EQ(incidence.size(), 4u);
  // Each row ends with what the tax without a contribution is worked on: the
  // stored taxable income and the year of the incomes the contribution comes
  // off.
  EXPECT_EQ(incidence[1], "IWTABPERP1|00002||1500,50.0,25000,24250,750,750,50000,2025");
  EXPECT_EQ(incidence[3].substr(0, 24), "IWTABPERP1|00004||4000,5");
  const std::vector<std::string> compte = Lignes(cle, "IWEVOLCPTPE1");
  ASSERT_EQ(compte.size(), 2u);
  EXPECT_EQ(compte[0], "IWEVOLCPTPE1|00001||60,1000,970,1000,970,50.00,500,500,999");
  ASSERT_EQ(Lignes(cle, "IWPARAMPERP1").size(), 1u);
  EXPECT_EQ(Lignes(cle, "IWPARAMPERP1")[0].substr(0, 51),
            "IWPARAMPERP1|00001||1000,0.03000,0.00000,0.03000,2,");
  const std::vector<std::string> rentes = Lignes(cle, "IWEVOLRENPE1");
  ASSERT_EQ(rentes.size(), 29u);
  // The revaluation of 0 became 5 % for this section and the later ones.
  EXPECT_NE(rentes[0].find(",0.0500,1,1"), std::string::npos) << rentes[0];
  EXPECT_EQ(Lignes(cle, "IWREINVPERP1").size(), 31u);
  // The contributions the report adds up, to the cent.
  const std::string reinvesti = Lignes(cle, "IWREINVPERP1")[0];
  EXPECT_EQ(reinvesti.substr(reinvesti.size() - 16), ",1000.00,1000.00") << reinvesti;
  EXPECT_EQ(Lignes(cle, "IWREINPET1"),
            std::vector<std::string>{"IWREINPET1|00001||0.03000,0.03000,O,"});
  const std::vector<std::string> av = Lignes(cle, "IWREINPEAV1");
  ASSERT_EQ(av.size(), 31u);
  EXPECT_EQ(av[0].substr(0, 27), "IWREINPEAV1|00001||2025,60,");
  // The totals are numbered after the last yearly row.
  EXPECT_EQ(Lignes(cle, "IWREINPEAVR1"),
            std::vector<std::string>{"IWREINPEAVR1|00032||2000,3.00000,N"});
  EXPECT_EQ(Lignes(cle, "IWPERPTAUX1"), std::vector<std::string>{"IWPERPTAUX1|00001||0.03000,001"});
  const std::vector<std::string> commandes = hote.Commands();
  EXPECT_TRUE(std::none_of(commandes.begin(), commandes.end(),
                           [](const std::string& c) { return c.rfind("ERREUR", 0) == 0; }));
}

TEST_F(PERPRowsTest, APepTakesSavingsUpTo92000) {
  struct Cas {
    float versement;
    bool imprime;
  };
  impot.revenu = 1e6;
  for (const Cas& c : {Cas{92000, true}, Cas{92001, false}}) {
    SupprimeLignesInterfa(cle);
    const std::string simulation = Etude("010000011", "1", c.versement);
    testing::ScriptedHostForTest hote("");
    Imprime(simulation, "O");
    EXPECT_EQ(Lignes(cle, "IWREINPEPEP1").empty(), !c.imprime) << c.versement;
    const std::vector<std::string> commandes = hote.Commands();
    // The test host's transcript writes each carriage return as "\r".
    const bool refus =
        std::find(commandes.begin(), commandes.end(),
                  "info,Le r\xE9investissement de l'\xE9\x63onomie d'imp\xF4t d\xE9passe \\rle "
                  "plafond d'investissement du PEP. L'impression \\r de cette simulation ne peut "
                  "donc \xEAtre r\xE9\x61lis\xE9\x65 ") != commandes.end();
    EXPECT_EQ(refus, !c.imprime);
    HLitRecherche("PRODUITS", "CLEFPROD", simulation);
    HSupprime("PRODUITS");
  }
}

TEST_F(PERPRowsTest, TheSecondPersonsRowsEndIn2AndAnotherPersonsPrintNothing) {
  const std::string simulation = Etude("010000012", "2", 1000);
  testing::ScriptedHostForTest hote("");
  Imprime(simulation);
  EXPECT_EQ(Lignes(cle, "IWTABPERP2").size(), 4u);
  EXPECT_EQ(Lignes(cle, "IWEVOLRENPE2").size(), 29u);
  EXPECT_EQ(Lignes(cle, "IWREINPEAVR2").size(), 1u);
  for (const std::string& l : testing::LignesInterfa(cle)) {
    const std::string code = l.substr(0, l.find('|'));
    if (code != "IWTYPIMP" && code != "IWNUMCLI") {
      EXPECT_EQ(code.back(), '2') << l;
    }
  }
  SupprimeLignesInterfa(cle);
  const std::string autre = Etude("010000011", "2", 1000);
  Imprime(autre);
  std::vector<std::string> codes;
  for (const std::string& l : testing::LignesInterfa(cle))
    codes.push_back(l.substr(0, l.find('|')));
  EXPECT_EQ(codes, (std::vector<std::string>{"IWNUMCLI", "IWTYPIMP"}));
}

TEST_F(PERPRowsTest, AFailedTaxIsToldOnceAndTheIncomesStayAsTheyWere) {
  const std::string simulation = Etude("010000011", "1", 1000);
  impot.echoue = true;
  const auto avant = testing::LignesStockees("REVENUS", "CODCLEF");
  testing::ScriptedHostForTest hote("");
  Imprime(simulation);
  EXPECT_EQ(testing::LignesStockees("REVENUS", "CODCLEF"), avant);
  int erreurs = 0;
  for (const std::string& c : hote.Commands())
    if (c ==
        "ERREUR,Le calcul de l'imp\xF4t sur le revenu a \xE9\x63hou\xE9 : les \xE9\x63onomies "
        "d'imp\xF4t de l'\xE9tude sont nulles.")
      ++erreurs;
  EXPECT_EQ(erreurs, 1);
  for (const std::string& l : Lignes(cle, "IWEVOLRENPE1"))
    EXPECT_NE(l.find(",0.00,"), std::string::npos) << l;
}

// ---- The Madelin producer ---------------------------------------------------

// The client, 40, retires at 65 with a flagged self-employed period; a margin
// of 2 500 and a first contribution of 1 000 with a 5 % first fee.
class MadelinRowsTest : public PERPRowsTest {
 protected:
  void SetUp() override {
    PERPRowsTest::SetUp();
    impot.taux = 0.3f;
    HLitRecherche("CLIENT", "CODCLI", "010000011");
    EcritTexteItemHF("CLIENT", 15, "19840615");
    SetItemInt16("CLIENT", 20, 65);
    HModifie("CLIENT");
    Charge("PERIOCLI", "record\n  1 = 010000011\n  2 = 07001\n  5 = O\n");
    Charge("MADELIN",
           "record\n  1 = 010000011\n  2 = 100 200 0 400\n  3 = 10 20 30\n  5 = 1 2 3\n"
           "  6 = 4 5 6\n  7 = 2500 8 9\n  8 = 1000 500\n  9 = 0.03 0.02 0.03 0 0.05 0\n"
           "  11 = 0.02\n  12 = 1\n  14 = 1\n  16 = O\n  17 = O\n");
  }
  void Imprime(const std::string& code) {
    EcritEnteteMadelin(code, 1, cle, "OOOOOOOOOO");
    EcritMargesMadelin(code, cle);
    EcritIncidenceFiscaleMadelin(code, cle);
    EcritEvolutionCompteMadelin(code, cle);
    EcritEvolutionRentesMadelin(code, cle);
    EcritReinvestissementCapitalMadelin(code, cle);
    EcritReinvestissementRenteMadelin(code, cle, "N");
    EcritReinvestissementRenteMadelin(code, cle, "O");
  }
};

TEST_F(MadelinRowsTest, TheWholeStudyOfAPersonAged40) {
  const auto avant = testing::LignesStockees("REVENUS", "CODCLEF");
  testing::ScriptedHostForTest hote("");
  Imprime("010000011");
  EXPECT_EQ(testing::LignesStockees("REVENUS", "CODCLEF"), avant);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPMADEL,1,O,O,O,O,O,O,O,O,O,O"});
  // A zero margin prints as an empty cell.
  EXPECT_EQ(Lignes(cle, "IWRETMADELI1")[2], "IWRETMADELI1|00003||R\xE9gime suppl\xE9mentaire, ");
  // The current contributions (4), then the legal limit (1), as the reports
  // read the row.
  EXPECT_EQ(Lignes(cle, "IWTOTMADELI1")[0], "IWTOTMADELI1|00001||Retraite,4,1,2500");
  const std::vector<std::string> incidence = Lignes(cle, "IWTABMADELI1");
  ASSERT_EQ(incidence.size(), 4u);
  EXPECT_EQ(incidence[3], "IWTABMADELI1|00004||2500,0.3000,15000,14250,750,1750,50000,2025");
  const std::vector<std::string> compte = Lignes(cle, "IWEVOLCPTMA1");
  ASSERT_EQ(compte.size(), 25u);
  EXPECT_EQ(compte[0].substr(0, 56), "IWEVOLCPTMA1|00001||40,1000,950,1000,950,30.00,300,700,9");
  EXPECT_EQ(Lignes(cle, "IWPARAMMADE1")[0].substr(0, 54),
            "IWPARAMMADE1|00001||1000,0.03000,0.02000,0.03000,25,0.");
  const std::vector<std::string> rentes = Lignes(cle, "IWEVOLRENMA1");
  ASSERT_EQ(rentes.size(), 26u);
  EXPECT_NE(rentes[0].find(",0.0500,1,1"), std::string::npos) << rentes[0];
  EXPECT_EQ(Lignes(cle, "IWREINVMADE1").size(), 51u);
  EXPECT_EQ(Lignes(cle, "IWREINVMAD11"),
            std::vector<std::string>{"IWREINVMAD11|00001||0.03000,0.03000,O,"});
  EXPECT_EQ(Lignes(cle, "IWREINV_AV1").size(), 51u);
  const std::vector<std::string> totaux = Lignes(cle, "IWREINV_AVR1");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0].substr(0, 20), "IWREINV_AVR1|00052||");
  EXPECT_EQ(totaux[0].substr(totaux[0].size() - 4), ",3,N");
  EXPECT_EQ(Lignes(cle, "IWREINV_PEP1").size(), 51u);
  EXPECT_EQ(Lignes(cle, "IWREINV_AVP1").size(), 1u);
}

TEST_F(MadelinRowsTest, NoRecordNoFlaggedPeriodOrNoTaxPrintLess) {
  testing::ScriptedHostForTest hote("");
  Imprime("010000012");  // no MADELIN record for the partner
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  HLitRecherche("PERIOCLI", "CODCLISOCPER", "010000011");
  HSupprime("PERIOCLI");
  Imprime("010000011");
  std::vector<std::string> codes;
  for (const std::string& l : testing::LignesInterfa(cle))
    codes.push_back(l.substr(0, l.find('|')));
  EXPECT_EQ(codes, (std::vector<std::string>{"IWNUMCLI", "IWTYPIMP"}));
  SupprimeLignesInterfa(cle);
  Charge("PERIOCLI", "record\n  1 = 010000011\n  2 = 07001\n  5 = O\n");
  impot.taux = 0;
  Imprime("010000011");
  EXPECT_TRUE(Lignes(cle, "IWTABMADELI1").empty());
  EXPECT_EQ(Lignes(cle, "IWEVOLCPTMA1").size(), 25u);
}

TEST_F(MadelinRowsTest, BothPersonsContractsShareTheSavingAndAFailureIsToldOnce) {
  // Taxed above 48 000: the 1 000 and the partner's 3 000 save 600 together,
  // a quarter of it the person's; alone, 1 000 saves 300.
  impot.seuil = 48000;
  SituationCouple = 1;
  Charge("PERIOCLI", "record\n  1 = 010000012\n  2 = 09001\n  5 = O\n");
  Charge("MADELIN", "record\n  1 = 010000012\n  8 = 3000 0\n  17 = O\n");
  testing::ScriptedHostForTest hote("");
  EcritEvolutionCompteMadelin("010000011", cle);
  EXPECT_EQ(Lignes(cle, "IWEVOLCPTMA1")[0].substr(0, 55),
            "IWEVOLCPTMA1|00001||40,1000,950,1000,950,30.00,150,850,");
  EcritEvolutionCompteMadelin("010000012", cle);
  EXPECT_EQ(Lignes(cle, "IWEVOLCPTMA2").size(), 4u);  // the partner, 58, retires at 62
  SupprimeLignesInterfa(cle);
  HLitRecherche("PERIOCLI", "CODCLISOCPER", "010000012");
  HSupprime("PERIOCLI");
  EcritEvolutionCompteMadelin("010000011", cle);
  EXPECT_EQ(Lignes(cle, "IWEVOLCPTMA1")[0].substr(0, 55),
            "IWEVOLCPTMA1|00001||40,1000,950,1000,950,30.00,300,700,");
  EXPECT_TRUE(Lignes(cle, "IWEVOLCPTMA2").empty());
  impot.echoue = true;
  const auto avant = testing::LignesStockees("REVENUS", "CODCLEF");
  const std::string job = "20250101100001";
  EcritEvolutionCompteMadelin("010000011", job);
  EcritEvolutionRentesMadelin("010000011", job);
  EcritReinvestissementRenteMadelin("010000011", job, "N");
  EXPECT_EQ(testing::LignesStockees("REVENUS", "CODCLEF"), avant);
  int erreurs = 0;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR,Le calcul de l'imp\xF4t", 0) == 0) ++erreurs;
  EXPECT_EQ(erreurs, 1);
}

// Answers every projected year's return with a flat 30 % on what passes a
// 10 000 base (the annuity added to it), and records what it was asked.
class ImpotProjeteSansDossier : public ImpotFoyerAbsent {
 public:
  std::vector<std::string> appels;
  ResultatImpotFoyer CalculeDeclarationProjetee(const std::vector<std::string>& personnes,
                                                const std::string& code,
                                                const std::string& annee,
                                                const RenteProjetee* rente) override {
    std::string a = code + "|" + annee + "|";
    for (const std::string& p : personnes) a += p + ";";
    if (rente != nullptr)
      a += "|" + rente->codePersonne + "," + rente->rubrique + "," + rente->dateDebut + "," +
           std::to_string(rente->origine);
    appels.push_back(a);
    return Resultat(10000 + (rente != nullptr ? rente->montant : 0));
  }
  ResultatImpotFoyer ImpotSurRevenu(const std::string&, const std::string&,
                                    double revenu) override {
    return Resultat(revenu);
  }
  static ResultatImpotFoyer Resultat(double revenu) {
    ResultatImpotFoyer r;
    r.calcule = true;
    r.revenuImposable = revenu;
    r.impotNet = 0.3 * revenu;
    r.tauxMarginal = 0.3f;
    return r;
  }
};

// The annuity years' tax and the reinvested annuity's rate come from the
// projected returns the tax port is asked for, with no dossier open: the
// household's persons of the projected year, and the annuity in the
// holder's name from his retirement date.
TEST(DeductiblePlanSansDossier, ProjectedYearsAreAskedOfTheTaxPort) {
  HFerme("");
  ASSERT_FALSE(BaseHFOuverte());
  ImpotProjeteSansDossier impot;
  PlanDeductible p = PlanDeductibleEssai();
  const ContexteProduit ctx = ContextePlanEssai(60, 62, true);
  const RentesPlan r = CalculeRentesPlan(kRegimePERP, p, ctx, CoefPlan5, impot);
  // The partner retires three years later: the base is asked again; each
  // year's return is asked with the annuity among the holder's pensions.
  const std::string foyer = "|010000011;010000012;";
  const std::string annuite =
      "|010000011,40007,20270615," + std::to_string(kRegimePERP.origineRente);
  ASSERT_EQ(impot.appels.size(), 2 + r.lignes.size());
  EXPECT_EQ(impot.appels[0], "010000011|2027" + foyer);
  EXPECT_EQ(impot.appels[1], "010000011|2027" + foyer + annuite);
  EXPECT_EQ(impot.appels[4], "010000011|2030" + foyer);
  EXPECT_EQ(impot.appels[5], "010000011|2030" + foyer + annuite);
  EXPECT_EQ(impot.appels.back(), "010000011|2055" + foyer + annuite);
  EXPECT_FALSE(r.echecImpot);
  impot.appels.clear();
  const RenteReinvestie v =
      CalculeRenteReinvestie(kRegimePERP, p, false, 100000, ctx, CoefPlan5, impot);
  const std::string rente = "|010000011,40007,20270615,";
  EXPECT_EQ(impot.appels,
            (std::vector<std::string>{
                "010000011|2027|010000011;010000012;" + rente +
                    std::to_string(kRegimePERP.origineRente),
                "010000011|2030|010000011;010000012;" + rente +
                    std::to_string(kRegimePERP.origineRenteConjoint)}));
  EXPECT_FALSE(v.echecImpot);
  EXPECT_FALSE(BaseHFOuverte());
}

}  // namespace
}  // namespace velmora
