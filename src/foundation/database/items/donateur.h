// Items of DONATEUR, a person who made a gift to the household.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::donateur {

inline constexpr const char kFichier[] = "DONATEUR";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Nom{3, 'T', 20};
inline constexpr Item Prenom{4, 'T', 20};
inline constexpr Item DateNaissance{5, 'T', 8};
inline constexpr Item Decede{6, 'T', 1};  // "O"
inline constexpr Item DateDeces{7, 'T', 8};
inline constexpr Item Lien{8, 'T', 5};  // the kinship code, labelled in ANNEXE
inline constexpr Item CleCommentaire{10, 'T', 25};
inline constexpr Item Marqueur{11, 'T', 1};  // "E"

inline constexpr Item kNommes[] = {Prenom, Nom, Decede, DateDeces,
    CodeClient, Numero, DateNaissance, Lien, CleCommentaire, Marqueur};

}  // namespace velmora::items::donateur
