// Items of SALCLI, one year of a person's salaried career.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::salcli {

inline constexpr const char kFichier[] = "SALCLI";

inline constexpr Item Annee{3, 'T', 4};
inline constexpr Item Salaire{4, 'R', 1};
inline constexpr Item AuPlafond{5, 'T', 1};
inline constexpr Item Trimestres{11, 'T', 0};  // one byte

inline constexpr Item kNommes[] = {Annee, Salaire, AuPlafond, Trimestres};

}  // namespace velmora::items::salcli
