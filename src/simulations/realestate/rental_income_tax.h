// The household's income tax without and with the rental investment, year by
// year, for a G53 study: the incentive reduction, the extra taxable rental
// income, the extra income tax and social levies, the carried reductions and
// the carried global deficit.
#pragma once

#include <string>

#include "simulations/realestate/rental_result.h"

namespace velmora {

// A marginal rate stored as a bracket number (1 to 5) by older versions reads
// as that bracket's rate in the scale of the campaign year; a fraction stays.
float TauxMarginalNormalise(float lsttmi, int anneeCampagne);

// One pass over study years 1 to DUREE + 1: 0 without the investment, 1
// with it (the investment already merged by CalculeAnneesFoncieres).
void CalculeImpotSansAvecInvestissement(CalculEtudeLocative& calcul, int passe);

// The whole chain of a study: pass without, the investment merged, pass with.
void CalculeFiscaliteEtude(CalculEtudeLocative& calcul);

// The household's total tax (net tax and social-levy shares) for the
// campaign year from the engine.
double ImpotTotalFoyer(const std::string& client, const std::string& annee, double revenu,
                       double reductions, double impotForfaitaire, double credits, float parts);

}  // namespace velmora
