// The amounts of a PARAMIR record by name. The tax routines number them from
// 0, the record's accessor from 1: read them through MontantIR, never by a
// bare index, so that the two countings never meet in a caller.
#pragma once

#include "foundation/database/work_areas.h"

namespace velmora {
namespace montants_ir {

inline constexpr int PlafondAbattementSalaires = 1;     // cap of the 10 % salary deduction
inline constexpr int PlafondParentIsole = 62;           // cap for a single parent's first child
inline constexpr int PlafondDemiPart = 63;              // cap of the advantage per half part
inline constexpr int PlafondReductionDom30 = 64;        // cap of the 30 % overseas reduction
inline constexpr int PlafondReductionDom40 = 65;        // cap of the 40 % overseas reduction
inline constexpr int MontantDecote = 66;                // décote threshold, single person
inline constexpr int SeuilRecouvrement = 67;            // net tax below which nothing is collected
inline constexpr int PlafondDeficitFoncier = 69;        // rental deficit set against global income
inline constexpr int PlafondDeficitFoncierMajore = 70;  // its raised ceiling
inline constexpr int PlafondDemiPartSpecifique = 74;    // half part of a person who raised a child alone
inline constexpr int SeuilDecoteCommune = 75;           // décote threshold, joint declaration
inline constexpr int TauxDecote = 76;                   // décote rate (1, 0.75, 0.4525)
inline constexpr int PlancherAbattementSalaires = 77;   // floor of the 10 % salary deduction
inline constexpr int PlancherAbattementPensions = 78;   // floor of the 10 % pension deduction
inline constexpr int PlafondAbattementPensions = 79;    // household cap of the pension deduction
inline constexpr int MontantAbattementImmoRapport = 87; // per-person base, tourist-residence reduction
inline constexpr int PlafondInteretsReprise = 99;       // yearly takeover-loan interest, single person
inline constexpr int PlafondTravauxMalraux = 103;       // yearly works ceiling, Malraux from 2009
// Investment ceiling of the Scellier, Duflot and Pinel reductions, also the
// ceiling of the cost price on which the Censi-Bouvard reduction is based.
inline constexpr int PlafondInvestissementLocatif = 104;
inline constexpr int PlafondPrixRevientAchevement = 106;  // cost price, 5 % completion reduction

}  // namespace montants_ir

// Amount n (0-based) of the loaded year's record; 0 when none is loaded.
inline double MontantIR(int n) { return RParamIR ? RParamIR->Valeur(n + 1) : 0.0; }

}  // namespace velmora
