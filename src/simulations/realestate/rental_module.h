// The rental-investment modules of the menu: "G53" (the current one, print
// code "IMPVELMORRF") and "G52" (the earlier one, "IMPVELMOR"). Both list the
// dossier's studies in LSTVELMO and create, copy, edit, delete and print the
// same stored studies; they differ in their entry screens and prints.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "simulations/realestate/rental_year_tables.h"

namespace velmora {


// One open module: its loan buffers and year tables live while its list runs.
struct ModuleEtudesLocatives {
  explicit ModuleEtudesLocatives(GenerationEtude g);
  GenerationEtude generation;
  std::unique_ptr<BuffersEmpruntsEtude> emprunts;
  TablesAnnuellesEtude tables;      // G53
  TablesAnnuellesEtudeNv tablesNv;  // G52
  // G52: the outside tax computation is rerun only while these are set.
  bool recalculImpotSans = false;
  bool recalculImpotAvec = false;
};

// The module whose list is open; null outside the modules.
ModuleEtudesLocatives* ModuleEtudesOuvert();

// A study window's driver: shows study `cle` in `mode` ("UPD", or "DST" to
// confirm a deletion), starting on the tab that `reponse` names ("BT1".."BTA"),
// and leaves the answer that closed it in `reponse`.
using PiloteFenetreEtude = std::function<void(ModuleEtudesLocatives& module,
                                              const std::string& cle, const std::string& mode,
                                              std::string& reponse)>;

// What the modules take from the rest of the program. The shell installs the
// print mode; each study window installs its driver as it is built.
struct ServicesEtudesLocatives {
  // The installation's print mode; "Nouvelle" when none is installed.
  std::function<std::string()> modeImpression;
  PiloteFenetreEtude editeRF;           // the G53 editing driver
  PiloteFenetreEtude saisieNv1;         // the three G52 windows
  PiloteFenetreEtude saisieNv2;
  PiloteFenetreEtude resultatsNv;       // works on the study in memory
  // Shows the print wizard on one study: print code, study key, job key.
  std::function<void(const std::string& code, const std::string& cle,
                     const std::string& cleImpression)>
      lanceAssistant;
};
ServicesEtudesLocatives& ServicesEtudesLocativesCourants();
// Back to the defaults: no drivers, the real wizard (tests).
void ReinitialiseServicesEtudesLocatives();

// List key: the dossier code, its person digit "3" for a couple (the
// household's studies are filed under the household code), then "VELMOR".
std::string CleListeEtudesLocatives(const std::string& codeDossier);

// Menu entries "G53" and "G52".
void OuvreSimAcquisImmoRF(const std::string& codeDossier);
void OuvreSimAcquisImmoNv(const std::string& codeDossier);

// The list window's loop, until "ESC".
void GereListeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cleListe);
void GereListeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cleListe);

// The row of the study in memory (SimAcquisImmoNv) for the list's TABLE1:
// title, regime, duration, price, key, separated by tabs.
std::string LigneListeEtude(GenerationEtude generation, const std::string& cle);

// The keys of the dossier's studies, in list order (characters 1 to 8 of the
// list key: every person of the dossier).
std::vector<std::string> ClesEtudesListees(const std::string& cleListe);

// The key of a new study: the highest sequence under the list key's dossier
// code plus one; empty, and the user told, when 999 is already taken.
std::string NouvelleCleEtudeLocative(const std::string& cleListe);

void ModifieSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cle,
                            const std::string& mode);
void ModifieSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cle,
                            const std::string& mode);
void CreeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cleListe);
void CreeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cleListe);
// Stores a copy of the study and its loans under the next sequence; false
// when nothing was stored.
bool DupliqueSimAcquisImmoRF(const std::string& cle);
bool DupliqueSimAcquisImmoNv(const std::string& cle);
void SupprimeSimAcquisImmoRF(ModuleEtudesLocatives& module, const std::string& cle);
void SupprimeSimAcquisImmoNv(ModuleEtudesLocatives& module, const std::string& cle);
// The module's own print path (a print mode other than "Nouvelle"): the
// section choice of SAIWSIMM, then the study's print rows.
void ImprimeSimAcquisImmoRF(const std::string& cle);
void ImprimeSimAcquisImmoNv(const std::string& cle);
// G52: stores the result fields of the study in memory into the stored one.
void EnregistreResultatsImmoNv(const std::string& cle);

}  // namespace velmora
