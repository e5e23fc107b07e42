#include "reports/older/wealth_review/retirement_variants.h"

namespace velmora {

const VarianteRetraite kRetraiteAncienne{true, true, false, 50};
const VariantePrevoyance kPrevoyanceAncienne{true, true};
const VarianteBesoins kBesoinsAnciens{true, true, "compenser."};
const VarianteComplement kComplementAncien{true, true};

}  // namespace velmora
