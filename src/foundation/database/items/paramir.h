// Items of PARAMIR, the income-tax parameters of one year.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::paramir {

inline constexpr const char kFichier[] = "PARAMIR";

inline constexpr Item Annee{1, 'T', 4};
inline constexpr Item Parametres{2, 'R', 255};  // the first 108 are read

inline constexpr Item kNommes[] = {Annee, Parametres};

}  // namespace velmora::items::paramir
