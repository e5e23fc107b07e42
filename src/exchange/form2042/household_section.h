// The first block of form 2042: the declarants' situation and identity, and
// the persons they support, with the household counts the income-tax
// engines read.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

class Ovd2042;

// Birth years of the dependants counted in F, G, H and I (0: none), kept
// until the next fill.
extern std::array<int16_t, 6> AnneesNaissanceF;
extern std::array<int16_t, 3> AnneesNaissanceG;
extern std::array<int16_t, 6> AnneesNaissanceH;
extern std::array<int16_t, 6> AnneesNaissanceI;  // only the first 4 are ever filled

// Situation letter and, with the object, identities, event dates and
// address. The CLIENT buffer and position are given back as found.
void RemplitSituationFoyer2042(const std::string& client, const std::string& annee, int mode,
                               Ovd2042* objet);
// Children: F/G (dependants, disabled), J/N (attached adults), H/I
// (alternating custody); with the object, the PERSACHARGE list rebuilt.
void RemplitPersonnesACharge2042(const std::string& client, const std::string& annee, int mode,
                                 Ovd2042* objet);

// "M" "C" "D" "V" "O" "S" from a marital status, "" for none.
std::string LettreSituation(const std::string& statut);

}  // namespace velmora
