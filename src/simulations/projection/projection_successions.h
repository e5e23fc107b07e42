// The succession duties of each projected year: the copy dossier is set to
// the year, the succession engine runs on it for the client's death and, for
// a couple, the partner's, and the heirs' duties are copied into the result.
#pragma once

#include <string>
#include <vector>

#include "simulations/projection/projection_records.h"
#include "simulations/projection/projection_results.h"

namespace velmora {

// The engine's two settings: with the first on, the duties of the engine's
// alternative setting are taken (DroitsOption); with either on, the heirs of
// type "4" are left out.
extern bool OptionDroitsSuccession;
extern bool OptionRegimeSuccession;

// An heir the succession engine left for a person: first name, name with
// " (DCD)" after a deceased heir, and the duties of the setting in use.
struct HeritierProjection {
  std::string prenom, nom;
  double droits = 0;
};
// The person's heirs in the engine's order, at most `maximum`; those of type
// "4" left out under either setting.
std::vector<HeritierProjection> LitHeritiersProjection(const std::string& code, int maximum);

// Fills the succession scenarios of years 1 to Duree. An engine error in the
// client's own dossier asks whether to go on; "no" leaves them as they were.
void CalculeSuccessionsAnnuelles(XProjection& projection, RresultatPatrimonial& resultat);

}  // namespace velmora
