// Items of MADELIN, a self-employed person's Madelin record: the margins and
// contributions by retirement and provident scheme, and the assumptions of
// the study.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::madelin {

inline constexpr const char kFichier[] = "MADELIN";

inline constexpr Item CodeClient{1, 'T', 9};
inline constexpr Item MargesRetraite{2, 'R', 4};
inline constexpr Item MargesPrevoyance{3, 'R', 3};
inline constexpr Item LimitesLegales{5, 'R', 3};
inline constexpr Item CotisationsActuelles{6, 'R', 3};
inline constexpr Item MargesDisponibles{7, 'R', 3};
inline constexpr Item Cotisations{8, 'R', 2};
// Fees, growth of the contributions, yield, indexation of the annuity, fees
// of the first contribution, management fees.
inline constexpr Item Taux{9, 'R', 6};
inline constexpr Item TauxInflation{11, 'R', 1};
inline constexpr Item CodeReversion{12, 'R', 1};
inline constexpr Item CodeTauxTechnique{14, 'R', 1};
inline constexpr Item ExonerationPrelevements{16, 'T', 1};
inline constexpr Item DeductionIntegrale{17, 'T', 1};

inline constexpr Item kNommes[] = {CodeClient,           MargesRetraite,    MargesPrevoyance,
                                   LimitesLegales,       CotisationsActuelles, MargesDisponibles,
                                   Cotisations,          Taux,              TauxInflation,
                                   CodeReversion,        CodeTauxTechnique, ExonerationPrelevements,
                                   DeductionIntegrale};

}  // namespace velmora::items::madelin
