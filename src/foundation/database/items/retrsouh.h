// Items of RETRSOUH, a person's retirement wishes.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::retrsouh {

inline constexpr const char kFichier[] = "RETRSOUH";

inline constexpr Item TauxRemplacement{4, 'R', 1};  // the replacement rate wished

inline constexpr Item kNommes[] = {TauxRemplacement};

}  // namespace velmora::items::retrsouh
