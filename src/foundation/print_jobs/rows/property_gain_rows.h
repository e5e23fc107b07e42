// The row codes of the study of selling a property and placing the net
// proceeds on a life-insurance contract, compared with keeping it: shared by
// its two producers, the capital-gain reports and the tests of both.
#pragma once

namespace velmora {

inline constexpr const char* kCodeImpressionPlusValueUsage = "IMPPLUVAIM";
inline constexpr const char* kCodeImpressionPlusValueRapport = "IMPPLUVAIR";

inline constexpr const char* kLigneCleBienPlusValue = "IWCLEF17";
// 1 label, 2 acquisition date, 3 acquisition value, 4 revalued cost, 5 value
// today, 6 to 9 the paragraphs (first sale, evolution, works, gain).
inline constexpr const char* kLigneGeneralPlusValue = "IWPVGENE";
// 1 value today, 2 loans due, 3 property taxes, 4 tax on the gain, 5 (let
// property) income tax of the rent up to the sale.
inline constexpr const char* kLigneCalculPlusValue = "IWPVCALCUL";
// The comparison's assumptions: 1 duration, 2 inflation, 3 net amount
// placed, 4 yield (gross, net of levies), 5 entry fees, 6 value, then own
// use 7 growth; let property 7 net rent, 8 growth, 9 rents' growth.
inline constexpr const char* kLigneSimulationPlusValue = "IWPVSIMUL";
// One row a year: the year, then the comparison's columns.
inline constexpr const char* kLigneTableauPlusValue = "IWPVTAB";

}  // namespace velmora
