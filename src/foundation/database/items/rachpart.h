// Items of RACHPART, a single-premium contract paid out by yearly partial
// surrenders.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::rachpart {

inline constexpr const char kFichier[] = "RACHPART";

inline constexpr Item Dossier{1, 'T', 9};
inline constexpr Item Sequence{2, 'T', 3};
inline constexpr Item Libelle{3, 'T', 30};
inline constexpr Item DerniereAnnee{4, 'B', 2};
inline constexpr Item Montants{5, 'R', 2};  // premium, first withdrawal
inline constexpr Item Taux{6, 'R', 3};      // fees, yield, indexation
inline constexpr Item AnneePremierRetrait{7, 'B', 2};
inline constexpr Item Ages{9, 'T', 7};      // two texts of 3: at subscription, at start
inline constexpr Item UniteCompte{11, 'T', 1};
inline constexpr Item Abattement{12, 'T', 1};
inline constexpr Item DateSouscription{13, 'T', 8};
inline constexpr Item ContratExonere{14, 'T', 1};
inline constexpr Item TauxTMI{16, 'R', 1};
inline constexpr Item OptionFiscale{17, 'T', 0};  // a byte: 1, 2 or other

inline constexpr Item kNommes[] = {Dossier, Sequence, Libelle, DerniereAnnee, Montants, Taux,
                                   AnneePremierRetrait, Ages, UniteCompte, Abattement,
                                   DateSouscription, ContratExonere, TauxTMI, OptionFiscale};

}  // namespace velmora::items::rachpart
