// Items of RFONCIER, the property-income return (form 2044) of one property:
// the property's key, its category and the return's lines, then the yearly
// figures a projection reads.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::rfoncier {

inline constexpr const char kFichier[] = "RFONCIER";

inline constexpr Item CleBien{1, 'T', 17};  // dossier code, rubric, order number
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Statut{3, 'T', 1};    // "V": sold
inline constexpr Item Categorie{4, 'T', 5};  // labelled in ANNEXE
inline constexpr Item Lignes{6, 'R', 25};    // the return's lines L0 to L24
inline constexpr Item Marqueur{13, 'T', 1};  // "E"
inline constexpr Item Provisions{16, 'R', 1};
inline constexpr Item Regularisation{36, 'R', 1};
// Fifty years from the property's first: its rents, its charges, its
// loans' interest.
inline constexpr Item RecettesParAnnee{53, 'R', 50};
inline constexpr Item ChargesParAnnee{54, 'R', 50};
inline constexpr Item InteretsParAnnee{55, 'R', 50};

inline constexpr Item kNommes[] = {CleBien,          Statut,          Categorie,       Lignes,
                                   RecettesParAnnee, ChargesParAnnee, InteretsParAnnee,
    Numero, Marqueur,
    Provisions, Regularisation};

}  // namespace velmora::items::rfoncier
