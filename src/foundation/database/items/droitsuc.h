// Items of DROITSUC, one bracket of a succession scale over a period.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::droitsuc {

inline constexpr const char kFichier[] = "DROITSUC";

inline constexpr Item BorneBasse{3, 'R', 1};
inline constexpr Item BorneHaute{4, 'R', 1};
inline constexpr Item Taux{5, 'R', 1};
inline constexpr Item Debut{8, 'T', 8};
inline constexpr Item Fin{9, 'T', 8};

inline constexpr Item kNommes[] = {BorneBasse, BorneHaute, Taux, Debut, Fin};

}  // namespace velmora::items::droitsuc
