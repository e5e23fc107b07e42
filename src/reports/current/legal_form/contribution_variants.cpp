#include <string>
#include <vector>

#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

constexpr const char* kTitreMiseEnSocieteBnc = "Transformation en société (apport);Mise en société;DIVUVA";
constexpr const char* kTitreMiseEnSocieteBic = "Transformation BIC / SARL;Mise en société;DIVUVA";

// The business's labels; the present value's is padded to 183 characters.
const std::string& ActuelleFondsDeCommerce() {
  static const std::string t =
      std::string("Valeur actuelle du fonds de commerce") + std::string(147, ' ');
  return t;
}

std::vector<VarianteMiseEnSociete> VariantesMiseEnSociete() {
  using E = SelonEdition;
  const char* commerce = ActuelleFondsDeCommerce().c_str();
  return {
      {classe::Timp_Sel2_V2, kTitreMiseEnSocieteBnc, "Valeur économique des actifs apportés",
       "Valeur d'origine du fonds", "Valeur actuelle du fonds", true, true, true, E::Toujours,
       E::Toujours, E::Toujours, 180, 20},
      {classe::Timp_Bic_V2, kTitreMiseEnSocieteBic, "Valeur économique des actifs cédés",
       "Valeur d'origine du fonds de commerce", commerce, false, false, false, E::Toujours,
       E::Jamais, E::Jamais, 0, 19},
      {classe::Timp_Sel2, kTitreMiseEnSocieteBnc, "Valeur économique des actifs apportés",
       "Valeur d'origine du fonds", "Valeur actuelle du fonds", true, true, true,
       E::TalmoSeulement, E::TalmoSeulement, E::TalmoSeulement, 0, 20},
      {classe::Timp_Bic, kTitreMiseEnSocieteBic, "Valeur économique des actifs cédés",
       "Valeur d'origine du fonds de commerce", commerce, false, false, false,
       E::TalmoSeulement, E::Jamais, E::Jamais, 0, 19},
  };
}

}  // namespace

const VarianteMiseEnSociete* VarianteMiseEnSocieteDeClasse(const std::string& classe) {
  static const std::vector<VarianteMiseEnSociete> variantes = VariantesMiseEnSociete();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
