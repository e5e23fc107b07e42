// STUB until the start-up defaults unit lands (it replaces this file whole).
#include "foundation/settings/startup_defaults.h"

namespace velmora {

std::string CheminGuide;

}  // namespace velmora
