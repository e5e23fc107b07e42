// Items of REVENUS, one yearly income of the dossier (rubrics "40..."), some
// linked to the asset they come from.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::revenus {

inline constexpr const char kFichier[] = "REVENUS";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Montant2{6, 'R', 1};
inline constexpr Item Origine{7, 'T', 1};  // "V": sold in a simulation, no longer counted
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item CleLiee{13, 'T', 17};  // the asset the income comes from
inline constexpr Item Societe{14, 'T', 8};  // the company code of a business income
inline constexpr Item MontantRetenu{15, 'R', 1};
inline constexpr Item Marque{21, 'T', 1};  // a letter that marks the generated rows
// Opens with the 16-bit number of the module that added the row.
inline constexpr Item CodeModule{22, 'B', 228};
inline constexpr Item TauxAnnuels{26, 'R', 50};  // by year of the projection
inline constexpr Item MontantsAnnuels{30, 'R', 50};
inline constexpr Item Influence{32, 'T', 0};  // one byte

inline constexpr Item kNommes[] = {CodeClient, Rubrique, Numero,    Montant, Libelle,
                                   Montant2,   Origine,  DateDebut, CleLiee, MontantRetenu,
    Societe, Marque, TauxAnnuels, MontantsAnnuels, Influence, CodeModule};

}  // namespace velmora::items::revenus
