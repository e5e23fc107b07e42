// Items of BIENSDON, the donated share of an asset still held.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::biensdon {

inline constexpr const char kFichier[] = "BIENSDON";

inline constexpr Item Bien{3, 'T', 17};  // the asset's key

inline constexpr Item kNommes[] = {Bien};

}  // namespace velmora::items::biensdon
