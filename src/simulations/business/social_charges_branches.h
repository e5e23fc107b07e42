// Sickness, family-allowance and other contributions of the professions
// computed branch by branch.
#pragma once

#include "simulations/business/social_charges_work.h"

namespace velmora {

// Each writes its branch of the working copy and returns the branch total.
double CalculeCotisationsMaladie(ChargesTravail& w);
double CalculeCotisationsFamiliales(ChargesTravail& w);
double CalculeAutresContributions(ChargesTravail& w);

}  // namespace velmora
