// Items of ADRESSES, an address of the dossier (the household's is number
// "001").
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::adresses {

inline constexpr const char kFichier[] = "ADRESSES";

inline constexpr Item Utilisateur{1, 'T', 2};  // the dossier code in two parts
inline constexpr Item Numero{2, 'T', 6};
inline constexpr Item Ordre{3, 'T', 3};
inline constexpr Item Lignes{4, 'T', 212};  // three texts of 70 side by side
inline constexpr Item CodePostal{5, 'T', 5};
inline constexpr Item Ville{6, 'T', 70};
inline constexpr Item Telephone{7, 'T', 15};
inline constexpr Item Telecopie{8, 'T', 15};
inline constexpr Item Marqueur{11, 'T', 1};  // "E"
inline constexpr Item Email{12, 'T', 60};

inline constexpr Item kNommes[] = {Lignes, CodePostal, Ville, Telephone, Telecopie,
    Utilisateur, Numero, Ordre, Marqueur,
    Email};

}  // namespace velmora::items::adresses
