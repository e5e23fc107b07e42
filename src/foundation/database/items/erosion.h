// Items of EROSION, the money-erosion coefficient of one year.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::erosion {

inline constexpr const char kFichier[] = "EROSION";

inline constexpr Item Annee{1, 'T', 4};
inline constexpr Item Coefficient{2, 'R', 1};

inline constexpr Item kNommes[] = {Annee, Coefficient};

}  // namespace velmora::items::erosion
