// Items of RETCOSAL, the points a salaried person holds in one complementary
// scheme.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::retcosal {

inline constexpr const char kFichier[] = "RETCOSAL";

inline constexpr Item Caisse{2, 'T', 5};
inline constexpr Item Points{3, 'R', 1};

inline constexpr Item kNommes[] = {Caisse, Points};

}  // namespace velmora::items::retcosal
