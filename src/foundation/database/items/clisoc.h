// Items of CLISOC, a person's record as partner of a company.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::clisoc {

inline constexpr const char kFichier[] = "CLISOC";

inline constexpr Item Client{1, 'T', 9};
inline constexpr Item Societe{2, 'T', 8};
inline constexpr Item NatureRevenu{6, 'T', 1};
inline constexpr Item DureeAutresUnions{17, 'B', 2};
inline constexpr Item AgeRetraite{25, 'B', 2};
inline constexpr Item Designation{53, 'T', 20};
inline constexpr Item Prenom{54, 'T', 20};
inline constexpr Item Civilite{56, 'T', 1};
inline constexpr Item SituationFamille{57, 'T', 1};
inline constexpr Item DateNaissance{62, 'T', 8};
inline constexpr Item DesignationConjoint{63, 'T', 20};
inline constexpr Item PrenomConjoint{64, 'T', 20};
inline constexpr Item DateNaissanceConjoint{66, 'T', 8};
inline constexpr Item CiviliteConjoint{67, 'T', 1};
inline constexpr Item NbEnfants{68, 'B', 2};
inline constexpr Item NbEnfantsACharge{69, 'B', 2};
inline constexpr Item DateMariage{70, 'T', 8};
inline constexpr Item Revenu{78, 'R', 1};
inline constexpr Item TauxComplSalarie{79, 'R', 4};

inline constexpr Item kNommes[] = {
    Client,           Societe,       NatureRevenu,        DureeAutresUnions,
    AgeRetraite,      Designation,   Prenom,              Civilite,
    SituationFamille, DateNaissance, DesignationConjoint, PrenomConjoint,
    DateNaissanceConjoint, CiviliteConjoint, NbEnfants, NbEnfantsACharge,
    DateMariage,      Revenu,        TauxComplSalarie};

}  // namespace velmora::items::clisoc
