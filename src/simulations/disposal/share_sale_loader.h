// Loading a stored share-sale study and refreshing its company values from
// the client's shareholdings.
#pragma once

#include <cstdint>
#include <string>

#include "simulations/disposal/share_sale_record.h"
#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// The key of a companion: its type + characters 9 to 28 of the simulation's
// key (sub-code, dossier, sequence).
std::string CleCompagnonCession(const std::string& type, const std::string& cleSimulation);

// The person's own shareholding: the simulation's holding key with the
// person digit p in 9th place.
std::string CleParticipationPersonne(const RSimCession& sim, int p);
// The holding of exactly that key; zeros and false when it is missing.
bool LitParticipationCession(const std::string& cle, RParticip& part);

// The word that names the spouse: 2 civil partnership, 3 other couple.
std::string MotConjointCession(uint8_t situationCouple);

// Read one record of PRODUITS whose key is exactly the given one (cut to 28);
// a missing record loads as zeros. False when missing.
bool ChargeTableReinvestissement(RTableReinvestissement& table, const std::string& cle);
bool ChargeDetailValeurs(RDetailValeursCession& detail, const std::string& cle);

// The simulation, its two companions and each person's company value. False
// (the study zero-filled, companion keys still set) when the simulation is
// missing or belongs to another dossier than the open one.
bool ChargeSimulationCession(ShareSaleStudy& etude, const std::string& cle);

// Back to a plain sale to third parties.
void ReinitialiseCasCession(RSimCession& sim);

// Whether every count and amount the study was entered with is one an entry
// could have made; the first that is not is named to the adviser (false).
bool ValeursCessionValables(const ShareSaleStudy& etude, const std::string& cle);

// "ERREUR,La simulation <clé> est introuvable."
std::string MessageSimulationCessionIntrouvable(const std::string& cle);

}  // namespace velmora
