// The heirs entered for a deceased checked against the family recorded on
// the person and against the gifts, before any succession is computed.
#pragma once

#include <string>

namespace velmora {

// Queues a message code for each disagreement (the caller counts them).
void ControleSuccessibles(const std::string& code);

}  // namespace velmora
