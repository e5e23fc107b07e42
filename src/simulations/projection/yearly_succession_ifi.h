// The wealth projection's IFI and succession duties year by year: each
// projected year the dossier's assets are copied into a temporary dossier,
// given that year's projected values, and the IFI and succession engines run
// on the copy; the results go to the projection work area.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "simulations/projection/projection_services.h"
#include "simulations/projection/projection_successions.h"

namespace velmora {

// The dossier copies and the succession engine are the wealth projection's
// services (ServicesProjectionCourants); the engine's two duty settings are
// OptionDroitsSuccession and OptionRegimeSuccession.

// The IFI of the household of the person (dossier code and person digit) as
// its assets stand at the work date. Fills and rewrites the household's IFI
// row of rubric "51005" (made when missing).
float CalculeIFIAnneeProjection(const std::string& personne);

// Fills the work area's IFI by year and its evolution rates, the year labels,
// the heirs and their duties by year, for the client code and the first
// `nombreEntrees` entries of the asset table. Every temporary copy is removed
// and the work date restored whatever happens; false when a year's copy could
// not be made (the years before it keep their results).
bool SimuleSuccessionsProjection(const std::string& client, int nombreEntrees);

// The projected value of the entry's asset in years 1 to 50 (index 0 unused),
// in double precision: a year's nominal value, its deflation undone, is then
// the one its growth gives, to the cent.
struct ValeursAnnuellesActif {
  double v[51] = {};
};
ValeursAnnuellesActif ProjetteActifAnnuel(int entree, int anneeCourante, double inflation);

}  // namespace velmora
