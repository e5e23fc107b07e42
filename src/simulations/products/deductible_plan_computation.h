// Retirement plans whose yearly contributions are deducted from the taxable
// income (PERP, Madelin): the tax incidence of growing contributions, the
// contribution phase with its tax saving, the life annuity to 90 with its
// tax, the reinvestment of each year's saving in a free-payments account and
// the life annuity that account buys. One algorithm; what separates the
// plans is the table RegimePlanDeductible.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulations/products/annuity_products_computation.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/product_context.h"

namespace velmora {

struct RegimePlanDeductible {
  const char* nom;
  double pasIncidence;           // contribution step of the incidence table
  double pasIncidenceMenage;     // the same for a household code (ninth character "3")
  double partImposableRente;     // share of the annuity taxed by the marginal method
  int16_t origineRente;          // REVENUS origin of the reinvested annuity
  int16_t origineRenteConjoint;  // the same in the partner's retirement year
  int decalageReinvestissement;  // years between a saving and its deposit
  bool revalorisationGardee;     // the 5 % default stays in the plan afterwards
};
extern const RegimePlanDeductible kRegimePERP;
extern const RegimePlanDeductible kRegimeMadelin;

inline constexpr float kRevalorisationParDefaut = 0.05f;
// Ceiling of the payments into a PEP.
inline constexpr double kPlafondPEP = 92000;

// The figures of one plan as its stored record gives them.
struct PlanDeductible {
  double versement = 0;  // first year's contribution
  float tauxFrais = 0;
  float tauxFraisPremier = 0;  // 0: the first contribution bears tauxFrais
  float tauxIndexation = 0;
  float tauxRendement = 0;  // gross yearly yield
  float tauxFraisGestion = 0;
  float tauxInflation = 0;
  float tauxRevalorisation = 0;
  std::string exoneration;    // "O": the yield is credited without levies
  int codeReversion = 0;      // 1 none, 2 60 %, 3 100 %
  int codeTauxTechnique = 0;  // 1 to 8: 0 % to 3.5 %
  double coefDeduction = 1;   // share of a contribution deducted
  // Marginal mode: tax figures from the entered rate (percent).
  bool modeMarginal = false;
  float tauxMarginalSaisi = 0;
  double plafondIncidence = 0;  // the largest contribution of the incidence table
  // The partner's own contract, sharing the household's saving.
  bool contratConjoint = false;
  double cotisationConjoint = 0;
  double coefDeductionConjoint = 1;
  int anneesConjoint = 0;  // the partner's years to retirement
};

// The yield net of the yearly levies (gross for an exempted plan).
double RendementNetPlan(const PlanDeductible& p);
// The technical rate of a code: 0 for 1, 0.005 per step up to 8.
double TauxTechniquePlan(int code);

struct LigneIncidencePlan {
  double cotisation = 0;
  float tauxMarginal = 0;  // fraction
  double impotSans = 0;
  double impotAvec = 0;
};
struct IncidencePlan {
  std::vector<LigneIncidencePlan> lignes;
  bool echecImpot = false;
  // What the tax without a contribution is worked on: the taxable income of
  // the household's stored return, on the scale of the year the
  // contribution is paid and deducted (the work year's incomes).
  double revenuImposable = 0;
  int anneeRevenus = 0;
};
// Rows for 0, step, 2 x step, ... and the ceiling, each contribution fully
// deducted; ends by storing the household's marginal rate of the real income
// (full mode).
IncidencePlan CalculeIncidencePlan(const RegimePlanDeductible& regime, const PlanDeductible& p,
                                   const ContexteProduit& contexte, ImpotFoyer& impot);

struct LigneEpargnePlan {
  int age = 0;
  double versement = 0;
  double versementNet = 0;       // after the fee
  double versementConstant = 0;  // in today's money
  double versementNetConstant = 0;
  float tauxMarginalPourcent = 0;
  double economie = 0;  // the person's share of the tax saving
  double coutReel = 0;
  double valeur = 0;  // the account at the end of the year
};
struct EpargnePlan {
  std::vector<LigneEpargnePlan> lignes;  // one per year to retirement
  double totalVersements = 0;            // as paid
  double totalVersementsConstants = 0;
  double rendementPourcent = 0;  // the yield net of the levies
  bool echecImpot = false;       // the failed years' savings are 0
};
EpargnePlan CalculeEpargnePlan(const RegimePlanDeductible& regime, const PlanDeductible& p,
                               const ContexteProduit& contexte, ImpotFoyer& impot);

struct LigneRentePlan {
  int age = 0;
  double brute = 0;
  double cumulBrut = 0;
  double constante = 0;  // in today's money
  double impot = 0;      // the income tax the annuity adds and its levies
  double nette = 0;      // constante - impot
  double cumulNet = 0;
  double netteCourante = 0;  // nette in the money of its year
  double cumulNetCourant = 0;
};
struct RentesPlan {
  std::vector<LigneRentePlan> lignes;  // ages R to 90, at least two
  bool echecImpot = false;             // the failed years' tax is 0
};
// The capital at retirement converted and revalued; a revaluation of 0 is
// taken as 5 % (written back into `p` for a plan that keeps it). The annuity
// is taxed as a pension: the income tax it adds to the year's projected
// return as one of the holder's pensions (by the marginal method, the rate
// on 90 % of it), and the levies on pensions of its year.
RentesPlan CalculeRentesPlan(const RegimePlanDeductible& regime, PlanDeductible& p,
                             const ContexteProduit& contexte, const CoefConversion& coef,
                             ImpotFoyer& impot);

struct LigneReinvestissementPlan {
  int age = 0;
  double versement = 0;   // the saving deposited that year
  double valeur = 0;      // the account
  double cumulRente = 0;  // cumulated net annuity of the plan, in the money of its year
  double total = 0;       // valeur + cumulRente
  double cotisation = 0;
  double cotisationConstante = 0;
};
struct ReinvestissementPlan {
  std::vector<LigneReinvestissementPlan> lignes;  // saving years, then annuity years
  double capitalRetraite = 0;                     // the account at the retirement age
  double totalEconomies = 0;                      // the savings deposited
};
// From the saving phase and the annuity phase of the same plan.
ReinvestissementPlan CalculeReinvestissementPlan(const RegimePlanDeductible& regime,
                                                 const PlanDeductible& p,
                                                 const EpargnePlan& epargne,
                                                 const RentesPlan& rentes,
                                                 const ContexteProduit& contexte);

struct LigneRenteReinvestie {
  int age = 0;
  double brute = 0;
  double imposable = 0;
  double impot = 0;  // income tax and levies on the taxable part
  double nette = 0;
  double cumulBrut = 0;
  double cumulNet = 0;
  float tauxPourcent = 0;  // levies plus the marginal rate
};
struct RenteReinvestie {
  std::vector<LigneRenteReinvestie> lignes;  // ages R to 91, at least two
  bool echecImpot = false;                   // the failed years' tax is 0
};
// The account converted at retirement: in a PEP it bears the levies only,
// otherwise the household's marginal rate of the retirement year (and of the
// partner's) with the annuity among its incomes.
RenteReinvestie CalculeRenteReinvestie(const RegimePlanDeductible& regime, const PlanDeductible& p,
                                       bool pep, double capital, const ContexteProduit& contexte,
                                       const CoefConversion& coef, ImpotFoyer& impot);

}  // namespace velmora
