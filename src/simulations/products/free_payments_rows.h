// The rows of a computed free-payments account, shared by its own producer
// and by the studies that compare themselves with such an account.
#pragma once

#include <string>

#include "simulations/products/free_payments_computation.h"

namespace velmora {

// "IWPARAMVLIB" 1, 2, 7 and 20: name, duration, final withdrawal and rates,
// contract options; each after the account's dossier code.
void EcritParametresCompteVersementsLibres(const std::string& cle,
                                           const MoteurVersementsLibres& moteur);
// One "IWEVOL2VLIB" row per year; `ageTravail` is the client's age in year 1.
void EcritEvolutionCompteVersementsLibres(const std::string& cle,
                                          const MoteurVersementsLibres& moteur, int ageTravail);

}  // namespace velmora
