#include "reports/common/succession_variants.h"

namespace velmora {

const VarianteSuccession kSuccessionActuelle{
    false, true, "183", true, false, 1, false, 0, true, {"S::CENTRE", "ANNULE", "TEXTE2"}, false};

const VarianteSecondDeces kSecondDecesActuel{false, false, {"S::CENTRE", "ANNULE", "TEXTE2"}, false};

}  // namespace velmora
