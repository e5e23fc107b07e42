// "IMPSIMEI": a buyer takes over a sole proprietorship taxed as BIC, paid
// partly with a loan; the business's accounts year by year (contributions,
// profit, surcharge outside an approved centre, income tax, cash left).
#pragma once

#include <string>
#include <vector>

#include "simulations/business/goodwill_transfer_duty.h"
#include "simulations/business/practice_results.h"
#include "simulations/business/social_charges_record.h"
#include "simulations/business/takeover_record.h"

namespace velmora {

// The years the study runs: its year entries that carry a year, from entry
// 0 on, at most the 41 it holds.
int NombreAnneesRepriseEI(const RSimReprEI& etude);

struct ResultatsRepriseEI {
  std::vector<RResultatAnnuelEI> Annees;
  // Each year's social-charges record as the engine left it.
  std::vector<RChargesSociales> Cotisations;
};

// The purchase's registration duties: the stored ones, or the scale after the
// close-relative allowance when its conditions hold; the deed is dated the
// loan's start.
DroitsCessionProche DroitsRepriseEI(const RSimReprEI& etude);

// The social-charges record of the study's first year, as the engine gets it.
RChargesSociales ChargesSocialesRepriseEI(const RSimReprEI& etude);

// Every year of the study with the engines given; the income tax is the
// taxable profit at the buyer's marginal rate.
ResultatsRepriseEI CalculeResultatsRepriseEI(const RSimReprEI& etude,
                                             const MoteursResultatsEI& moteurs);

void PrepareImpSimEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritEnteteImpSimEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritParametresSimEI(const std::string& cleSimulation, const std::string& cleImpression);
void EcritResultatSimEI(const std::string& cleSimulation, const std::string& cleImpression);

}  // namespace velmora
