// Items of DONATEUR, a person who made a gift to the household.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::donateur {

inline constexpr const char kFichier[] = "DONATEUR";

inline constexpr Item Prenom{3, 'T', 20};
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Decede{6, 'T', 1};  // "O"
inline constexpr Item DateDeces{7, 'T', 8};

inline constexpr Item kNommes[] = {Prenom, Nom, Decede, DateDeces};

}  // namespace velmora::items::donateur
