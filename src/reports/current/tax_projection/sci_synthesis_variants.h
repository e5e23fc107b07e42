// The synthesis of SCI acquisition studies, drawn on either layout's report:
// one landscape table, each study's columns side by side. The layouts differ
// by the rows of the table of differences (the columns a study has, their
// width and attributes, the capacity of the page, the Talmo bands).
#pragma once

#include <string>

#include "reports/common/layout_frame.h"

namespace velmora {

// The studies the job holds ("IWNBSCI"); 0 without the row.
int NombreSimulationsSCI(const std::string& cle);

// The chapter; `ancienne` the older layout's row.
void ImprimeSyntheseSCI(LayoutReport& rapport, int nombreSimulations, bool ancienne);

}  // namespace velmora
