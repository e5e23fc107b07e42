// The reinvestment lines that a share sale's gifts generate: one per
// bare-owner donee for what the person reinvests, a placeholder and a
// balance per person. Lines the user entered for the simulation's person
// are kept.
#pragma once

#include <cstdint>

#include "simulations/disposal/share_sale_record.h"

namespace velmora {

// False when a line had no free place and was dropped.
bool ConstruitTableReinvestissement(ShareSaleStudy& etude, uint8_t situationCouple);

// Put in the study's note when lines were dropped.
inline constexpr const char* kNoteTableReinvestissementComplete =
    "Tableau de réinvestissement complet : les lignes suivantes ne sont pas reprises.";

}  // namespace velmora
