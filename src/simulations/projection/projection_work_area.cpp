/*
 * Owns the work area's three records through global pointers, and cuts an asset entry's rubric,
 * class number and start year out of its text fields. Allocation first frees any earlier records,
 * so it can be repeated; after a release the pointers stay null until the next allocation.
 */
#include "simulations/projection/projection_work_area.h"

#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

ActifsProjectionZone* ActifsProjection = nullptr;
ParametresProjectionZone* ParametresProjection = nullptr;
std::array<SuccessionProjectionZone, 2>* SuccessionsProjection = nullptr;

std::string EntreeActifProjection::Rubrique() const { return CopyFrom(CleBien, 10, 5); }

int EntreeActifProjection::NumeroClasse() const {
  return ConvertitEnEntier(CopyFrom(CleBien, 10, 2));
}

int EntreeActifProjection::AnneeDebut() const {
  return ConvertitEnEntier(CopyFrom(DateDebut, 1, 4));
}

// The bound is tested before the entry, so a full table stops at 900 without reading index 901.
int ActifsProjectionZone::NombreEntrees() const {
  int n = 0;
  while (n < kEntreesActifsProjection && !Entrees[n + 1].EstVide()) ++n;
  return n;
}

void AlloueZoneProjection() {
  LibereZoneProjection();
  ActifsProjection = new ActifsProjectionZone();
  ParametresProjection = new ParametresProjectionZone();
  SuccessionsProjection = new std::array<SuccessionProjectionZone, 2>();
}

void LibereZoneProjection() {
  delete ActifsProjection;
  ActifsProjection = nullptr;
  delete ParametresProjection;
  ParametresProjection = nullptr;
  delete SuccessionsProjection;
  SuccessionsProjection = nullptr;
}

void InscritZoneProjection() { InscritZoneGlobale(AlloueZoneProjection, LibereZoneProjection); }

}  // namespace velmora
