// Items of RETRPERS, a personal retirement contract of the dossier.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::retrpers {

inline constexpr const char kFichier[] = "RETRPERS";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item DateDebut{6, 'T', 8};
inline constexpr Item ValeurRachat{10, 'R', 1};
inline constexpr Item Rente{11, 'R', 1};  // a year
inline constexpr Item NonDenoue{21, 'T', 1};

inline constexpr Item kNommes[] = {CodeClient, Rubrique, Numero, DateDebut, ValeurRachat, Rente,
    NonDenoue};

}  // namespace velmora::items::retrpers
