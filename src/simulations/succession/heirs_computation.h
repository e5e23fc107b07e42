// Heir counts, the heirs' reserve with the available quota, the gift
// categories that are liberalities, and the split of the surviving spouse's
// rights by the option taken.
#pragma once

#include <cstdint>
#include <string>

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

bool EstCategorieLiberalite(const std::string& categorie);

// The spouse's option of that category over the usufruct mass A and the
// full-ownership mass B: parts in usufruct Z, bare ownership Y and full
// ownership X, and what is left of the masses.
void RepartitOptionConjoint(const std::string& code, const std::string& categorie, double& a,
                            double& b, float& z, float& y, float& x);

}  // namespace velmora
