// Asset simulations: a second dossier, with a code of its own, holding a copy
// of a real dossier's records (or of another simulation's), in which the
// adviser restructures the assets without touching the real ones. One
// SIMULPAT record links each simulation to its real dossier and carries its
// label, date, time and fifteen lines of comment. Opening a dossier that has
// simulations lets the user choose between the real assets and each of them,
// create one, change a header or delete one.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Rows of the chooser: the real assets and at most 99 simulations.
inline constexpr int kLignesChoixSimulation = 100;

// code: in, the client key asked; out, the key to open. reponse: the last
// answer; "ESC" when the user abandoned the opening. Always ends with the
// dossier state of the key chosen.
void ChoisitSimulationPatrimoine(std::string& code, std::string& reponse);

// The entry screen of one simulation. cle: the 18-character SIMULPAT key (the
// real dossier's client key then the simulation's). mode "NEW" (creation,
// copying the dossier `source`), "" (the header changed) or "DST" (deletion
// asked).
void SaisitSimulationPatrimoine(std::string& cle, std::string_view mode, std::string& reponse,
                                std::string_view source);
// Draws a new simulation code for the real dossier CodeDossierCourant, then
// the entry in mode "NEW".
void CreeSimulationPatrimoine(std::string& cle, std::string& reponse, std::string_view source);
void ModifieSimulationPatrimoine(std::string& cle, std::string& reponse);
// The entry in mode "DST"; "TF0" or "RET" confirm.
void ConfirmeSuppressionSimulation(std::string_view cle, std::string& reponse);

// Fills the open entry screen from the SIMULPAT buffer; `texte`, when given,
// becomes the first comment line.
void AfficheSimulationPatrimoine(std::string_view cle, std::string_view texte);
// Reads the record of the key; the buffer is kept as it was when there is no
// record with exactly that key.
void RelitSimulationPatrimoine(std::string_view cle);
// Stores the screen into SIMULPAT (added in mode "NEW", else changed).
void EnregistreSimulationPatrimoine(std::string_view cle, std::string_view mode,
                                    std::string_view source);
// Whether the simulation's work date replaces today's: its CLIPART item 43
// is "O".
bool UtiliseDateSimulation(std::string_view cle);

}  // namespace velmora
