// Start-up and shutdown: the whole life of the program, from the run's work
// folder and the set-up to the menu loop and the release of everything.
#pragma once

#include <string>

namespace velmora {

// Age in days of the last update beyond which the update tool is offered.
extern int SeuilMiseAJour;
// sys.qor [Impression]: "Mode" ("Nouvelle" or "Ancienne"), "Couleur", "Taille".
extern std::string ModeImpression;
extern std::string CouleurImpression;
extern std::string TailleImpression;
// The current folder once the set-up is done, and its parent (full paths).
extern std::string RepertoireCourant;
extern std::string RepertoireParent;

// The update tool and the maker's utility (outside programs named in the
// installation's settings).
inline constexpr const char* kOutilMiseAJour = "LUMIRAL.EXE";

// Runs once (a second call does nothing). False when the set-up failed (a
// damaged or missing database, no user known): the user has been told, and
// the run must not end as a success. A user who escaped the set-up is no
// failure.
bool DemarreLogiciel();
void TermineLogiciel();

// After a run stopped half-way (a scenario that does not match): the files
// are closed and the run's work folder removed, without the host.
void LibereApresArret();

// Reads the three print settings of sys.qor with their defaults into the
// globals and writes the three back, so that the file always holds them.
void LitReglagesImpression();
// Native path of sys.qor in the program folder.
std::string FichierSysQor();

// Every global of the start-up back to its start value (tests).
void ReinitialiseDemarrage();

}  // namespace velmora
