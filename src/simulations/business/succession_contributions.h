// The self-employed contributions the succession engine counts on a business
// profit made at a death (its short-term gains), from this family's
// contributions engine; the program installs it in the succession engine.
#pragma once

#include <string>

#include "simulations/succession/business_figures.h"

namespace velmora {

// The scheme of the work year on the profit: a craftsman's (profession
// family "08") or a trader's, which rise alike with the profit.
CotisationsAnnee CotisationsIndependantAnnee(const std::string& personne, double benefice);

}  // namespace velmora
