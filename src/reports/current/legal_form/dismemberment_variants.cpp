#include <string>
#include <vector>

#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Named, not anonymous: unity batches join these files with their siblings.
namespace variantes_demembrement {

constexpr const char* kNoirDemembrement = "(L)(B0)(R9)";

std::vector<VarianteDemembrement> VariantesDemembrement() {
  VarianteDemembrement v2;
  v2.classe = classe::Timp_SelDemembr_V2;
  v2.titre = "Démembrement de propriété; ";
  v2.signet = "Démembrement de propriété";
  v2.numero = 2;
  v2.largeursTermes = "/40,5,40,40/g,g,g";
  v2.largeursParametres = "/55,5,40,40/g,g,g";
  v2.roleAvecAge = "nu-propriétaire";
  v2.aspect = {kNoirDemembrement, kNoirDemembrement, kNoirDemembrement};
  v2.aspectTalmo = v2.aspect;
  // The older layout: grey bands and bullet headings outside the Talmo
  // edition, the edition's band rows in it only, no client mention, and the
  // formulas written out when their pictures are missing.
  VarianteDemembrement ancienne = v2;
  ancienne.classe = classe::Timp_SelDemembr;
  ancienne.roleAvecAge = "nu propriétaire";
  ancienne.aspect = {"(L)(G90)(T8)", "(L)(G94)(T8)", "(L)(G100)(T8)"};
  ancienne.titresPuces = true;
  ancienne.bandesTalmoSeulement = true;
  ancienne.mentionEdition = false;
  ancienne.formulesEcrites = true;
  return {v2, ancienne};
}

}  // namespace variantes_demembrement

const VarianteDemembrement* VarianteDemembrementDeClasse(const std::string& classe) {
  static const std::vector<VarianteDemembrement> variantes =
      variantes_demembrement::VariantesDemembrement();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
