// Colours shared by the wizard's frames (0xBBGGRR, as the forms store them).
#pragma once

#include <cstdint>

namespace velmora {

inline constexpr int32_t kBlanc = 16777215;
inline constexpr int32_t kCouleurColonne = 5701935;  // the step column
inline constexpr int32_t kCouleurTamsel = 4210688;

}  // namespace velmora
