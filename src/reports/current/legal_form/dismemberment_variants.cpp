#include <string>
#include <vector>

#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {

// Named, not anonymous: unity batches join these files with their siblings.
namespace variantes_demembrement {

std::vector<VarianteDemembrement> VariantesDemembrement() {
  VarianteDemembrement v2;
  v2.classe = "Timp_SelDemembr_V2";
  v2.titre = "Démembrement de propriété; ";
  v2.signet = "Démembrement de propriété";
  v2.numero = 2;
  v2.largeursTermes = "/40,5,40,40/g,g,g";
  v2.largeursParametres = "/55,5,40,40/g,g,g";
  v2.roleAvecAge = "nu-propriétaire";
  return {v2};
}

}  // namespace variantes_demembrement

const VarianteDemembrement* VarianteDemembrementDeClasse(const std::string& classe) {
  static const std::vector<VarianteDemembrement> variantes =
      variantes_demembrement::VariantesDemembrement();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
