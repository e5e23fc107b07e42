// Items of BIENRECU, an asset the household received as a gift, and from
// whom.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::bienrecu {

inline constexpr const char kFichier[] = "BIENRECU";

inline constexpr Item Donateur{2, 'T', 12};  // the giver's DONATEUR key
inline constexpr Item Retour{22, 'T', 1};    // "O": returns to the giver at death

inline constexpr Item kNommes[] = {Donateur, Retour};

}  // namespace velmora::items::bienrecu
