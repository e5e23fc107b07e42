// Items of PERIOCLI, one period of a person's working career: the profession
// (whose first two characters give its scheme group), its dates and company.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::periocli {

inline constexpr const char kFichier[] = "PERIOCLI";

inline constexpr Item Client{1, 'T', 9};
inline constexpr Item Profession{2, 'T', 5};
inline constexpr Item Debut{3, 'T', 8};
inline constexpr Item Fin{4, 'T', 8};
inline constexpr Item EnCours{5, 'T', 1};  // "O" for the period under way
inline constexpr Item Societe{10, 'T', 8};  // blank for the person's own activity

inline constexpr Item kNommes[] = {Client, Profession, Debut, Fin, EnCours, Societe};

}  // namespace velmora::items::periocli
