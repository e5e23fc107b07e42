// Invalidity-death branch of the professions computed branch by branch.
#pragma once

#include "simulations/business/social_charges_work.h"

namespace velmora {

// Writes the amounts of the invalidity-death branch (never its class);
// returns its total.
double CalculeCotisationsPrevoyance(ChargesTravail& w);

}  // namespace velmora
