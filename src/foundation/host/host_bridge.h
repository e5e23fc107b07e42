// The bridge to the window host: every window command of the program goes
// through EnvoieCommandeWD, which starts the host module on first use,
// rewrites a few command forms into the host's own syntax, and copies the
// host's answers into the globals below for the callers to read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The exchange record with the host (layout in platform/host/exchange_record.h).
extern uint8_t ContexteWD[240];

// The last command sent (at most 254 characters; the host reads it as a
// zero-terminated text).
extern std::string CommandeWD;
// The answer code: changed only by "ECRAN,SAISIE..." commands.
extern std::string ReponseWD;
// The text result, the current field and the whole value of a long field,
// as the last command that reached the host left them.
extern std::string TexteRetourWD;
extern std::string ChampCourantWD;
extern std::string TexteLongRetourWD;
// The integer result (1 = yes after "OUINON,...").
extern int ValeurRetourWD;
// Non-zero (first byte) once the host module has been started.
extern uint8_t ModuleWDDemarre[4];

// While either is 1 no command reaches the host: print paths and silent
// computations run the screen code without windows.
extern int ImpressionEnCours;
extern int CalculSilencieux;
// 1 while a simulation module shows the print wizard: the wizard's own form
// is on top, so a "FERME" then closes no host window of its own.
extern int AssistantImpressionOuvert;

void EnvoieCommandeWD(std::string_view commande);
void TermineModuleWD();
// Accepts a command and sends nothing.
void IgnoreCommandeWD(std::string_view commande);
// Copies at most `nombre` bytes of ContexteWD from byte `position`, stopping
// at a zero or carriage return, into a text of capacity `capacite`.
void LitTexteContexteWD(std::string& destination, int capacite, int position, int nombre);

// Every global of the bridge back to its start value (tests).
void ReinitialiseHoteWD();

// A value from data made safe to put into a one-line command: control
// characters (CR, LF, ...) become blanks, so that a label or a name cannot
// add lines, verbs or fields to the command that carries it.
std::string TexteSurPourCommande(std::string_view valeur);
// The same for one cell of a tab-separated row: tabs become blanks too, so
// that a cell cannot add cells.
std::string CelluleSurePourCommande(std::string_view valeur);

}  // namespace velmora
