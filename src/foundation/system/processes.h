// Outside programs of the suite (update tool, maker's utility, conversion
// tool, notepad, chart program, mail sender). Each is a setting naming its
// executable (section "Programs" of the installation's settings file); a
// program is started with an argument vector, never through a shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The executable that stands for `programme`: the configured one, else the
// path itself when it names an executable file; empty when there is none.
std::string CheminProgrammeExterne(std::string_view programme);

// Starts the program with its parameters split as a Windows command line and
// does not wait. False, and "ERREUR,..." to the user, when it cannot start.
// There is no elevation here: `enAdministrateur` starts it normally.
bool LanceProgramme(std::string_view programme, std::string_view parametres,
                    bool enAdministrateur);
// The same with the arguments already separated: a name holding quotes or
// blanks stays one argument.
bool LanceProgrammeArguments(std::string_view programme, const std::vector<std::string>& arguments);
bool LanceEnAdministrateur(int fenetre, std::string_view programme,
                           std::string_view parametres);

// The longest wait for a program started and waited for (milliseconds).
extern int DelaiProgrammeAttenduMs;
void ReinitialiseDelaiProgrammeAttendu();

// Starts the program and waits for it to end, keeping the host's windows
// painted ("MULTITACHE,-2") while it runs. A program still running after
// DelaiProgrammeAttenduMs is ended and the user told. False when it did not
// start or was ended.
bool LanceEtAttend(std::string_view programme, std::string_view parametres);
// The same with the arguments already separated (a path holding blanks or
// quotes passes whole).
bool LanceEtAttendArguments(std::string_view programme, const std::vector<std::string>& arguments);

// Ends the first (or every) running process this program started whose
// executable is named `nom`. True when at least one was ended.
bool TueProcessus(std::string_view nom, bool tous);

// Whether a screen shows the windows: not in a scripted run that draws no
// pictures, nor in a benchmark. Shown unless told.
void DefinitEcranPresent(bool present);
bool EcranPresent();

// The operating system's name and release.
std::string TexteVersionWindows();

}  // namespace velmora
