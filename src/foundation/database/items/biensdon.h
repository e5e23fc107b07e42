// Items of BIENSDON, the donated share of an asset still held.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::biensdon {

inline constexpr const char kFichier[] = "BIENSDON";

inline constexpr Item Heritier{1, 'T', 13};
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Bien{3, 'T', 17};  // the asset's key
inline constexpr Item CategorieExoneration{5, 'T', 5};
inline constexpr Item Date{6, 'T', 8};
inline constexpr Item PremierTriple{7, 'R', 3};
inline constexpr Item TroisiemeTriple{9, 'R', 3};
inline constexpr Item QuatriemeTriple{10, 'R', 3};
inline constexpr Item ValeurBien{13, 'R', 1};
inline constexpr Item ReserveUsufruit{16, 'T', 1};
inline constexpr Item Duree{21, 'B', 2};
inline constexpr Item Marqueur{22, 'T', 1};
inline constexpr Item Engagement{23, 'T', 1};
inline constexpr Item DateUsufruitier{26, 'T', 8};
inline constexpr Item AbattementPlafonne{27, 'T', 1};
inline constexpr Item MontantEligible{28, 'R', 1};
inline constexpr Item Deduction{29, 'R', 1};
inline constexpr Item Usufruit{30, 'T', 1};
inline constexpr Item Partage{31, 'T', 1};  // "O": the gift takes category 20003

inline constexpr Item kNommes[] = {Bien,
    Heritier, CategorieExoneration, Date, PremierTriple, TroisiemeTriple, QuatriemeTriple,
    ValeurBien, ReserveUsufruit, Engagement, DateUsufruitier, AbattementPlafonne, MontantEligible,
    Deduction, Partage,
    Numero, Duree, Marqueur, Usufruit};

}  // namespace velmora::items::biensdon
