// Items of DEPENSES, one yearly charge of the dossier (rubrics "5...").
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::depenses {

inline constexpr const char kFichier[] = "DEPENSES";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item DateFin{12, 'T', 8};
inline constexpr Item Marque{17, 'T', 1};  // a letter that marks the generated rows
inline constexpr Item TauxAnnuels{22, 'R', 50};  // by year of the projection
inline constexpr Item Repartition{23, 'R', 10};  // by category of movement
inline constexpr Item MontantsAnnuels{25, 'R', 50};
inline constexpr Item Influence{27, 'T', 0};  // one byte

inline constexpr Item kNommes[] = {CodeClient, Rubrique, Numero, Montant, Libelle, DateDebut,
    DateFin, Marque, TauxAnnuels, Repartition, MontantsAnnuels, Influence};

}  // namespace velmora::items::depenses
