// Items of FONCIER, a land holding (one record per holding, "3" in the
// client code for the couple's common holding).
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::foncier {

inline constexpr const char kFichier[] = "FONCIER";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Valeur{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item RevenuAnnuel{6, 'R', 1};
inline constexpr Item Origine{7, 'T', 1};  // "A"/"V" made by a simulation
inline constexpr Item TypeAcquisition{8, 'T', 5};
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item Donation{10, 'T', 1};
inline constexpr Item Drapeau78{11, 'T', 1};
inline constexpr Item ExonerationIFI{12, 'T', 1};
inline constexpr Item Montant3{13, 'R', 1};
inline constexpr Item TaxeFonciere{14, 'R', 1};
inline constexpr Item BailLongTerme{15, 'T', 1};
inline constexpr Item FichiersLies{17, 'T', 26};  // three names of 8 side by side
inline constexpr Item ClesLiees{18, 'T', 53};     // three keys of 17 side by side
inline constexpr Item Emprunt{19, 'T', 1};
inline constexpr Item CleCommentaire{25, 'T', 25};
inline constexpr Item Marque{26, 'T', 1};

inline constexpr Item kNommes[] = {CodeClient, Rubrique,      Numero,         Valeur,
                                   Libelle,    RevenuAnnuel,  Origine,        TypeAcquisition,
                                   DateDebut,  Donation,      Drapeau78,      ExonerationIFI,
                                   Montant3,   TaxeFonciere,  BailLongTerme,  FichiersLies,
                                   ClesLiees,  Emprunt,       CleCommentaire, Marque};

}  // namespace velmora::items::foncier
