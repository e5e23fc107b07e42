// Items of ABATTEME, one allowance of the succession scales from a date on:
// its code and variant, the date, then the amount.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::abatteme {

inline constexpr const char kFichier[] = "ABATTEME";

inline constexpr Item Date{1, 'T', 8};
inline constexpr Item Code{2, 'T', 1};
inline constexpr Item Variante{3, 'T', 1};
inline constexpr Item Montant{7, 'R', 1};

inline constexpr Item kNommes[] = {Date, Code, Variante, Montant};

}  // namespace velmora::items::abatteme
