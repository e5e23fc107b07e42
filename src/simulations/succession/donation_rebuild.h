// The DONATION rows of a deceased's heirs brought in line with the donated
// shares of assets (BIENSDON) and the designations of heirs as beneficiaries
// of assets at death (BENEFIPU).
#pragma once

#include <string>

namespace velmora {

// Rebuilds the gift and bequest rows of the heirs of the deceased (person
// code of 9). Idempotent on unchanged data.
void ReconstruitDonations(const std::string& code);

// Whether the heir (key of 13) belongs to the order of heirs of the deceased.
bool EstHeritierDeRang(const std::string& cle);

}  // namespace velmora
