// Items of CLIPART, the dossier's particulars kept per person.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::clipart {

inline constexpr const char kFichier[] = "CLIPART";

inline constexpr Item Code{1, 'T', 9};  // the person's code
inline constexpr Item Residence{31, 'T', 5};
inline constexpr Item IndicateurSimulation{43, 'T', 1};  // "O": asset simulations exist
inline constexpr Item Monnaie{45, 'T', 1};
// The date the dossier's situation is taken at (AAAAMMJJ); every reader of the
// study date goes through this item.
inline constexpr Item DateSituation{53, 'T', 8};
inline constexpr Item OptionFiscale{79, 'T', 1};

inline constexpr Item kNommes[] = {Code,    Residence,     IndicateurSimulation,
                                   Monnaie, DateSituation, OptionFiscale};

}  // namespace velmora::items::clipart
