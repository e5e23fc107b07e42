// STUB until the start-up defaults unit lands (it replaces this file whole):
// only the user guide's path, read by the help window.
#pragma once

#include <string>

namespace velmora {

// Path of the user guide.
extern std::string CheminGuide;

}  // namespace velmora
