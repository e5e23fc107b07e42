// The wizard's settings file sys.qor, an ini file in the program's folder.
// Every access opens the file, reads or writes one key and closes it; a
// missing file or key gives the default and the first write creates the file.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Native path of sys.qor in the installation's program folder.
std::string CheminSysQor();

std::string LitSysQor(std::string_view section, std::string_view cle,
                      std::string_view defaut = {});
bool EcritSysQor(std::string_view section, std::string_view cle, std::string_view valeur);

}  // namespace velmora
