#include "simulations/projection/yearly_income_tax.h"

#include <algorithm>
#include <cmath>

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"
#include "exchange/tax/client_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "simulations/projection/projection_work_area.h"

namespace velmora {

namespace {

// The household's parts for the incomes of a year, its children counted as
// the wealth projection counts them: the household of the year before, each
// child by its age at its end, that is on 1 January of the incomes' year.
float PartsFoyerAnnee(const std::string& dossier, int anneeRevenus) {
  const std::string a = FormateEntier(anneeRevenus - 1, 4);
  RazZoneCalcul();
  PrepareFoyerFiscal(dossier, a, 0, nullptr);
  RemplitFoyer2042(dossier, a, 0, nullptr);
  CalculeNombreParts(dossier, a);
  return CalculImpot.NombreParts;
}

// The micro regime takes the gross rents of a year up to this amount, in
// that year's euros (CGI 32 1), less its allowance.
constexpr double kPlafondMicroFoncier = 15000;
constexpr double kAbattementMicroFoncier = 0.30;

}  // namespace

double FonciersImposablesAnnee(const RevenusImpotAnnee& revenus, double courants) {
  if (revenus.fonciers * courants <= kPlafondMicroFoncier)
    return (1 - kAbattementMicroFoncier) * revenus.fonciers;
  // The real regime: the rents less their charges; a deficit taxes nothing.
  return std::max(revenus.fonciers - revenus.chargesFoncieres, 0.0);
}

double RevenuImposableAnnee(const RevenusImpotAnnee& revenus, double unite, bool dividendesAuBareme,
                            double courants) {
  const double plancher = MontantIR(montants_ir::PlancherAbattementSalaires);
  const double plafond = std::max(plancher, MontantIR(montants_ir::PlafondAbattementSalaires));
  // Dividends taxed on the scale keep 60 % of them (CGI 158 3 2°).
  const double dividendes = dividendesAuBareme ? 0.6 * revenus.dividendes * unite : 0;
  double total = FonciersImposablesAnnee(revenus, courants) * unite + revenus.autres * unite +
                 dividendes,
         pensions = 0,
         deductionPensions = 0;
  for (const RevenusPersonneImpotAnnee& p : revenus.personnes) {
    const double salaires = p.salaires * unite;
    if (salaires > 0)
      total += salaires - std::min(salaires, std::clamp(salaires * 0.10, plancher, plafond));
    total += p.benefices * unite;
    const double pension = p.pensions * unite;
    if (pension > 0) {
      pensions += pension;
      deductionPensions += std::min(
          pension, std::max(pension * 0.10, MontantIR(montants_ir::PlancherAbattementPensions)));
    }
  }
  return total + pensions -
         std::min(deductionPensions, MontantIR(montants_ir::PlafondAbattementPensions));
}

bool DividendesAuBaremeRetour(const std::string& dossier) {
  RCalculImpot r;
  LitDonneesImpotClient(dossier, r);
  return !(r.ImpotProportionnel > 0);
}

std::array<const char*, 3> HypothesesImpotRevenuAnnee(const std::string& dossier) {
  return {"Impôt sur le revenu de chaque année selon la loi : salaires et pensions après la "
          "déduction de 10 %,",
          DividendesAuBaremeRetour(dossier)
              ? "loyers à 70 % jusqu'à 15 000 € bruts (micro-foncier), au réel au-delà, "
                "dividendes au barème après 40 % ;"
              : "loyers à 70 % jusqu'à 15 000 € bruts (micro-foncier), au réel au-delà, "
                "dividendes au prélèvement forfaitaire ;",
          "barème des derniers revenus connus, revalorisé chaque année de l'inflation de la "
          "projection."};
}

double ImpotRevenuAnneeProjection(const std::string& dossier, int anneeRevenus, int annees,
                                  double inflationPourcent, const RevenusImpotAnnee& revenus,
                                  double croissanceImputations) {
  // The projection keeps the household's choice for its dividends.
  const bool dividendesAuBareme = DividendesAuBaremeRetour(dossier);
  RCalculImpot r;
  // Each amount is worked in the euros of the scale that taxes it, then
  // brought back to today's.
  int campagne = 0;
  const double revalorisation =
      RevalorisationBaremeIR(anneeRevenus + 1, inflationPourcent, campagne);
  const double unite = DeflateurProjection(inflationPourcent, annees) / revalorisation;
  const std::string anneeBareme = FormateEntier(campagne, 4);
  ChargeParametresIR(anneeBareme);
  LitDonneesImpotClient(dossier, r);
  r.Imputations *= croissanceImputations;
  const double dividendes = revenus.dividendes * unite;
  const double tauxPFU = ValeurBareme(DonneTauxPFU(FormateEntier(anneeRevenus, 4)));
  const bool bareme = dividendesAuBareme || !(tauxPFU > 0);
  r.RevenuImposable = RevenuImposableAnnee(revenus, unite, bareme,
                                           DeflateurProjection(inflationPourcent, annees));
  // The law's rounding is to the euro of the year the incomes are earned.
  r.RevenuImposable = std::floor(r.RevenuImposable * revalorisation) / revalorisation;
  // Otherwise the dividends bear the single flat levy (CGI 200 A); the
  // return's other amounts are today's money.
  r.ImpotProportionnel = bareme ? 0 : dividendes * tauxPFU;
  for (double* m : {&r.Reductions, &r.ReprisesImpot, &r.ImpotComplementaire, &r.Imputations})
    *m *= unite;
  // The household's parts of the year, not the return's.
  r.NombreParts = PartsFoyerAnnee(dossier, anneeRevenus);
  return CalculeImpotRevenuClient(dossier, anneeBareme, r) / unite;
}

double PrelevementsSociauxAnneeProjection(int anneeRevenus, int annees, double inflationPourcent,
                                          const RevenusImpotAnnee& revenus) {
  const double courants = DeflateurProjection(inflationPourcent, annees);
  return FonciersImposablesAnnee(revenus, courants) *
             DonneTauxPrelevementsSociauxCapital(anneeRevenus, NatureRevenuCapital::RevenusFonciers) +
         revenus.dividendes *
             DonneTauxPrelevementsSociauxCapital(anneeRevenus, NatureRevenuCapital::Dividendes);
}

}  // namespace velmora
