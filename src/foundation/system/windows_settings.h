// What the program declared to, or looked up in, the Windows registry; the
// registry's keys are the installation's settings file here.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// Records once that the executable handles display scaling itself (the
// compatibility value "~ HIGHDPIAWARE" of its path), unless "DPIOK" of
// PARAM.DTA is "1". No command interpreter is involved.
void DeclareCompatibiliteDPI(std::string_view executable);

// 1 when the outside tax program's key is present, else 0.
uint8_t TesteCleRegistreDeclaration();

}  // namespace velmora
