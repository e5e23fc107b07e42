// What the wealth projection needs of the layers above it (the dossier
// duplication and deletion of the shell) and of the succession engine, as
// routines the application fills at start-up and tests replace by fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

struct ServicesProjection {
  // Copies the wealth records of the dossier into the copy named by the
  // 18-character key (dossier then copy); false when refused or failed.
  std::function<bool(std::string_view cle, std::string_view source, bool projection,
                     std::string_view dossierCourant)>
      DupliquePatrimoine;
  // Deletes a copy dossier and its SIMULPAT row, without a window.
  std::function<int(std::string_view code, bool avecFenetre)> SupprimeSimulationPatrimoine;
  // The succession engine on one person; the default is the system's own.
  std::function<void(const std::string& code, const std::string& mode, int16_t& erreurs,
                     bool silencieux)>
      CalculeSuccession;
};

// The services in use; the succession engine is set from the start.
ServicesProjection& ServicesProjectionCourants();
// Back to the start (no shell routines, the system's succession engine).
void ReinitialiseServicesProjection();

}  // namespace velmora
