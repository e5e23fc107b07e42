// Items of DOSSIER, the index of the installation's dossiers: one record per
// dossier, with the workstation that has it loaded.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::dossier {

inline constexpr const char kFichier[] = "DOSSIER";

inline constexpr Item Utilisateur{1, 'T', 2};  // the adviser's number: the code's first part
inline constexpr Item Numero{2, 'T', 6};
inline constexpr Item Personne{3, 'T', 1};  // always "1"
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Prenom{5, 'T', 20};
inline constexpr Item Etat{6, 'T', 1};  // "N" when the record is made
inline constexpr Item Poste{8, 'T', 8};  // blank when no workstation holds it
inline constexpr Item DateCreation{9, 'T', 8};
inline constexpr Item DateModification{10, 'T', 8};

inline constexpr Item kNommes[] = {Utilisateur, Numero,       Nom,
                                   Prenom,      Poste,        DateCreation,
                                   DateModification,
    Personne, Etat};

}  // namespace velmora::items::dossier
