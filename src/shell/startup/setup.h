// The set-up: turns a started process into a working installation (the
// parameters of PARAM.DTA, the product's title and version, the host's
// project, the database, the user, the income-tax parameters, the dossier
// of the last run).
#pragma once

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace velmora {

// The installation's parameter file, from the program folder.
inline constexpr const char* kFichierParametres = "..\\FIC01\\PARAM.DTA";
inline constexpr const char* kSectionParametres = "COMPOSANTS";

extern std::string CodeSousEdition;
extern std::string NomProgramme;
// "Version du dd-mm-aaaa" of the executable's date; "Version 5" without it.
extern std::string TexteVersion;
// The executable's date AAAAMMJJ; empty when its file is not found.
extern std::string DateExecutable;
// The dossier import's log ("PATDEBUG.TXT" of the current folder), open from
// the set-up to the shutdown.
extern LogFile FichierTrace;

// The suite's library is missing: the process halts at once. Thrown to the
// program's entry, which ends with status 1 without any clean-up.
class ArretProgramme : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// 0: ready; 8: network mode without a central site; 88: no user known. A
// non-zero result has already been shown, unless the user escaped.
int InitialiseLogiciel();

// One line into the import's log (nothing when it is not open).
void EcritTrace(const std::string& ligne);

// Every global of the set-up back to its start value (tests).
void ReinitialiseInitialisation();

}  // namespace velmora
