// The older layout's rows of the succession studies' shared chapters.
#pragma once

#include "reports/common/succession_variants.h"

namespace velmora {

extern const VarianteSuccession kSuccessionAncienne;
extern const VarianteSecondDeces kSecondDecesAncien;

}  // namespace velmora
