// The yearly engine of the wealth projection: the registry of elements, the
// evolution of one element over the 50 projected years (rates, given values,
// deposits and withdrawals, retirement effects, end dates, loan schedules,
// transmissions) and the aggregation of every element into the result
// series.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "simulations/projection/projection_records.h"
#include "simulations/projection/projection_results.h"

namespace velmora {

// Empties the projection and sets its start to 31 December of the work year.
void InitialiseProjection(XProjection& projection);

// Registers the element unless one of its keys is registered already. True:
// the registry owns the element and `element` is left empty; false: nothing
// changed and the caller still owns it.
bool EnregistreElementProjection(XProjection& projection,
                                 std::unique_ptr<RDataProjection>& element);

// The element of a key and the number of its last part holding that key
// (0 the asset, 1 to 4 a flow, 5 or 6 a movement); none for a key not
// registered.
std::optional<PaireElement> TrouveElementProjection(const XProjection& projection,
                                                    const std::string& cle);

// The loan of the element at a date: the capital still owed, and what the
// twelve months up to it cost (capital repaid, interest, insurance). Both 0
// without the loan's record.
void DonneEmpruntAnnee(const RDataProjection& element, const std::string& date, double& capital,
                       double& sortie);

// The date of projected year i: the start's year + i - 1, its month and day.
std::string DateAnneeProjection(const XProjection& projection, int annee);

// Computes the 50 years of one element.
void CalculeEvolutionElement(XProjection& projection, RDataProjection& element, bool transmissions);

// Clears the aggregated series (0 to 80) and the yearly sums of the two
// movement elements.
void RazResultatsAgreges(XProjection& projection, RresultatPatrimonial& resultat);
// Adds the 50 years of one element into the series.
void AgregeElement(XProjection& projection, const RDataProjection& element,
                   RresultatPatrimonial& resultat);
// The same for the element at index (0-based) of the registry; nothing outside it.
void AgregeElementParIndex(XProjection& projection, int index, RresultatPatrimonial& resultat);

}  // namespace velmora
