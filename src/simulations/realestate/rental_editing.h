// The G53 study's editing pass on its entry window VELMORARF: load, show,
// the entry loop with its recomputation, tabs, detail and loan windows and
// help, the loan check, and the write on "RET".
#pragma once

#include <string>

#include "simulations/realestate/rental_study_record.h"

namespace velmora {

inline constexpr const char* kMessageEmpruntSuperieur =
    "Info,Le montant emprunté est supérieur au montant total de l'investissement";

// `mode` "DST" shows the study behind the delete confirmation; `onglet` in:
// the tab ("BT1".."BT9") to open on; out: the answer that ended the pass.
void EditeSimAcquisImmoRF(const std::string& cle, const std::string& mode, std::string& onglet);

// The whole computation of the study in memory (G53 or G52 rules): its
// results go into the record and CalculEcranEtude, the summary onto the
// open window.
void CalculeEtudeEcran(GenerationEtude g);

// Warns once per change of the investment less the loans when the loans
// exceed it by more than 100, and again on "RET".
class ControleEmprunts {
 public:
  void Verifie(const std::string& reponse);

 private:
  double precedent_ = 0;
};

// The help topic of a regime letter on a window (0: the G53 window; 1, 2,
// 3: the three G52 windows).
std::string SujetAideRegime(char lettre, int fenetre);

// Installs the study windows' drivers into the modules' services.
void InstallePilotesEtudesLocatives();

}  // namespace velmora
