// Items of TARIF, one row of an insurer's tariff: the premium rate of an age
// band and an amount band of a product.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::tarif {

inline constexpr const char kFichier[] = "TARIF";

inline constexpr Item Taux{2, 'R', 1};  // percent
inline constexpr Item Libelle{4, 'T', 30};
inline constexpr Item AgeMin{5, 'T', 3};
inline constexpr Item AgeMax{6, 'T', 3};
inline constexpr Item MontantMin{7, 'T', 9};
inline constexpr Item MontantMax{8, 'T', 9};
inline constexpr Item Produit{9, 'T', 6};
inline constexpr Item Assureur{10, 'T', 20};
inline constexpr Item Categorie{11, 'T', 3};

inline constexpr Item kNommes[] = {Taux,       Libelle, AgeMin,   AgeMax,   MontantMin,
                                   MontantMax, Produit, Assureur, Categorie};

}  // namespace velmora::items::tarif
