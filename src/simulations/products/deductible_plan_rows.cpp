#include "simulations/products/deductible_plan_rows.h"

#include <vector>

#include "calc/actuarial/life_table.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/product_frame.h"

namespace velmora {

ReinvestissementComplet CalculeReinvestissementComplet(const RegimePlanDeductible& regime,
                                                       PlanDeductible& p,
                                                       const ContexteProduit& contexte) {
  ReinvestissementComplet r;
  r.rentes = CalculeRentesPlan(regime, p, contexte, CoefConversionRente, ImpotFoyerCourant());
  r.epargne = CalculeEpargnePlan(regime, p, contexte, ImpotFoyerCourant());
  r.compte = CalculeReinvestissementPlan(regime, p, r.epargne, r.rentes, contexte);
  r.echecImpot = r.rentes.echecImpot || r.epargne.echecImpot;
  return r;
}

void SignaleEchecImpotPlan(bool echec, bool& dejaSignale) {
  if (!echec || dejaSignale) return;
  dejaSignale = true;
  EnvoieCommandeWD(
      "ERREUR,Le calcul de l'impôt sur le revenu a échoué : les économies d'impôt de l'étude "
      "sont nulles.");
}

bool RefusePlafondPEP(const EpargnePlan& epargne, bool pep) {
  double economies = 0;
  for (const LigneEpargnePlan& l : epargne.lignes) economies += l.economie;
  if (!pep || !(economies > kPlafondPEP)) return false;
  EnvoieCommandeWD(
      "info,Le réinvestissement de l'économie d'impôt dépasse \rle plafond d'investissement "
      "du PEP. L'impression \r de cette simulation ne peut donc être réalisée ");
  return true;
}

void EcritLignesReinvestissementPlan(const std::string& cle, const std::string& code,
                                     const ReinvestissementPlan& compte) {
  int n = 0;
  for (const LigneReinvestissementPlan& l : compte.lignes) {
    if (l.age == 0) break;
    EcritLigneInterfa(cle, code, ++n, 0,
                      JoinCellules({CelluleProduit(l.age, 0), CelluleProduit(l.versement, 0),
                                    CelluleProduit(l.valeur, 0), CelluleProduit(l.cumulRente, 0),
                                    CelluleProduit(l.total, 0),
                                    // Summed by the report: to the cent, so
                                    // that the total is not a sum of roundings.
                                    CelluleProduit(l.cotisation, 2),
                                    CelluleProduit(l.cotisationConstante, 2)}));
  }
}

void EcritLignesRenteReinvestiePlan(const std::string& cle, const std::string& code,
                                    const std::string& codeTotaux, int anneeTravail,
                                    const ReinvestissementComplet& r, const RenteReinvestie& rente,
                                    const std::string& totaux) {
  int n = 0;
  for (const LigneReinvestissementPlan& l : r.compte.lignes) {
    if (l.age == 0) break;
    // The annuities count their years from retirement, the account from today;
    // the plan's annuity in the money of its year, as the contract's beside it.
    const double plan =
        n < static_cast<int>(r.rentes.lignes.size()) ? r.rentes.lignes[n].netteCourante : 0;
    const double reinvestie = n < static_cast<int>(rente.lignes.size()) ? rente.lignes[n].nette : 0;
    ++n;
    EcritLigneInterfa(
        cle, code, n, 0,
        JoinCellules({FormateEntier(anneeTravail - 1 + n, 1), CelluleProduit(l.age, 0),
                      CelluleProduit(l.versement, 0), CelluleProduit(l.valeur, 0),
                      CelluleProduit(plan, 0), CelluleProduit(reinvestie, 0),
                      CelluleProduit(plan + reinvestie, 0)}));
  }
  EcritLigneInterfa(cle, codeTotaux, n + 1, 0, totaux);
}

}  // namespace velmora
