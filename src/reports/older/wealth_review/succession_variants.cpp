#include "reports/older/wealth_review/succession_variants.h"

namespace velmora {

const VarianteSuccession kSuccessionActuelle{
    false, true, "183", true, false, 1, false, 0, true, {"S::CENTRE", "ANNULE", "TEXTE2"}, false};
const VarianteSuccession kSuccessionAncienne{
    true, false, "168", false, true, 5, true, 1, false, {"ANNULE", "TEXTE2", nullptr}, true};

const VarianteSecondDeces kSecondDecesActuel{false, false, {"S::CENTRE", "ANNULE", "TEXTE2"}, false};
const VarianteSecondDeces kSecondDecesAncien{true, true, {"TEXTE2", nullptr, nullptr}, true};

}  // namespace velmora
