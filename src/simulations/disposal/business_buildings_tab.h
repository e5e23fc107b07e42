// The business real-estate tab of the company-shares window: the list of the
// properties and land carried on the business's balance sheet (at most 25),
// their addition, change and removal, and the window of the gain each would
// make if sold.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulations/disposal/shareholding_record.h"
#include "simulations/succession/business_figures.h"

namespace velmora {

// What the tab asks of the real-estate entry, which owns the professional-use
// properties and the list's refresh. Null until that entry registers: the
// tab then says the list cannot be refreshed and leaves it as it stands.
struct ServicesImmobilierEntreprise {
  void (*Actualise)(RBiensImmobiliersEntreprise& biens) = nullptr;
  void (*ChoisitUsagePro)(const std::string& client, std::string& cle) = nullptr;
  void (*ModifieUsage)(std::string& cle) = nullptr;
};
extern ServicesImmobilierEntreprise ImmobilierEntreprise;

// The gain of one asset sold at its current value: short- and long-term
// parts, the long-term allowance of 10 % a year beyond the fifth, the tax on
// each part.
struct PlusValueImmeuble {
  float total = 0, courtTerme = 0, longTerme = 0, longTermeImposable = 0;
  float impotCourtTerme = 0, impotLongTerme = 0, impot = 0;
};
// tmi: the client's marginal income-tax rate, a fraction; the other rates
// are those of the year of sale (empty: the work year).
PlusValueImmeuble CalculePlusValueImmeuble(float valeurActuelle, float valeurNette, float amortissement,
                                           int anneesDetention, float tmi,
                                           std::string_view anneeCession = "");

// Refreshes the list from the asset records (through the real-estate entry).
void ActualiseImmobilierEntreprise(RBiensImmobiliersEntreprise& biens);

// The business's list of real estate stored under that key, each entry
// refreshed from its asset record; none when no list has that key. The
// PRODUITS file is left where it was.
std::vector<BienImmobilierEntreprise> BiensImmobiliersEntrepriseStockes(const std::string& cleListe);

// Runs the tab's answer ("IMO", "AIM", "AFO", "DIM", "SIM", "DPL"); false
// for any other answer.
bool GereOngletImmobilier(TravailParticipation& travail, const std::string& cle,
                          const std::string& reponse);

}  // namespace velmora
