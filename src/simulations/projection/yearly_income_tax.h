// A household's income tax on the incomes of a projected year, by the law:
// the one rule of every budget projection.
#pragma once

#include <array>
#include <string>

namespace velmora {

// The incomes of one year in today's money, by the way the law taxes them.
struct RevenusPersonneImpotAnnee {
  double salaires = 0, benefices = 0, pensions = 0;
};
struct RevenusImpotAnnee {
  std::array<RevenusPersonneImpotAnnee, 2> personnes{};
  double fonciers = 0;    // rents and land incomes
  double chargesFoncieres = 0;  // their deductible charges, under the real regime
  double dividendes = 0;
  double autres = 0;      // taxed whole
};

// The taxable income of a year by the law, its amounts (today's, times
// `unite`) in the euros of the scale that taxes it (ChargeParametresIR done):
// salaries less 10 % each, between the floor and the cap (CGI 83 3°);
// profits whole; pensions less 10 % each, at least the floor, the
// household's deduction capped (CGI 158 5 a); rents and land incomes as
// FonciersImposablesAnnee (`courants`: the year's euros for one of today's);
// dividends taxed on the scale at 60 %
// (CGI 158 3 2°), the others left to the flat-rate tax; other incomes whole.
double RevenuImposableAnnee(const RevenusImpotAnnee& revenus, double unite, bool dividendesAuBareme,
                            double courants = 1);

// Whether the household's return chose the scale for its dividends (CGI 200
// A 2): one whose dividends bore no flat-rate tax did.
bool DividendesAuBaremeRetour(const std::string& dossier);

// What a table taxed by ImpotRevenuAnneeProjection says under it, one
// printed line each: the dividends as the rule taxes the dossier's.
std::array<const char*, 3> HypothesesImpotRevenuAnnee(const std::string& dossier);

// The rents and land incomes a year's tax and levies take, in today's money:
// 70 % of them while the year's gross rents (today's times `courants`, the
// year's euros) stay within the micro regime's 15 000 € (CGI 32), their
// amount less their charges beyond (CGI 28, 31).
double FonciersImposablesAnnee(const RevenusImpotAnnee& revenus, double courants);

// The tax, in today's money, on the incomes of anneeRevenus, `annees` years
// after today's: taxed on the next campaign's scale (the last one installed,
// revalued by the projection's inflation past it), salaries and pensions less
// their 10 %, rents and land incomes as FonciersImposablesAnnee, dividends at the flat-rate tax
// unless the dossier's return chose the scale, the household's parts of that
// year; the return's reductions and credits kept in today's money, its
// credits grown by `croissanceImputations`. Loads that campaign's tax
// parameters.
double ImpotRevenuAnneeProjection(const std::string& dossier, int anneeRevenus, int annees,
                                  double inflationPourcent, const RevenusImpotAnnee& revenus,
                                  double croissanceImputations);

// The social levies paid with the tax on the incomes of anneeRevenus,
// `annees` years after today's, in today's money, by the law: the rents as
// the tax takes them (FonciersImposablesAnnee) and the dividends, each at
// that year's rate of its kind (CSS L136-6, L136-7, L136-8).
double PrelevementsSociauxAnneeProjection(int anneeRevenus, int annees, double inflationPourcent,
                                          const RevenusImpotAnnee& revenus);

}  // namespace velmora
