// Items of PARAMDTA, one installation setting: its key and its values.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::paramdta {

inline constexpr const char kFichier[] = "PARAMDTA";

inline constexpr Item Cle{1, 'T', 20};
inline constexpr Item Valeurs{2, 'T', 80};

inline constexpr Item kNommes[] = {Cle, Valeurs};

}  // namespace velmora::items::paramdta
