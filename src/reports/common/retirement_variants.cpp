#include "reports/common/retirement_variants.h"

namespace velmora {

const VarianteRetraite kRetraiteActuelle{false, false, true, 0};

const VariantePrevoyance kPrevoyanceActuelle{false, false};

const VarianteBesoins kBesoinsActuels{false, false, "compenser."};

const VarianteComplement kComplementActuel{false, false};

}  // namespace velmora
