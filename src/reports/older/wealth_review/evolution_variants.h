// The older layout's rows of the evolution reports' shared chapters.
#pragma once

#include "reports/common/evolution_variants.h"

namespace velmora {

extern const VarianteEvolution kEvolutionAncienne;
extern const VarianteEvolutionOkw kEvolutionOkwAncienne;

}  // namespace velmora
