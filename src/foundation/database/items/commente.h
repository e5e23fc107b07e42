// Items of COMMENTE, one line of the adviser's note on an item of a dossier.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::commente {

inline constexpr const char kFichier[] = "COMMENTE";

inline constexpr Item Texte{5, 'T', 70};

inline constexpr Item kNommes[] = {Texte};

}  // namespace velmora::items::commente
