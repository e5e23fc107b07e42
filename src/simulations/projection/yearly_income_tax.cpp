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

}  // namespace

double RevenuImposableAnnee(const RevenusImpotAnnee& revenus, double unite, bool dividendesAuBareme) {
  const double plancher = MontantIR(montants_ir::PlancherAbattementSalaires);
  const double plafond = std::max(plancher, MontantIR(montants_ir::PlafondAbattementSalaires));
  // Dividends taxed on the scale keep 60 % of them (CGI 158 3 2°).
  const double dividendes = dividendesAuBareme ? 0.6 * revenus.dividendes * unite : 0;
  double total = 0.7 * (revenus.fonciers * unite) + revenus.autres * unite + dividendes, pensions = 0,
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
              ? "loyers au régime micro-foncier (abattement de 30 %), dividendes au barème après "
                "l'abattement de 40 % ;"
              : "loyers au régime micro-foncier (abattement de 30 %), dividendes au prélèvement "
                "forfaitaire ;",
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
  r.RevenuImposable = RevenuImposableAnnee(revenus, unite, bareme);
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

double PrelevementsSociauxAnneeProjection(double prelevementsRetour, int anneeAujourdhui,
                                          std::span<const RevenuCapitalAnnee> aujourdhui,
                                          int anneeRevenus,
                                          std::span<const RevenuCapitalAnnee> revenus) {
  const auto assiette = [](int annee, std::span<const RevenuCapitalAnnee> r) {
    double total = 0;
    for (const RevenuCapitalAnnee& x : r)
      total += x.montant * DonneTauxPrelevementsSociauxCapital(annee, x.nature);
    return total;
  };
  const double base = assiette(anneeAujourdhui, aujourdhui);
  return base > 0 ? prelevementsRetour * assiette(anneeRevenus, revenus) / base
                  : prelevementsRetour;
}

}  // namespace velmora
