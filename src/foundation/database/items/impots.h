// Items of IMPOTS, the household's tax rows (rubric "51001" income tax,
// "51003" property tax, "51004" housing tax, "51005" IFI...), some linked to
// the asset they are due on.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::impots {

inline constexpr const char kFichier[] = "IMPOTS";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Origine{7, 'T', 1};
inline constexpr Item FichierLie{15, 'T', 8};
inline constexpr Item CleLiee{16, 'T', 17};
inline constexpr Item Montants{20, 'R', 12};
// Slots of Montants (from 0) of an income-tax row (rubric "51001"): the net
// tax, and the social levies on capital income paid with it. The return's
// amount is the net tax alone.
inline constexpr int kImpotNet = 9;
inline constexpr int kPrelevementsSociaux = 10;
inline constexpr Item Marque{26, 'T', 1};
inline constexpr Item TauxAnnuels{32, 'R', 50};  // by year of the projection
inline constexpr Item MontantsAnnuels{34, 'R', 50};
inline constexpr Item Influence{36, 'T', 0};  // one byte

inline constexpr Item kNommes[] = {CodeClient, Rubrique,   Numero,  Montant,  Libelle,
                                   Origine,    FichierLie, CleLiee, Montants, Marque,
    TauxAnnuels, MontantsAnnuels, Influence};

}  // namespace velmora::items::impots
