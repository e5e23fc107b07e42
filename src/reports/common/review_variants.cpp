#include "reports/common/review_variants.h"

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

const VarianteRendement kRendementActuel{"c", "Propriétaire", "perçus", false};

const VarianteFlux kFluxActuel{false, nullptr, nullptr};

const VarianteImpotRevenu kImpotRevenuActuel{2, true, false};

const VarianteSimulationIfi kSimulationIfiActuelle{"Simulation de l'IFI;Paramètres;DIVUVA", false, false};

const VarianteIfi kIfiActuel{"Détail", false,
                             "(L)(G100)(R9)()(RTF_NOIR),(L)(G100)(R9)(1H)(RTF_NOIR)/",
                             "(L)(G100)(RG9)()(RTF_NOIR)/"};

const VariantePNF kPNFActuel{false, false, false};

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
