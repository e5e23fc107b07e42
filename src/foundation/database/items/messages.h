// Items of MESSAGES, one line of a coded message.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::messages {

inline constexpr const char kFichier[] = "MESSAGES";

inline constexpr Item Code{1, 'T', 5};
inline constexpr Item Texte{2, 'T', 50};

inline constexpr Item kNommes[] = {Code, Texte};

}  // namespace velmora::items::messages
