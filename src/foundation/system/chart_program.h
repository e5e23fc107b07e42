// Charts drawn by the outside chart program: the screen colours of the host
// window, and the script the program reads ("fichier1.txt" of the work
// folder, one 'section','value' line per step).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// The host's sixteen palette colours, in the order of kChampsCouleursEcran,
// and the window's background colour.
extern std::array<std::string, 16> CouleursEcran;
extern std::string CouleurMur;

// Palette numbers "0" to "15" and wall "7": the start-up values.
void ReinitialiseCouleursEcran();

// Reads the seventeen colour fields of the current host window.
void LitCouleursEcran();

// The chart program's executable name, looked up in the settings.
constexpr const char* kProgrammeGrapheur = "RURERE.EXE";

// One step of the chart script: "INIT" empties the script, "TERMINE" or
// "FIN" runs the chart program on it and waits, anything else appends the
// line 'commande','valeur'. Failures are shown to the user and the caller
// goes on without the chart.
void PiloteGrapheur(std::string_view commande, std::string_view valeur);

// Native path of the script file; empty when there is no work folder.
std::string FichierScriptGrapheur();

}  // namespace velmora
