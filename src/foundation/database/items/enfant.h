// Items of ENFANT, one record per child of a dossier.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::enfant {

inline constexpr const char kFichier[] = "ENFANT";

inline constexpr Item Code{1, 'T', 9};  // dossier code (8) + parent digit ("3": of both)
inline constexpr Item Numero{2, 'T', 3};
inline constexpr Item Prenom{3, 'T', 20};
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Situation{6, 'T', 1};
inline constexpr Item Civilite{7, 'T', 1};
inline constexpr Item DateNaissance{8, 'T', 8};
inline constexpr Item Predecede{9, 'T', 1};
inline constexpr Item AgeLimite{11, 'B', 2};  // the age up to which the child counts as dependent
inline constexpr Item DateDeces{13, 'T', 8};
inline constexpr Item NbEnfants{20, 'B', 2};

inline constexpr Item kNommes[] = {Code, Prenom, Nom, Civilite, DateNaissance, AgeLimite,
    Numero, Situation, Predecede, DateDeces, NbEnfants};

}  // namespace velmora::items::enfant
