#include "reports/older/wealth_review/review_variants.h"

#include <string>

#include "document/style/editions.h"

namespace velmora {

const VarianteComposition kCompositionActuelle{
    "80,19,13,19,19,19,19",
    "de",
    "détent°",
    false,
    "73,17,10,12,19,19,19,19",
    "RTF_BLANC",
    false,
    "Les garanties personnelles (cautions, garanties de passif, lettre d'intention) et les "
    "garanties réelles (hypothèques, nantissements, gages) que vous avez consenties ou dont vous "
    "bénéficiez ne figurent pas à votre bilan patrimonial : leur mise en jeu reste éventuelle, "
    "elles n'ont donc à ce jour aucune incidence sur votre actif ni sur votre passif.",
};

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

// The current layout draws the rows the older one draws in Talmo.
const VarianteSynthese kSyntheseActuelle{
    0,
    "LHGC",
    "(L)(K0)(RGGG3)(1H)(RTF_COULEUR)",
    "(L)(K0)(RB9C#BLANC#)()(RTF_COULEUR)",
    "(L)(K0)(RGGG3C#BLANC#)",
    "LBGC",
    "(L)(K0)(R3C#BLANC#)()(RTF_COULEUR)",
    "(L)(K0)(R9C#BLANC#)()(RTF_COULEUR)",
    "(L)(K0)(RGGG3C#BLANC#)(1B)(RTF_COULEUR)",
    false,
    "LBGC",
    true,
    {"EFH", "EFHC"},
    false,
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

const VarianteRendement kRendementActuel{"c", "Propriétaire", "perçus", false};
const VarianteRendement kRendementAncien{"g", "Propri.", "brut", true};

const VarianteFlux kFluxActuel{false, nullptr, nullptr};
const VarianteFlux kFluxAncien{true, "120+3", "120+4"};

const VarianteImpotRevenu kImpotRevenuActuel{2, true, false};
const VarianteImpotRevenu kImpotRevenuAncien{1, false, true};

const VarianteSimulationIfi kSimulationIfiActuelle{"Simulation de l'IFI;Paramètres;DIVUVA", false, false};
const VarianteSimulationIfi kSimulationIfiAncienne{"Simulation de l'ISF;Paramètres;DIVUVA", true, true};

const VarianteIfi kIfiActuel{"Détail", false,
                             "(L)(G100)(R9)()(RTF_NOIR),(L)(G100)(R9)(1H)(RTF_NOIR)/",
                             "(L)(G100)(RG9)()(RTF_NOIR)/"};
const VarianteIfi kIfiAncien{"Détail du calcul", true,
                             "(L)(G100)(T9)()(RTF_NOIR),(L)(G100)(T9)(1H)(RTF_NOIR)/",
                             "(L)(G100)(TG9)()(RTF_NOIR)/"};

const VariantePNF kPNFActuel{false, false, false};
const VariantePNF kPNFAncien{true, true, true};

const VarianteSynthese& SyntheseAncienne() {
  return EstEditionTalmo() ? kSyntheseAncienneTalmo : kSyntheseAncienne;
}

bool BandeDessinee(bool talmoSeulement) { return !talmoSeulement || EstEditionTalmo(); }

std::vector<const char*> StylesDessines(bool talmoSeulement,
                                        const std::vector<const char*>& styles) {
  std::vector<const char*> r;
  for (const char* style : styles) {
    const std::string x = style;
    if ((x != "TBGC" && x != "EFHC") || BandeDessinee(talmoSeulement)) r.push_back(style);
  }
  return r;
}

}  // namespace velmora
