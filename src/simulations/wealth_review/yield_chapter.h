// The yield chapter ("IMPREND"): one row per rental property and per land
// holding of the dossier, with its value, yearly income and charges, net
// income and gross yield.
#pragma once

#include <string>

namespace velmora {

void PrepareImpRend(const std::string& dossier, int exemplaires, const std::string& drapeaux);

}  // namespace velmora
