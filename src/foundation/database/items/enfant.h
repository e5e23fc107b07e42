// Items of ENFANT, one record per child of a dossier.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::enfant {

inline constexpr const char kFichier[] = "ENFANT";

inline constexpr Item DateNaissance{8, 'T', 8};
inline constexpr Item AgeLimite{11, 'B', 2};  // the age up to which the child counts as dependent

inline constexpr Item kNommes[] = {DateNaissance, AgeLimite};

}  // namespace velmora::items::enfant
