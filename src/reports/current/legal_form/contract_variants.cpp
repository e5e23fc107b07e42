#include <vector>

#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

// Framed cells, the rows all alike.
const AspectContrat kContratEncadre = {"(T)(K)(R9C#BLANC#)", "(T)(K)(R9C#BLANC#)", "(L)(B0)(R9)",
                                       "(L)(B0)(R9)", "(L)(B0)(R9)"};
// Shaded cells, the rows alternating.
const AspectContrat kContratOmbre = {"(T)(G90)(AG7)", "(T)(G100)(T8)", "(L)(G94)(T8)",
                                     "(L)(G90)(T8)", "(L)(G100)(T8)"};

constexpr const char* kTitreContratBnc =
    "Transformation en société (vente);Evolution du contrat d'assurance-vie;DIVUVA";
constexpr const char* kTitreContratBic =
    "Transformation BIC / SARL (vente);Evolution du contrat d'assurance-vie;DIVUVA";

VarianteContrat VarianteSociete(const char* classe) {
  VarianteContrat v;
  v.classe = classe;
  v.titre = kTitreContratBnc;
  v.paragraphes[0] =
      "Le contrat d'assurance-vie (ou de capitalisation) est constitué par le montant investi au "
      "moment du réinvestissement (cf. vendeur) auquel se retranchent les écarts budgétaires "
      "résultant de la différence de solde disponible entre le revenu en individuel et le revenu "
      "de la société.";
  v.paragraphes[1] =
      "Lorsque le revenu disponible de la société est plus faible qu'en individuel, l'écart est "
      "compensé par des retraits effectués sur le contrat d'assurance-vie (ou de capitalisation).";
  v.paragraphes[2] =
      "De même, lorsque la pension de retraite est plus faible en société qu'en individuel, le "
      "manque à gagner est prélevé sur le contrat d'assurance-vie (ou de capitalisation).";
  return v;
}

VarianteContrat VarianteSarl(const char* classe) {
  VarianteContrat v;
  v.classe = classe;
  v.titre = kTitreContratBic;
  v.aspect = &kContratOmbre;
  v.aspectTalmo = &kContratOmbre;
  v.paragraphes[0] =
      "Le contrat d'assurance-vie (ou de capitalisation) est constitué par le montant investi au "
      "moment du réinvestissement (cf. dirigeant) auquel se retranchent les écarts budgétaires "
      "résultant de la différence de solde disponible entre le revenu BIC et le revenu de la "
      "SARL.";
  v.paragraphes[1] =
      "Lorsque le revenu disponible de la SARL est plus faible qu'en BIC, l'écart est compensé "
      "par des retraits effectués sur le contrat d'assurance-vie (ou de capitalisation).";
  v.paragraphes[2] =
      "De même, lorsque la pension de retraite est plus faible en SARL qu'en BIC, le manque à "
      "gagner est prélevé sur le contrat d'assurance-vie (ou de capitalisation).";
  return v;
}

std::vector<VarianteContrat> VariantesContrat() {
  VarianteContrat selV2 = VarianteSociete(classe::Timp_Sel_V2);
  selV2.aspect = &kContratEncadre;
  selV2.aspectTalmo = &kContratEncadre;
  VarianteContrat sel = VarianteSociete(classe::Timp_Sel);
  sel.aspect = &kContratOmbre;
  sel.aspectTalmo = &kContratEncadre;
  sel.bandes = SelonEdition::TalmoSeulement;
  VarianteContrat bicV = VarianteSarl(classe::Timp_BicV);
  bicV.bandes = SelonEdition::TalmoSeulement;
  return {selV2, VarianteSarl(classe::Timp_BicV_V2), sel, bicV};
}

}  // namespace

const VarianteContrat* VarianteContratDeClasse(const std::string& classe) {
  static const std::vector<VarianteContrat> variantes = VariantesContrat();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
