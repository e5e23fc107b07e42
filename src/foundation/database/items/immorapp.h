// Items of IMMORAPP, a let property (rubric "02..."), with the assumptions
// of its sale study.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::immorapp {

inline constexpr const char kFichier[] = "IMMORAPP";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Valeur{4, 'R', 1};  // value today
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Loyer{6, 'R', 1};   // a year
inline constexpr Item Origine{7, 'T', 1};
inline constexpr Item TypeAcquisition{8, 'T', 5};
inline constexpr Item DateAcquisition{9, 'T', 8};
inline constexpr Item Donation{10, 'T', 1};
inline constexpr Item MonumentHistorique{11, 'T', 1};
inline constexpr Item ExonerationIFI{12, 'T', 1};
inline constexpr Item ValeurAcquisition{13, 'R', 1};
inline constexpr Item RevenuFoncierFiscal{14, 'R', 1};  // the taxable rental income
inline constexpr Item TaxeFonciere{15, 'R', 1};
inline constexpr Item TaxeHabitation{16, 'R', 1};
inline constexpr Item Adresse{17, 'T', 30};
inline constexpr Item CodePostal{18, 'T', 5};
inline constexpr Item Ville{19, 'T', 30};
inline constexpr Item Emprunt{22, 'T', 1};
inline constexpr Item PremiereVente{23, 'T', 1};
inline constexpr Item Travaux{25, 'R', 5};
inline constexpr Item AnneesTravaux{26, 'T', 24};
inline constexpr Item DureeEtude{27, 'B', 2};
// Inflation, the contract's yield, the property's growth and the rents'
// growth, in percent a year.
inline constexpr Item TauxComparaison{28, 'R', 4};
inline constexpr Item FraisEntree{29, 'R', 1};  // hundredths of a percent
inline constexpr Item Evolution{30, 'R', 2};
inline constexpr Item DateConstruction{35, 'T', 8};
inline constexpr Item FraisAcquisition{41, 'R', 1};
inline constexpr Item UnitesCompte{45, 'T', 1};
inline constexpr Item Meuble{67, 'T', 5};
inline constexpr Item Detention{75, 'T', 1};  // "3": held by both, half each

inline constexpr Item kNommes[] = {
    CodeClient, Rubrique, Numero, Valeur, Libelle, Loyer, Origine, TypeAcquisition, DateAcquisition,
    Donation, MonumentHistorique, ExonerationIFI, ValeurAcquisition, RevenuFoncierFiscal,
    TaxeFonciere, TaxeHabitation, Adresse, CodePostal, Ville, Emprunt, PremiereVente, Travaux,
    AnneesTravaux, DureeEtude, TauxComparaison, FraisEntree, Evolution, DateConstruction,
    FraisAcquisition, UnitesCompte, Detention,
    Meuble};

}  // namespace velmora::items::immorapp
