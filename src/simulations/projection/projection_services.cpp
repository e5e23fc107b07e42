/*
 * Keeps one process-wide table of replaceable routines, in which just the succession engine is
 * wired at the start; the duplication and deletion entries are empty functions until they are
 * assigned.
 */
#include "simulations/projection/projection_services.h"

#include "simulations/succession/succession_driver.h"

namespace velmora {

namespace {

ServicesProjection ServicesProjectionDeDepart() {
  ServicesProjection s;
  s.CalculeSuccession = [](const std::string& code, const std::string& mode, int16_t& erreurs,
                           bool silencieux) { LanceCalculSuccession(code, mode, erreurs, silencieux); };
  return s;
}

}  // namespace

ServicesProjection& ServicesProjectionCourants() {
  static ServicesProjection services = ServicesProjectionDeDepart();
  return services;
}

// Assigns into the same object, so references taken earlier remain valid.
void ReinitialiseServicesProjection() { ServicesProjectionCourants() = ServicesProjectionDeDepart(); }

}  // namespace velmora
