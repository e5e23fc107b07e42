#include "reports/older/wealth_review/retirement_variants.h"

namespace velmora {

const VarianteRetraite kRetraiteActuelle{false, false, true, 0};
const VarianteRetraite kRetraiteAncienne{true, true, false, 50};

const VariantePrevoyance kPrevoyanceActuelle{false, false};
const VariantePrevoyance kPrevoyanceAncienne{true, true};

const VarianteBesoins kBesoinsActuels{false, false, "compenser ."};
const VarianteBesoins kBesoinsAnciens{true, true, "compenser."};

const VarianteComplement kComplementActuel{false, false};
const VarianteComplement kComplementAncien{true, true};

}  // namespace velmora
