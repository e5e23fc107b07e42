// Items of SOCIETE, a company of the installation's dossiers: its code (the
// adviser's number, then its own) and its name.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::societe {

inline constexpr const char kFichier[] = "SOCIETE";

inline constexpr Item Utilisateur{1, 'T', 2};
inline constexpr Item Numero{2, 'T', 6};
inline constexpr Item Nom{3, 'T', 30};

inline constexpr Item kNommes[] = {Utilisateur, Numero, Nom};

}  // namespace velmora::items::societe
