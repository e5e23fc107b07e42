// Items of the head that the records of a dossier's assets, debts, incomes,
// charges and taxes share, for the readers that walk several of those files
// alike. Each file's own list names the same items again where it differs.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::poste {

inline constexpr Item CodeClient{1, 'T', 9};  // dossier code (8) + holder digit
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};  // an asset's value, a flow's yearly amount
inline constexpr Item Libelle{5, 'T', 30};

// Only the files of kFichiersTeteLongue keep these four in those places.
inline constexpr Item Montant2{6, 'R', 1};  // an asset's yearly income, a debt's repayment
inline constexpr Item Origine{7, 'T', 1};   // "V": sold in a simulation, no longer counted
inline constexpr Item TypeAcquisition{8, 'T', 5};
inline constexpr Item DateDebut{9, 'T', 8};

inline constexpr Item kNommes[] = {CodeClient, Rubrique, Numero,          Montant,  Libelle,
                                   Montant2,   Origine,  TypeAcquisition, DateDebut};

inline constexpr const char* kFichiersTete[] = {
    "ACTIFPRE", "AUTREVAL", "CAUTIONS", "DEPENSES", "DETTES",   "EMPRUNTS", "FONCIER", "IMMOBUSA",
    "IMMORAPP", "IMPOTS",   "LIQUIDIT", "PARTASSU", "PARTICIP", "PREVBASE", "PREVCOMP", "PREVPERS",
    "PRIMEUNI", "RETRAITE", "RETRPERS", "RETRSOUH", "REVENUS",  "VALMOBIL"};
inline constexpr const char* kFichiersTeteLongue[] = {
    "ACTIFPRE", "AUTREVAL", "CAUTIONS", "DEPENSES", "DETTES",   "EMPRUNTS", "FONCIER", "IMMOBUSA",
    "IMMORAPP", "IMPOTS",   "LIQUIDIT", "PARTICIP", "PRIMEUNI", "REVENUS",  "VALMOBIL"};

}  // namespace velmora::items::poste
