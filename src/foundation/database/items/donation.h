// Items of DONATION, a gift or bequest already made to an heir.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::donation {

inline constexpr const char kFichier[] = "DONATION";

inline constexpr Item Heritier{1, 'T', 13};  // the heir's SUCCRESE key
inline constexpr Item Categorie{3, 'T', 5};
inline constexpr Item Date{5, 'T', 8};

inline constexpr Item kNommes[] = {Heritier, Categorie, Date};

}  // namespace velmora::items::donation
