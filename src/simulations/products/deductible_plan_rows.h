// What the PERP and Madelin producers write alike: the reinvestment of the
// yearly saving computed from its three phases, its yearly rows, the PEP
// ceiling and the message of a failed tax computation.
#pragma once

#include <string>

#include "simulations/products/deductible_plan_computation.h"

namespace velmora {

struct ReinvestissementComplet {
  EpargnePlan epargne;
  RentesPlan rentes;
  ReinvestissementPlan compte;
  bool echecImpot = false;
};
// The annuity phase (which may set the revaluation default), the
// contribution phase, then the account fed by the savings.
ReinvestissementComplet CalculeReinvestissementComplet(const RegimePlanDeductible& regime,
                                                       PlanDeductible& p,
                                                       const ContexteProduit& contexte);

// "ERREUR,..." the first time a job's tax computation fails.
void SignaleEchecImpotPlan(bool echec, bool& dejaSignale);

// The savings exceed what a PEP takes: the user is told and true returned.
bool RefusePlafondPEP(const EpargnePlan& epargne, bool pep);

// One row per account year: age, deposit, account, cumulated net annuity,
// their sum, contribution, contribution in today's money.
void EcritLignesReinvestissementPlan(const std::string& cle, const std::string& code,
                                     const ReinvestissementPlan& compte);

// One row per account year numbered from 1 (the calendar year, age,
// deposit, account, the plan's net annuity and the reinvested one of the
// same annuity year, their sum), then the totals row numbered after them.
void EcritLignesRenteReinvestiePlan(const std::string& cle, const std::string& code,
                                    const std::string& codeTotaux, int anneeTravail,
                                    const ReinvestissementComplet& r, const RenteReinvestie& rente,
                                    const std::string& totaux);

}  // namespace velmora
