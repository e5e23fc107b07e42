// Items of PRODUITS, the saved entry of one study: its head is the study's
// type and sub-code, the person and a sequence number.
#pragma once

#include "foundation/database/items/item.h"

namespace velmora::items::produits {

inline constexpr const char kFichier[] = "PRODUITS";

inline constexpr Item Type{1, 'T', 8};
inline constexpr Item SousCode{2, 'T', 8};
inline constexpr Item CodeClient{3, 'T', 9};
inline constexpr Item Numero{4, 'T', 3};

inline constexpr Item kNommes[] = {Type, SousCode, CodeClient, Numero};

}  // namespace velmora::items::produits
