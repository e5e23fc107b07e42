// Items of RUBRIQUE, the labels of the rubric codes: family (the code's first two
// characters), number, label.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::rubrique {

inline constexpr const char kFichier[] = "RUBRIQUE";

inline constexpr Item Famille{1, 'T', 2};
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Libelle{3, 'T', 30};

inline constexpr Item kNommes[] = {Famille, Numero, Libelle};

}  // namespace velmora::items::rubrique
