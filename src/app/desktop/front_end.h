// The desktop front end of the program: windows on the screen, or pictures
// of a scripted run's windows.
#pragma once

#include <memory>

#include "app/program.h"

namespace velmora {

std::unique_ptr<DesktopFrontEnd> MakeDesktopFrontEnd();

}  // namespace velmora
