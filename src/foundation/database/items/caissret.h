// Items of CAISSRET, one complementary pension scheme and its point values.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::caissret {

inline constexpr const char kFichier[] = "CAISSRET";

inline constexpr Item Caisse{1, 'T', 5};
inline constexpr Item ValeurPoint{3, 'R', 1};
inline constexpr Item SalaireReference{4, 'R', 1};

inline constexpr Item kNommes[] = {Caisse, ValeurPoint, SalaireReference};

}  // namespace velmora::items::caissret
