// The list of the simulations stored in the dossier (the wizard's sixth
// step): one line per study, grouped by kind under header lines that begin
// with "#", and the batch that collects the print rows of the ticked ones.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "wizard/collect/data_collection.h"

namespace velmora {

// What a simulation line hands to the batch: the kind and the key of the study.
struct TSim_param {
  std::string Nature;
  std::string Cle;
};

struct LigneSimulation {
  std::string texte;
  bool entete = false;
  bool coche = false;
  std::optional<TSim_param> param;  // simulation lines only
};

struct ListeSimulations {
  std::vector<LigneSimulation> lignes;
  int nbSimulations = 0;
  // Set only when at least one simulation is listed (the form keeps its
  // own texts and hides the group box otherwise).
  std::string labelSim;
  std::string labelSim2;
  bool groupeVisible = false;
};

// The chosen wealth-restructuring simulation (at most 9 characters).
extern std::string SimulationRestructurationChoisie;
// The real dossier whose restructuring simulations the wizard lists (the
// open one, or the one a simulated dossier was made from); "99999999" when
// there is none.
extern std::string CodeDossierOrigine;

// The label of a rental study's regime letter, by kind ("VELMIR" the oldest
// studies, "VELMOR" the current ones). The real-estate family owns the regime
// tables, the same its modules list with, and installs their lookup; until
// then every letter reads "0 - Non désigné".
using LibelleRegimeEtude = std::string (*)(const std::string& nature, const std::string& lettre);
void InstalleLibelleRegimeEtude(LibelleRegimeEtude libelle);
std::string LibelleRegime(const std::string& nature, const std::string& lettre);
// Furnished-letting kinds (3 entries); a letter without a match, or none,
// gives entry 0.
std::string LibelleLocationMeublee(const std::string& lettre);

// TForm1.RemplitListeSimulations for the open dossier (CodeDossierCourant):
// reads PRODUITS and RACHPART. A kind that cannot be read is reported
// ("Vous avez une simulation endommagée, veuillez les vérifier !") and the
// other kinds are still listed.
ListeSimulations RemplitListeSimulations();

// The pop-up menu of the list: every line, or the lines of the groups whose
// header is among `selection` (indices), ticked or unticked.
void CocheToutesLignes(std::vector<LigneSimulation>& lignes, bool coche);
void CocheGroupes(std::vector<LigneSimulation>& lignes, const std::vector<int>& selection,
                  bool coche);

// "Aucune simulation n'a été sélectionnée", "Une simulation a été
// sélectionnée", "<n> simulations ont été sélectionnées".
std::string TexteSimulationsSelectionnees(int n);

// TForm1.CollecteSimulationsCochees: each ticked simulation line becomes a
// print job of its own, with a new job key added to `clesImpression`.
// `labelSim2` is left as it is for an empty list.
void CollecteSimulationsCochees(const std::vector<LigneSimulation>& lignes,
                                std::vector<std::string>& clesImpression, VueCollecte& vue,
                                std::string& labelSim2);

}  // namespace velmora
