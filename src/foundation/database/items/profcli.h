// Items of PROFCLI, the pension rights of one person in one profession (and
// company), as the pension engine computes and stores them. The two-real
// items hold the acquired then the foreseeable part; reductions are stored
// positive.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::profcli {

inline constexpr const char kFichier[] = "PROFCLI";

inline constexpr Item Client{1, 'T', 9};
inline constexpr Item Profession{2, 'T', 5};
inline constexpr Item EnActivite{3, 'T', 1};  // "O" while the profession is exercised
inline constexpr Item RetraiteBase{6, 'R', 2};
inline constexpr Item DecoteBase{7, 'R', 1};
inline constexpr Item MajorationBase{8, 'R', 1};
// Two more singles of the base scheme, cleared with it; nothing reads them.
inline constexpr Item ReserveBase1{9, 'R', 1};
inline constexpr Item ReserveBase2{10, 'R', 1};
inline constexpr Item ReversionBase{11, 'R', 2};
inline constexpr Item RetraiteCompl1{12, 'R', 2};
inline constexpr Item RetraiteCompl2{13, 'R', 2};
inline constexpr Item DecoteCompl1{14, 'R', 1};
inline constexpr Item DecoteCompl2{15, 'R', 1};
inline constexpr Item MajorationCompl1{16, 'R', 1};
inline constexpr Item MajorationCompl2{17, 'R', 1};
inline constexpr Item ReversionCompl1{18, 'R', 2};
inline constexpr Item ReversionCompl2{19, 'R', 2};
inline constexpr Item ClasseCotisation{20, 'T', 1};
inline constexpr Item PointsAnnuels{21, 'R', 2};
inline constexpr Item RetraiteSupp{22, 'R', 2};
inline constexpr Item DecoteSupp{23, 'R', 1};
inline constexpr Item MajorationSupp{24, 'R', 1};
inline constexpr Item ReversionSupp{25, 'R', 2};
inline constexpr Item PointsAnnuelsSupp{26, 'R', 1};
inline constexpr Item AgeRegime{27, 'B', 2};
inline constexpr Item PointsAnnuelsBase{46, 'R', 1};
inline constexpr Item Societe{47, 'T', 8};  // blank for the person's own activity

inline constexpr Item kNommes[] = {
    Client,           Profession,       EnActivite,      RetraiteBase,    DecoteBase,
    MajorationBase,   ReserveBase1,     ReserveBase2,    ReversionBase,   RetraiteCompl1,
    RetraiteCompl2,   DecoteCompl1,     DecoteCompl2,    MajorationCompl1, MajorationCompl2,
    ReversionCompl1,  ReversionCompl2,  ClasseCotisation, PointsAnnuels,  RetraiteSupp,
    DecoteSupp,       MajorationSupp,   ReversionSupp,   PointsAnnuelsSupp, AgeRegime,
    PointsAnnuelsBase, Societe};

}  // namespace velmora::items::profcli
