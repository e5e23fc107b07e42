// Items of PROFES, one profession and its pension schemes.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::profes {

inline constexpr const char kFichier[] = "PROFES";

inline constexpr Item Libelle{3, 'T', 30};
inline constexpr Item LibelleLong{8, 'T', 60};

inline constexpr Item kNommes[] = {Libelle, LibelleLong};

}  // namespace velmora::items::profes
