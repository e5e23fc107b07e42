#include "reports/older/wealth_review/review_variants.h"

#include "document/style/editions.h"

namespace velmora {

const VarianteComposition kCompositionAncienne{
    "60,20,17,20,20,20,20",
    "de détent°",
    "",
    true,
    "50,20,10,15,20,20,20,20",
    nullptr,
    true,
    "Les garanties personnelles (cautions, garanties de passif, lettre d'intention, ...) et les "
    "garanties réelles (hypothèques, nantissement, ...), dont l'exécution demeure éventuelle, "
    "n'ont pas actuellement d'incidence sur votre bilan patrimonial.",
};

namespace {
// In Talmo the older layout draws the current layout's rows, with no spacer
// before the synthesis totals and its band rows for that edition only.
VarianteSynthese SyntheseTalmo() {
  VarianteSynthese v = kSyntheseActuelle;
  v.espaceAvantTotaux = false;
  v.bandesTalmoSeulement = true;
  return v;
}
}  // namespace

const VarianteSynthese kSyntheseAncienneTalmo = SyntheseTalmo();

const VarianteSynthese kSyntheseAncienne{
    2,
    nullptr,
    "(L)(G90)(AGGG3)(1H)(RTF_COULEUR)",
    "(L)(G90)(AG9)()(RTF_COULEUR)",
    "(L)(G90)(AGGG3)(1B)(RTF_COULEUR)",
    nullptr,
    "(L)(G90)(AG3)()(RTF_COULEUR)",
    "(L)(G90)(AG7)()(RTF_COULEUR)",
    "(L)(G90)(AG3)(1B)(RTF_COULEUR)",
    true,
    nullptr,
    true,
    {"EFH", "FHG"},
    true,
};

const VarianteRendement kRendementAncien{"g", "Propri.", "brut", true};

const VarianteFlux kFluxAncien{true, "120+3", "120+4"};

const VarianteImpotRevenu kImpotRevenuAncien{1, false, true};

const VarianteSimulationIfi kSimulationIfiAncienne{"Simulation de l'IFI;Paramètres;DIVUVA", true, true};

const VarianteIfi kIfiAncien{"Détail", true,
                             "(L)(G100)(T9)()(RTF_NOIR),(L)(G100)(T9)(1H)(RTF_NOIR)/",
                             "(L)(G100)(TG9)()(RTF_NOIR)/"};

const VariantePNF kPNFAncien{true, true, true};

const VarianteSynthese& SyntheseAncienne() {
  return EstEditionTalmo() ? kSyntheseAncienneTalmo : kSyntheseAncienne;
}

}  // namespace velmora
