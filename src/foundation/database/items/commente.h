// Items of COMMENTE, one line of the adviser's note on an item of a dossier.
// The note's key is the dossier, the record it is on and the note's number;
// each line adds its own number.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::commente {

inline constexpr const char kFichier[] = "COMMENTE";

inline constexpr Item Dossier{1, 'T', 8};
inline constexpr Item Personne{2, 'T', 9};  // ends with "1"
inline constexpr Item NumeroNote{3, 'T', 5};
inline constexpr Item Ligne{4, 'T', 3};
inline constexpr Item Texte{5, 'T', 70};
inline constexpr Item Marqueur{6, 'T', 1};  // "E"

inline constexpr Item kNommes[] = {Texte,
    Dossier, Personne, NumeroNote, Ligne, Marqueur};

}  // namespace velmora::items::commente
