// The menu codes answered by the modules: each module registers the operation
// its code runs, so that the dispatcher needs no knowledge of the modules
// (static libraries keep no self-registering objects: RegisterShellModules
// calls every module's Register...MenuCodes()).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Runs the operation of a menu code. `code` holds the three-character code on
// entry; an operation may replace it (the client area answers "FIN" when the
// update tool was started, which asks the program to end).
using OperationMenu = std::function<void(std::string& code)>;

// Registers (or replaces) the operation of a code (its first three
// characters). `libelle` names it for the user, a noun group that can start a
// sentence ("L'ouverture d'un dossier"); it serves while no operation is
// registered too, see DeclareCodeMenu.
void RegisterMenuHandler(std::string_view code, std::string_view libelle,
                         OperationMenu operation);

// Gives a code its name without an operation yet: the dispatcher then tells
// the user that this part is not available in this version.
void DeclareCodeMenu(std::string_view code, std::string_view libelle);

// Whether a code was declared or registered: the codes of the menu's table.
bool CodeMenuConnu(std::string_view code);

// The operation of a code, or null when none is registered.
const OperationMenu* OperationCodeMenu(std::string_view code);

// The name of a code for the user: the registered one, else "La fonction "
// followed by the code.
std::string LibelleCodeMenu(std::string_view code);

// Removes every registration (tests).
void ReinitialiseCodesMenu();

// An archive named on the program's command line is imported by the archive
// module: it registers the import here (path of the archive, the current
// dossier code, mode 2 = one given archive).
using ImportationArchive = std::function<void(const std::string& archive,
                                              std::string& codeDossier, int mode)>;
void RegisterArchiveImport(ImportationArchive importation);
const ImportationArchive* ImportationArchiveEnregistree();

}  // namespace velmora
