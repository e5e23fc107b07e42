// Items of INTERFA, the print rows, for the readers that take a row through
// the item accessors rather than its typed view.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::interfa {

inline constexpr const char kFichier[] = "INTERFA";

inline constexpr Item CleImpression{1, 'T', 14};
inline constexpr Item Code{2, 'T', 12};
inline constexpr Item Numero1{3, 'T', 5};
inline constexpr Item Numero2{4, 'T', 5};

inline constexpr Item kNommes[] = {CleImpression, Code, Numero1, Numero2};

}  // namespace velmora::items::interfa
