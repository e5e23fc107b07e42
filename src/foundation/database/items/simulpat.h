// Items of SIMULPAT, one asset simulation: the dossier it was made from, the
// copy dossier it works on, its label and when it was made.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::simulpat {

inline constexpr const char kFichier[] = "SIMULPAT";

inline constexpr Item Dossier{1, 'T', 9};
inline constexpr Item Copie{2, 'T', 9};
// Sixteen lines of 70 side by side; read as a text, the first is the label.
inline constexpr Item Libelle{3, 'T', 1135};
inline constexpr Item Date{4, 'T', 8};   // AAAAMMJJ
inline constexpr Item Heure{5, 'T', 4};  // HHMM
inline constexpr Item Marqueur{6, 'T', 1};  // "E"

inline constexpr Item kNommes[] = {Dossier, Copie, Libelle, Date, Heure,
    Marqueur};

}  // namespace velmora::items::simulpat
