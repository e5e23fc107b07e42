// Items of BENEFIPU, an heir designated beneficiary of a contract, and the
// share of it.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::benefipu {

inline constexpr const char kFichier[] = "BENEFIPU";

inline constexpr Item Bien{1, 'T', 17};      // the contract's key
inline constexpr Item Heritier{2, 'T', 13};  // the heir's SUCCRESE key
inline constexpr Item QuotePart{3, 'R', 1};

inline constexpr Item kNommes[] = {Bien, Heritier, QuotePart};

}  // namespace velmora::items::benefipu
