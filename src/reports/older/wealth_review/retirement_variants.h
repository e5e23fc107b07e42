// The older layout's rows of the retirement, provident, needs and income
// supplement chapters.
#pragma once

#include "reports/common/retirement_variants.h"

namespace velmora {

extern const VarianteRetraite kRetraiteAncienne;
extern const VariantePrevoyance kPrevoyanceAncienne;
extern const VarianteBesoins kBesoinsAnciens;
extern const VarianteComplement kComplementAncien;

}  // namespace velmora
