#include "reports/older/wealth_review/retirement_variants.h"

namespace velmora {

const VarianteRetraite kRetraiteActuelle{false, false, true, 0};
const VarianteRetraite kRetraiteAncienne{true, true, false, 50};

const VariantePrevoyance kPrevoyanceActuelle{false, false};
const VariantePrevoyance kPrevoyanceAncienne{true, true};

const VarianteBesoins kBesoinsActuels{false, false, "compenser ."};
const VarianteBesoins kBesoinsAnciens{true, true, "compenser."};

const VarianteComplement kComplementActuel{
    false, {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5"}, false};
const VarianteComplement kComplementAncien{
    true, {"0", "3.5", "3", "2.5", "2", "1.5", "1", "0.5"}, true};

}  // namespace velmora
