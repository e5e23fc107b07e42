// The duties' legal tables read from the dossier (ABATTEME, DROITSUC), the
// reduction of a gift's duties for its donor, and the global allowance
// stored into the heirs' rows.
#pragma once

#include <string>

#include "simulations/succession/scales_computation.h"

namespace velmora {

// Item 7 of the ABATTEME row that serves the date for that code and variant
// ("0" ordinary, "1" disabled heir's supplement); 0 when no row of that code
// and variant serves it.
double LitAbattement(const std::string& code, const std::string& variante,
                     const std::string& date);

// The brackets of the scale in force at the date into slots 1 to 7 (slot 0
// untouched, unused slots 0). More than 7: an error box, the error counted,
// and false.
bool LitTranchesBareme(const std::string& code, const std::string& date, TranchesDroits& tranches);

// The factor applied to the duties of a gift event to the heir key (13):
// date of the event, gift category, company flag, dismemberment.
double CoefReductionDonation(const std::string& cleHeritier, const std::string& date,
                             const std::string& categorie, bool entreprise,
                             const std::string& demembrement);

// Shares the 50 000 global allowance among the direct-line heirs (and the
// spouse) of a deceased, into their item 48.
void RepartitAbattementGlobal(const std::string& code);

}  // namespace velmora
