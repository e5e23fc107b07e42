// The message list of the transfer screens (codes of the MESSAGES file).
#pragma once

#include <initializer_list>

namespace velmora {

void MontreMessages(std::initializer_list<const char*> codes);

}  // namespace velmora
