// Items of ANNEXE, the labels of the dossier's other codes (kinship,
// matrimonial regimes...): family, number, label.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::annexe {

inline constexpr const char kFichier[] = "ANNEXE";

inline constexpr Item Famille{1, 'T', 2};
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Libelle{3, 'T', 30};

inline constexpr Item kNommes[] = {Famille, Numero, Libelle};

}  // namespace velmora::items::annexe
