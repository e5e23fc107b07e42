// The income tax and the IFI of each projected year, computed on the copy
// dossier set to the year by the system's tax computations and fed back into
// the projection as the yearly amounts of its two tax elements.
#pragma once

#include <string>

#include "simulations/projection/projection_records.h"
#include "simulations/projection/projection_results.h"

namespace velmora {

// The household's tax code: the copy's dossier followed by "3" for a married
// or partnered household, "1" otherwise.
std::string CodeFoyerProjection(const XProjection& projection);

// The income tax of years 1 to Duree (the tax of year p on the state of year
// p - 1) into the income-tax element; nothing when CalculIR is 0. Option 0 is
// the only one.
void CalculeIRProjection(XProjection& projection, int option);

// The IFI base lines and the IFI of years 1 to Duree; the IFI element takes
// them as its amounts. Nothing when CalculIFI is 0. False when the
// household's IFI row could not be read back in a year: the pass stopped
// there, the user told.
bool CalculeIFIProjection(XProjection& projection, RresultatPatrimonial& resultat);

}  // namespace velmora
