// Items of RETRAITE, a pension estimated for a person, per tier (rubrics
// "20...").
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::retraite {

inline constexpr const char kFichier[] = "RETRAITE";

inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Montant{4, 'R', 1};  // a year

inline constexpr Item kNommes[] = {Rubrique, Montant};

}  // namespace velmora::items::retraite
