// Items of AUXILMED, the points of one medical auxiliary's scheme years.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::auxilmed {

inline constexpr const char kFichier[] = "AUXILMED";

inline constexpr Item Client{1, 'T', 9};
inline constexpr Item Caisse{2, 'T', 15};
inline constexpr Item Classe{3, 'T', 2};
inline constexpr Item NbAnnees{4, 'B', 2};  // 16-bit
inline constexpr Item Points{5, 'R', 1};

inline constexpr Item kNommes[] = {Client, Caisse, Classe, NbAnnees, Points};

}  // namespace velmora::items::auxilmed
