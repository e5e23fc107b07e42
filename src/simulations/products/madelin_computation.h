// The Madelin study of one person: its record as a deductible plan (with
// the partner's own contract when both persons have one) and the household
// it is computed for.
#pragma once

#include <string>

#include "simulations/products/deductible_plan_computation.h"
#include "simulations/products/madelin_record.h"

namespace velmora {

// The person's plan; `conjoint` is the partner's record when the partner
// holds a contract too, retiring in `anneesConjoint` years.
PlanDeductible PlanMadelin(const RMadelin& m, const RMadelin* conjoint, int anneesConjoint);

struct EtudeMadelin {
  RMadelin madelin;
  PlanDeductible plan;
  ContexteProduit contexte;
  std::string personnes;  // the household's Madelin persons: "1", "2", "3" or empty
};

}  // namespace velmora
