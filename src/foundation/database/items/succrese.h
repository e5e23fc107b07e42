// Items of SUCCRESE, one heir of a person: the deceased's code, the heir's
// class ("1" direct line, "4" spouse, "2" others) and number, then who the
// heir is.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::succrese {

inline constexpr const char kFichier[] = "SUCCRESE";

inline constexpr Item Defunt{1, 'T', 9};
inline constexpr Item Classe{2, 'T', 1};
inline constexpr Item Numero{3, 'T', 3};
inline constexpr Item Nom{4, 'T', 20};
inline constexpr Item Prenom{5, 'T', 20};
inline constexpr Item DateNaissance{6, 'T', 8};
inline constexpr Item Exclu{7, 'T', 1};  // "O": predeceased, taxed only through a representative
inline constexpr Item Lien{8, 'T', 5};  // the kinship code, labelled in ANNEXE
inline constexpr Item DateDeces{9, 'T', 8};
inline constexpr Item Sexe{12, 'T', 1};
inline constexpr Item NbEnfants{13, 'B', 2};
inline constexpr Item NbRepresentants{14, 'B', 2};
// Items 15 to 24 hold six reals: three at the first death, three at the
// second; 25 to 43 two reals, one for each.
inline constexpr Item Part{15, 'R', 6};
inline constexpr Item Droits{16, 'R', 6};
inline constexpr Item Rapport{17, 'R', 6};
inline constexpr Item PartAjoutee{19, 'R', 6};  // legacies, added to the taxable share
inline constexpr Item PartRetiree{20, 'R', 6};  // exempt parts, taken off the taxable share
inline constexpr Item PartExoneree{21, 'R', 6};
inline constexpr Item PartRepresentee{22, 'R', 6};
inline constexpr Item AjouteeRepresentee{23, 'R', 6};
inline constexpr Item RetireeRepresentee{24, 'R', 6};
inline constexpr Item DroitsDonations{25, 'R', 2};
inline constexpr Item Handicape{26, 'T', 1};
inline constexpr Item DateHandicap{27, 'T', 8};
inline constexpr Item HeritierRepresente{28, 'T', 13};  // the predeceased heir represented
inline constexpr Item AbattementUtilise{29, 'R', 2};
inline constexpr Item AbattementRestant{30, 'R', 2};
inline constexpr Item Dons1{32, 'R', 2};
inline constexpr Item Dons2{33, 'R', 2};
inline constexpr Item Legs1{34, 'R', 2};
inline constexpr Item Legs2{35, 'R', 2};
inline constexpr Item AssuranceHorsPrelevement{36, 'R', 2};  // life insurance outside the levy
inline constexpr Item AssuranceApres70{37, 'R', 2};
inline constexpr Item AssuranceExoneree{38, 'R', 2};  // the allowance's share of life insurance
inline constexpr Item AssuranceTaxable{39, 'R', 2};  // life insurance subject to duties
inline constexpr Item Manuel{41, 'T', 1};  // "N": computed, never saved
inline constexpr Item Exoneration{42, 'R', 2};
inline constexpr Item CapitauxNets{43, 'R', 2};  // net capitals of life insurance
inline constexpr Item Prelevements{46, 'R', 1};  // life-insurance levies, taken off the spouse's
inline constexpr Item PartAbattementGlobal{48, 'R', 1};
inline constexpr Item Renonce{49, 'T', 1};  // "O": renounced; only the legacies are taxed

inline constexpr Item kNommes[] = {Defunt, Classe, Numero, Nom, Prenom, DateNaissance, Lien, Exclu,
    DateDeces, Sexe, NbEnfants, NbRepresentants, Part, Droits, Rapport, PartAjoutee, PartRetiree,
    PartRepresentee, AjouteeRepresentee, RetireeRepresentee, DroitsDonations, Handicape,
    DateHandicap, HeritierRepresente, AbattementUtilise, AbattementRestant, Dons1, Dons2, Legs1,
    Legs2, AssuranceHorsPrelevement, AssuranceApres70, AssuranceExoneree, AssuranceTaxable, Manuel,
    Exoneration, CapitauxNets, Prelevements, PartAbattementGlobal, Renonce, PartExoneree};

}  // namespace velmora::items::succrese
