// Items of BIENRECU, an asset the household received as a gift, and from
// whom.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::bienrecu {

inline constexpr const char kFichier[] = "BIENRECU";

inline constexpr Item Bien{1, 'T', 17};
inline constexpr Item Donateur{2, 'T', 12};  // the giver's DONATEUR key
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montants{5, 'R', 3};
inline constexpr Item Date{8, 'T', 8};
inline constexpr Item Valeur{9, 'R', 1};
inline constexpr Item Tierce{10, 'T', 1};
inline constexpr Item Decede{11, 'T', 1};
inline constexpr Item Age{12, 'B', 2};
inline constexpr Item Type{15, 'T', 5};
inline constexpr Item ValeursDemembrement{16, 'R', 3};
inline constexpr Item Duree{17, 'B', 2};
inline constexpr Item Marqueur{18, 'T', 1};
inline constexpr Item Retour{22, 'T', 1};    // "O": returns to the giver at death

inline constexpr Item kNommes[] = {Donateur, Retour,
    Bien, Numero, Montants, Date, Valeur, Tierce, Decede, Age, Type, ValeursDemembrement, Duree,
    Marqueur};

}  // namespace velmora::items::bienrecu
