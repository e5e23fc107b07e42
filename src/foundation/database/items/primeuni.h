// Items of PRIMEUNI, a life-insurance contract of the dossier, with the yearly
// payments and withdrawals a projection assumes.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::primeuni {

inline constexpr const char kFichier[] = "PRIMEUNI";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};  // the contract's value
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Montant2{6, 'R', 1};
inline constexpr Item DateSouscription{9, 'T', 8};
inline constexpr Item Primes{14, 'R', 1};
inline constexpr Item Rendement{15, 'R', 1};  // a fraction a year
inline constexpr Item Genre{16, 'T', 5};      // "07003" whole life, "07004" movements only
inline constexpr Item ExonerationPrelevements{17, 'T', 1};
inline constexpr Item HorsSuccession{22, 'T', 3};
inline constexpr Item Retraits{30, 'R', 2};
inline constexpr Item ClauseDemembree{33, 'T', 1};
inline constexpr Item NonDenoue{34, 'T', 1};
inline constexpr Item Sortie{47, 'T', 1};
inline constexpr Item RetraitAnnuel{72, 'R', 1};
inline constexpr Item VersementAnnuel{73, 'R', 1};
inline constexpr Item Abattement{83, 'T', 1};

inline constexpr Item kNommes[] = {CodeClient, Rubrique,        Numero,        Montant,
                                   Libelle,    Montant2,        DateSouscription, Primes,
                                   Rendement,  Genre,           ExonerationPrelevements,
                                   Retraits,   RetraitAnnuel,   VersementAnnuel,
    HorsSuccession, ClauseDemembree, NonDenoue, Sortie, Abattement};

}  // namespace velmora::items::primeuni
