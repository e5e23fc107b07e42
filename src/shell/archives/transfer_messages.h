// The message list of the transfer screens (codes of the MESSAGES file).
#pragma once

#include <initializer_list>
#include <string_view>

namespace velmora {

void MontreMessages(std::initializer_list<const char*> codes);

// An archive whose import was refused (the user was told why): the run's
// status says so, as a script needs to tell a refusal from an import.
void SignaleImportRefuse(std::string_view archive);

}  // namespace velmora
