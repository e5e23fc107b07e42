// Items that several files hold in the same place, for the readers that walk
// those files alike without knowing which one they were given. Each file's
// own list may name the same items again.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::communs {

// The dossier code split in three: the adviser's number, the number, the
// person's digit.
inline constexpr Item Utilisateur{1, 'T', 2};
inline constexpr Item Numero{2, 'T', 6};
inline constexpr Item Personne{3, 'T', 1};
inline constexpr const char* kFichiersCodeDecoupe[] = {"CLIENT", "DOSSIER"};

// The dossier code and the person's digit in one item, at the head of the
// records of a dossier's relatives and holdings.
inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr const char* kFichiersCodeClient[] = {
    "ACTIFPRE", "AUTREVAL", "CAUTIONS", "DEPENSES", "DETTES",   "DONATEUR", "EMPRUNTS", "ENFANT",
    "FONCIER",  "IMMOBUSA", "IMMORAPP", "IMPOTS",   "LIQUIDIT", "PARTASSU", "PARTICIP", "PREVBASE",
    "PREVCOMP", "PREVPERS", "PRIMEUNI", "RETRAITE", "RETRPERS", "RETRSOUH", "REVENUS",  "SUCCRESE",
    "VALMOBIL"};

// The year, at the head of the yearly parameter files.
inline constexpr Item Annee{1, 'T', 4};
inline constexpr const char* kFichiersAnnuels[] = {"EROSION", "PARAMIR", "PLAFSECU"};

}  // namespace velmora::items::communs
