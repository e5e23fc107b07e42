// The amounts of a PARAMIR record by name. The tax routines number them from
// 0, the record's accessor from 1: read them through MontantIR, never by a
// bare index, so that the two countings never meet in a caller.
#pragma once

#include "foundation/database/work_areas.h"

namespace velmora {
namespace montants_ir {

inline constexpr int PlafondAbattementSalaires = 1;     // cap of the 10 % salary deduction
inline constexpr int PlafondParentIsole = 62;         // cap of the first child's part, single parent
inline constexpr int PlafondDemiPart = 63;            // cap of the advantage of a half part
inline constexpr int PlafondReductionDom30 = 64;      // cap of the 30 % overseas reduction
inline constexpr int PlafondReductionDom40 = 65;      // cap of the 40 % overseas reduction
inline constexpr int MontantDecote = 66;              // décote threshold, single declaration
inline constexpr int SeuilRecouvrement = 67;          // collection threshold
inline constexpr int PlafondDemiPartSpecifique = 74;  // cap of the half part of one who raised children
inline constexpr int SeuilDecoteCommune = 75;           // décote threshold, joint declaration
inline constexpr int TauxDecote = 76;                   // décote rate (1, 0.75, 0.4525)
inline constexpr int PlancherAbattementSalaires = 77;   // floor of the 10 % salary deduction
inline constexpr int PlancherAbattementPensions = 78;   // floor of the 10 % pension deduction
inline constexpr int PlafondAbattementPensions = 79;    // household cap of the pension deduction

}  // namespace montants_ir

// Amount n (0-based) of the loaded year's record; 0 when none is loaded.
inline double MontantIR(int n) { return RParamIR ? RParamIR->Valeur(n + 1) : 0.0; }

}  // namespace velmora
