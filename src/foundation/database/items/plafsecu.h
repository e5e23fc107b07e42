// Items of PLAFSECU, the social-security ceiling of one year.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::plafsecu {

inline constexpr const char kFichier[] = "PLAFSECU";

inline constexpr Item Annee{1, 'T', 4};
inline constexpr Item PlafondAnnuel{2, 'R', 1};  // then two more singles read after it
inline constexpr Item CoefRevalorisation{5, 'R', 1};

inline constexpr Item kNommes[] = {Annee, PlafondAnnuel, CoefRevalorisation};

}  // namespace velmora::items::plafsecu
