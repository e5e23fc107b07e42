// Items of BARIMPOT, one bracket of the income-tax scale of a campaign year.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::barimpot {

inline constexpr const char kFichier[] = "BARIMPOT";

inline constexpr Item Annee{1, 'T', 4};
inline constexpr Item Tranche{2, 'T', 2};
inline constexpr Item BorneBasse{3, 'R', 1};
inline constexpr Item BorneHaute{4, 'R', 1};
inline constexpr Item Taux{5, 'R', 1};
inline constexpr Item Deduction{6, 'R', 1};

inline constexpr Item kNommes[] = {Annee, Tranche, BorneBasse, BorneHaute, Taux, Deduction};

}  // namespace velmora::items::barimpot
