// The PERP study: its record as a deductible plan, and its five computations
// over the household's tax.
#pragma once

#include <string>

#include "simulations/products/deductible_plan_computation.h"
#include "simulations/products/perp_record.h"

namespace velmora {

// The plan's figures: 80 % or the whole payment deducted, the incidence up
// to the gap between the two maximum contributions, the marginal-rate
// method when the full tax computation is not asked.
PlanDeductible PlanPERP(const RSimPERP& s);

// A loaded study and the figures its computations change (the revaluation
// default stays for the later sections).
struct EtudePERP {
  RSimPERP sim{};
  PlanDeductible plan;
  ContexteProduit contexte;
};

}  // namespace velmora
