// The furnished-rental module of the menu ("G57"): the dossier's studies in
// the list window LSTVELMO, and from it a new study, a copy, a deletion, the
// entry window of one study and its print through the wizard.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace velmora {

// The study kinds, "<letter> - <label>", row 0 the one of no known letter.
extern std::array<std::string, 12> TabTypesEtudeNBIC;
void InitTabTypesEtudeNBIC();
// The row 1..11 whose first character is the letter; 0 when none.
int ChercheTypeEtudeNBIC(const std::string& lettre);

// What the module takes from the rest of the program: the installation's
// print mode (the shell's) and the wizard shown on one study (tests replace
// it).
struct ServicesSimNBIC {
  std::function<std::string()> modeImpression;
  std::function<void(const std::string& code, const std::string& cle,
                     const std::string& cleImpression)>
      lanceAssistant;
};
ServicesSimNBIC& ServicesSimNBICCourants();
void ReinitialiseServicesSimNBIC();

// The module key: the dossier code (9) and "SIMNLMP".
std::string CleModuleSimNBIC(const std::string& codeDossier);

// Menu entry "G57".
void OuvreSimNBIC(const std::string& codeDossier);
// The list window's loop, until "ESC".
void GereListeSimNBIC(const std::string& cleModule);
// The list row of the study in memory: title, kind, duration, building
// value, key, separated by tabs.
std::string LigneListeSimNBIC(const std::string& cle);

// The entry window of a study, reopened on the tab its last answer named
// until "ESC" or "RET".
void ModifieSimNBIC(const std::string& cle, const std::string& mode);
// A new study under the next sequence; nothing stored unless confirmed.
void CreeSimNBIC(const std::string& cleModule);
// A copy of the study and its loans under the next sequence.
bool DupliqueSimNBIC(const std::string& cle);
// The study shown under the delete confirmation, then deleted with its loans.
void SupprimeSimNBIC(const std::string& cle);

}  // namespace velmora
