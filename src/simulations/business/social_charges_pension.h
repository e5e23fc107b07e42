// Pension branch of the professions computed branch by branch.
#pragma once

#include "simulations/business/social_charges_work.h"

namespace velmora {

// Writes every amount of the pension branch but its class; returns its total.
double CalculeCotisationsRetraite(ChargesTravail& w, const ContributionContext& ctx);

}  // namespace velmora
