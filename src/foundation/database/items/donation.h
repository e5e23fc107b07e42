// Items of DONATION, a gift or bequest already made to an heir.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::donation {

inline constexpr const char kFichier[] = "DONATION";

inline constexpr Item Heritier{1, 'T', 13};  // the heir's SUCCRESE key
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Categorie{3, 'T', 5};
inline constexpr Item CategorieExoneration{4, 'T', 5};
inline constexpr Item Date{5, 'T', 8};
inline constexpr Item PremierTriple{6, 'R', 3};  // [usufruct, bare ownership, full ownership]
inline constexpr Item SecondTriple{7, 'R', 3};
inline constexpr Item BaseCivile{8, 'R', 3};
inline constexpr Item Valeurs{9, 'R', 3};
inline constexpr Item Exonerations{10, 'R', 3};
inline constexpr Item Droits{11, 'R', 1};
inline constexpr Item ReserveUsufruit{12, 'T', 1};
inline constexpr Item Deduction{13, 'R', 1};
inline constexpr Item Origine{14, 'T', 8};
inline constexpr Item Aujourdhui{15, 'T', 1};
inline constexpr Item PourConjoint{18, 'T', 1};
inline constexpr Item Saisie{19, 'T', 1};
inline constexpr Item Entreprise{20, 'T', 1};
inline constexpr Item DateUsufruitier{23, 'T', 8};
inline constexpr Item AbattementPlafonne{24, 'T', 1};
inline constexpr Item MontantEligible{26, 'R', 1};
inline constexpr Item BienLegue{28, 'T', 17};
inline constexpr Item ASupprimer{31, 'T', 1};  // "O": to delete at the next rebuild
inline constexpr Item ValeurPlafonnee{33, 'R', 1};

inline constexpr Item kNommes[] = {Heritier, Categorie, Date,
    Numero, CategorieExoneration, PremierTriple, SecondTriple, BaseCivile, Valeurs, Exonerations,
    Droits, ReserveUsufruit, Deduction, Origine, Saisie, Entreprise, DateUsufruitier,
    AbattementPlafonne, MontantEligible, BienLegue, ASupprimer, ValeurPlafonnee,
    Aujourdhui, PourConjoint};

}  // namespace velmora::items::donation
