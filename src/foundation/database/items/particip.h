// Items of PARTICIP, a holding in a company or a sole proprietorship (one
// record per owner person).
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::particip {

inline constexpr const char kFichier[] = "PARTICIP";

inline constexpr Item CodePersonne{1, 'T', 9};
inline constexpr Item Rubrique{2, 'T', 5};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Montant{4, 'R', 1};
inline constexpr Item Libelle{5, 'T', 30};
inline constexpr Item Coefficient{6, 'R', 1};
inline constexpr Item TypeSimulation{7, 'T', 1};
inline constexpr Item TypeAcquisition{8, 'T', 5};
inline constexpr Item DateDebut{9, 'T', 8};
inline constexpr Item Donation{10, 'T', 1};
inline constexpr Item ExonerationIFI{12, 'T', 1};
inline constexpr Item PrelevementLiberatoire{13, 'T', 1};
inline constexpr Item MontantPrelevement{14, 'R', 1};
inline constexpr Item ValeurSociete{15, 'R', 1};
inline constexpr Item Societe{16, 'T', 8};
inline constexpr Item FichiersLies{17, 'T', 35};  // four names of 8 side by side
inline constexpr Item ClesLiees{18, 'T', 71};     // four keys of 17 side by side
inline constexpr Item Copie{19, 'T', 1};  // "O" on a copy made for a simulation
inline constexpr Item SoumiseIS{20, 'T', 1};
inline constexpr Item Emprunt{21, 'T', 1};
inline constexpr Item TypeRevenu{22, 'T', 5};
inline constexpr Item RevenuNet{23, 'R', 1};
inline constexpr Item RevenuBrut{24, 'R', 1};
inline constexpr Item AGA{25, 'T', 1};
inline constexpr Item Dividendes{26, 'R', 1};
inline constexpr Item ValeurAcquisition{28, 'R', 1};
inline constexpr Item Detention{29, 'T', 1};
inline constexpr Item ValeurNette{30, 'R', 1};
inline constexpr Item CleCommentaire{31, 'T', 25};
inline constexpr Item ConventionAssocies{32, 'T', 1};
inline constexpr Item Marque{33, 'T', 1};
inline constexpr Item Valeur35{35, 'R', 1};
inline constexpr Item Revenu{36, 'R', 1};
inline constexpr Item Valeur37{37, 'R', 1};
inline constexpr Item RegimeTransmission{38, 'T', 1};  // "1", "2" (article 41), "3"
inline constexpr Item Dirigeant{39, 'T', 1};
inline constexpr Item CreancesEntreprise{42, 'R', 1};
inline constexpr Item DettesEntreprise{46, 'R', 1};
inline constexpr Item Base54{54, 'R', 1};
inline constexpr Item Base55{55, 'R', 1};
inline constexpr Item FractionPacte{60, 'R', 1};
// Numbers of shares: 32-bit integers where the layout table says a single.
inline constexpr Item NombreTitres{69, 'R', 1};
inline constexpr Item FormeJuridique{74, 'T', 5};
inline constexpr Item Regime{77, 'T', 5};
inline constexpr Item Ventes{79, 'R', 1};
inline constexpr Item Prestations{80, 'R', 1};
inline constexpr Item NombreTitresTotal{81, 'R', 1};
inline constexpr Item RaisonSociale{82, 'T', 30};
inline constexpr Item CleImmobilierEntreprise{87, 'T', 28};

inline constexpr Item kNommes[] = {
    CodePersonne, Rubrique, Numero, Montant, Libelle, Coefficient, TypeSimulation, TypeAcquisition,
    DateDebut, Donation, ExonerationIFI, PrelevementLiberatoire, MontantPrelevement, ValeurSociete,
    Societe, FichiersLies, ClesLiees, SoumiseIS, Emprunt, TypeRevenu, RevenuNet, RevenuBrut, AGA,
    Dividendes, ValeurAcquisition, Detention, ValeurNette, CleCommentaire, ConventionAssocies,
    Marque, Revenu, RegimeTransmission, Dirigeant, CreancesEntreprise, DettesEntreprise,
    NombreTitres, FormeJuridique, Regime, Ventes, Prestations, NombreTitresTotal, RaisonSociale,
    CleImmobilierEntreprise,
    Copie, Valeur35, Valeur37, Base54, Base55, FractionPacte};

}  // namespace velmora::items::particip
