// Items of CLIPART, the dossier's particulars kept per person.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::clipart {

inline constexpr const char kFichier[] = "CLIPART";

inline constexpr Item Code{1, 'T', 9};  // the person's code
inline constexpr Item Deduction{2, 'R', 1};
inline constexpr Item NombreParts{9, 'R', 1};  // the household's family-quotient shares
// Earlier years' property-income deficits: ten singles, then ten more.
inline constexpr Item DeficitsAnterieurs{10, 'R', 10};
inline constexpr Item DeficitsAnterieursSuite{11, 'R', 10};
inline constexpr Item DroitsSuccession{12, 'R', 2};  // the total duties of the deceased's heirs
inline constexpr Item CodeZ7K{27, 'T', 9};
inline constexpr Item RevenusEntreprise{28, 'R', 2};
inline constexpr Item SurcroitPacte{29, 'R', 1};
inline constexpr Item RevenuPacte{30, 'R', 1};
inline constexpr Item Residence{31, 'T', 5};
inline constexpr Item Expert{32, 'T', 60};
inline constexpr Item IndicateurSimulation{43, 'T', 1};  // "O": asset simulations exist
inline constexpr Item NumeroExterne{44, 'T', 30};
inline constexpr Item Monnaie{45, 'T', 1};
// The date the dossier's situation is taken at (AAAAMMJJ); every reader of the
// study date goes through this item.
inline constexpr Item DateSituation{53, 'T', 8};
inline constexpr Item CommuneNaissance{54, 'T', 30};
inline constexpr Item DepartementNaissance{55, 'T', 3};
inline constexpr Item OptionFiscale{79, 'T', 1};

inline constexpr Item kNommes[] = {
    Code, NombreParts, DeficitsAnterieurs, DeficitsAnterieursSuite, DroitsSuccession,
    RevenusEntreprise, SurcroitPacte, RevenuPacte, Residence, IndicateurSimulation, Monnaie,
    DateSituation, OptionFiscale,
    Deduction,
    CodeZ7K, Expert, NumeroExterne, CommuneNaissance, DepartementNaissance};

}  // namespace velmora::items::clipart
