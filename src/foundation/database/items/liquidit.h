// Items of LIQUIDIT, an account or savings plan of the dossier (rubrics
// "05..."), with the yearly payments and withdrawals a projection assumes.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::liquidit {

inline constexpr const char kFichier[] = "LIQUIDIT";

inline constexpr Item Montant{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item Titulaire{14, 'T', 1};  // "3": held by both, half each
inline constexpr Item NonDenoue15{15, 'T', 1};
inline constexpr Item HorsSuccession{16, 'T', 1};
inline constexpr Item Groupe3{24, 'T', 1};
inline constexpr Item NonDenoue25{25, 'T', 1};
inline constexpr Item VersementAnnuel{51, 'R', 1};
inline constexpr Item RetraitAnnuel{52, 'R', 1};

inline constexpr Item kNommes[] = {Montant,   Libelle,         DateDebut,
                                   Titulaire, VersementAnnuel, RetraitAnnuel,
    NonDenoue15, HorsSuccession, Groupe3, NonDenoue25};

}  // namespace velmora::items::liquidit
