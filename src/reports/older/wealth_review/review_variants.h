// The older layout's rows of the wealth review's shared chapter bodies.
#pragma once

#include "reports/common/review_variants.h"

namespace velmora {

extern const VarianteComposition kCompositionAncienne;
extern const VarianteSynthese kSyntheseAncienne, kSyntheseAncienneTalmo;
extern const VarianteRendement kRendementAncien;
extern const VarianteFlux kFluxAncien;
extern const VarianteImpotRevenu kImpotRevenuAncien;
extern const VarianteSimulationIfi kSimulationIfiAncienne;
extern const VarianteIfi kIfiAncien;
extern const VariantePNF kPNFAncien;

// The older layout's rows for the edition in use.
const VarianteSynthese& SyntheseAncienne();

}  // namespace velmora
