// The print rows of a computed free-payments account: its parameters
// ("IWPARAMVLIB" rows 1, 2, 7 and 20) and its years ("IWEVOL2VLIB"), for the
// free-payments study and for the simulations that route their cash through
// such an account.
#pragma once

#include <string>

#include "simulations/products/free_payments_computation.h"

namespace velmora {

// `dossier` is the first cell of each row.
void EcritParametresVersementsLibres(const std::string& cle, const std::string& dossier,
                                     const MoteurVersementsLibres& moteur);
// `ageAnnee1`: the person's age in the account's first year.
void EcritEvolutionVersementsLibres(const std::string& cle, const MoteurVersementsLibres& moteur,
                                    int ageAnnee1);

}  // namespace velmora
