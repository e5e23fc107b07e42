// Items of IMMOBUSA, a property held for the household's own use (rubric
// "01001" main residence, "01002" secondary residences, "01003" used for a
// profession, "01999" other), with the assumptions of its sale study.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::immobusa {

inline constexpr const char kFichier[] = "IMMOBUSA";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};   // value today
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Montant2{6, 'R', 1};  // acquisition value
inline constexpr Item Origine{7, 'T', 1};   // "A"/"V" made by a simulation
inline constexpr Item TypeAcquisition{8, 'T', 5};
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item Donation{10, 'T', 1};
inline constexpr Item MonumentHistorique{11, 'T', 1};
inline constexpr Item ExonerationIFI{12, 'T', 1};
inline constexpr Item Montant3{13, 'R', 1};  // property tax
inline constexpr Item Montant4{14, 'R', 1};  // housing tax
inline constexpr Item Adresse{15, 'T', 30};
inline constexpr Item CodePostal{16, 'T', 5};
inline constexpr Item Ville{17, 'T', 30};
inline constexpr Item FichiersLies{18, 'T', 26};  // three names of 8 side by side
inline constexpr Item ClesLiees{19, 'T', 53};     // three keys of 17 side by side
inline constexpr Item Emprunt{20, 'T', 1};
// Two flags side by side: a first sale; the first sale of a secondary home.
inline constexpr Item PremiereVente{21, 'T', 3};
inline constexpr Item Travaux{23, 'R', 5};
inline constexpr Item AnneesTravaux{24, 'T', 24};  // five years of 4 side by side
inline constexpr Item DureeEtude{25, 'B', 2};
// Inflation, the contract's yield and the property's growth, in percent a
// year; the fourth is not used for this kind of property.
inline constexpr Item TauxComparaison{26, 'R', 4};
inline constexpr Item FraisEntree{27, 'R', 1};  // hundredths of a percent
// The yearly evolution of the value, then the same net of inflation
// (fractions).
inline constexpr Item Evolution{28, 'R', 2};
inline constexpr Item CleCommentaire{34, 'T', 25};
inline constexpr Item FraisAcquisition{35, 'R', 1};
inline constexpr Item Marque{36, 'T', 1};
inline constexpr Item UnitesCompte{39, 'T', 1};  // "O": a unit-linked contract

inline constexpr Item kNommes[] = {
    CodeClient,   Rubrique,       Numero,          Montant,        Libelle,      Montant2,
    Origine,      TypeAcquisition, DateDebut,      Donation,       MonumentHistorique,
    ExonerationIFI, Montant3,     Montant4,        Adresse,        CodePostal,   Ville,
    FichiersLies, ClesLiees,      Emprunt,         PremiereVente,  Travaux,      AnneesTravaux,
    DureeEtude,   TauxComparaison, FraisEntree,    Evolution,      CleCommentaire,
    FraisAcquisition, Marque,     UnitesCompte};

}  // namespace velmora::items::immobusa
