// Heir counts read from the deceased's SUCCRESE rows, and the reserve with
// the available quota of the deceased's estate.
#pragma once

#include <cstdint>
#include <string>

#include "simulations/succession/heirs_computation.h"

namespace velmora {

// Heirs of the deceased's order (CLIENT item 22) into the deceased's CLIENT
// items 26 (27 set to 0). The SUCCRESE buffer is given back as it was.
void CompteHeritiersDeRang(const std::string& code);
// Heirs of relationship 12001 and of 12002.
void CompteGrandsParents(const std::string& code, int16_t& peres, int16_t& meres);
// Heirs of relationship 14001 to 14999.
void CompteHeritiers14000(const std::string& code, int16_t& nombre);

// The heirs' reserve and the available quota of an estate.
void CalculeReserveQuotite(const std::string& code, double& reserve, double& quotite,
                           double actif);

}  // namespace velmora
