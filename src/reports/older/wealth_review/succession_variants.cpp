#include "reports/older/wealth_review/succession_variants.h"

namespace velmora {

const VarianteSuccession kSuccessionAncienne{
    true, false, "168", false, true, 5, true, 1, false, {"ANNULE", "TEXTE2", nullptr}, true};
const VarianteSecondDeces kSecondDecesAncien{true, true, {"TEXTE2", nullptr, nullptr}, true};

}  // namespace velmora
