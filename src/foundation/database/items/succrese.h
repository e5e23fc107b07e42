// Items of SUCCRESE, one heir of a person: the deceased's code, the heir's
// class ("1" direct line, "4" spouse, "2" others) and number, then who the
// heir is.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::succrese {

inline constexpr const char kFichier[] = "SUCCRESE";

inline constexpr Item Defunt{1, 'T', 9};
inline constexpr Item Classe{2, 'T', 1};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Prenom{5, 'T', 20};
inline constexpr Item DateNaissance{6, 'T', 8};
inline constexpr Item Lien{8, 'T', 5};  // the kinship code, labelled in ANNEXE

inline constexpr Item kNommes[] = {Defunt, Classe, Numero, Nom, Prenom, DateNaissance, Lien};

}  // namespace velmora::items::succrese
