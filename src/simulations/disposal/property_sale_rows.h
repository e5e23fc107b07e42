// The property-sale study's producer: header, parameters and gain tax, then
// the comparison with life insurance or the reinvestment plan.
#pragma once

#include <string>

#include "simulations/disposal/property_sale_computation.h"

namespace velmora {

// An empty job key asks for a new one. A key that is not the open dossier's
// or names no stored study writes nothing and tells the user.
// The comparison year table of the study's property over `duree` years, its
// loans scheduled at the work date: kept for its own use, or let.
TableauEvolutionCession EvolutionUsageCEImm3(const RSimCessImmo& s, int duree);
TableauEvolutionCession EvolutionLoueCEImm3(const RSimCessImmo& s, int duree);

// A let property's yearly charges as its income return counts them, less
// the interest and insurance its loans cost in the year `annee`: what the
// property costs of itself, the loans being paid through their schedule.
double ChargesHorsEmpruntsBien(double charges, const std::string& cleBien, int annee);

// The early-repayment charge on `capitalRembourse` repaid on `date` (AAAAMMJJ)
// from the loans that finance the property, at their rate weighted by the
// capital each still owes then; 0 when none is owed.
double IndemniteRemboursementBien(const std::string& cleBien, double capitalRembourse,
                                  const std::string& date);

void PrepareImpCEImm3(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
