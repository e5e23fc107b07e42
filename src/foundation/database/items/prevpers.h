// Items of PREVPERS, a personal provident contract: death, disability and
// incapacity cover.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::prevpers {

inline constexpr const char kFichier[] = "PREVPERS";

inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item DateSouscription{6, 'T', 8};
inline constexpr Item Capitaux{8, 'R', 8};
inline constexpr Item Exclu{11, 'T', 1};
inline constexpr Item Signale{16, 'T', 1};

inline constexpr Item kNommes[] = {Libelle, DateSouscription, Capitaux,
    Exclu, Signale};

}  // namespace velmora::items::prevpers
