// The covers and dividers of the six older classes: their titles, the names
// and lines after them, and the footer each class prints, as one table.
#include "reports/older/legal_form/older_legal_form_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

namespace {

std::vector<DescriptionTransformation> DescriptionsAnciennes() {
  using P = LigneDePersonne;
  constexpr PiedTransformation kBnc = PiedTransformation::AnciennePhrase;
  constexpr PiedTransformation kBic = PiedTransformation::AncienneLigneVide;
  std::vector<DescriptionTransformation> d;
  d.push_back({classe::Timp_Sel, "IMPSELARL", "Transformation en société (vente)",
               "Simulation : Transformation en sté", P::ExcCellule2,
               "TRANSFORMATION EN SOCIETE (vente)", 19, 3, 2,
               "Transformation en société (vente du fonds);", "", "INTERCALAIRE", false, kBnc,
               &PlanVenteBnc()});
  d.push_back({classe::Timp_Sel2, "IMPSELARL2", "Transformation en société (apport)",
               "Simulation : Transformation Sté", P::ExcCellule1,
               "TRANSFORMATION EN SOCIETE (apport)", 19, 3, 2, "Transformation en société (Apport);",
               "", "INTERCALAIRE", false, kBnc, &PlanApportBnc()});
  d.push_back({classe::Timp_Sel3, "IMPSELARL3", "Transformation BNC / SELARL", "Simulation : BNC -> SEL",
               P::SelCellule1, "TRANSFORMATION BNC / SELARL", 19, 3, 2,
               "Transformation BNC / SEL  (synthèse);", "", "INTERCALAIRE", false, kBnc,
               &PlanSynthese()});
  d.push_back({classe::Timp_Bic, "IMPBIC", "Transformation BIC / SARL", "Simulation : BIC -> SARL",
               P::ExcCellule1, "TRANSFORMATION BIC / SARL (Apport)", 19, 3, 2,
               "Transformation d'un BIC / SARL  (Apport en société);", "Avec gérance majoritaire;",
               "INTERCALAIRE+", false, kBic, &PlanApportBic()});
  d.push_back({classe::Timp_BicV, "IMPBICV", "Transformation BIC / SARL (vente)",
               "Simulation : BIC -> SARL (Vente)", P::ExcCellule2,
               "TRANSFORMATION BIC / SARL (vente)", 19, 3, 2,
               "Transformation BIC / SARL  (vente du fonds);", "", "INTERCALAIRE", false, kBic,
               &PlanVenteBic()});
  d.push_back({classe::Timp_BicS, "IMPBICS", "Transformation BIC / SARL", "Simulation : BIC -> SARL",
               P::SelCellule1, "TRANSFORMATION BIC / SARL", 19, 3, 2,
               "Transformation BIC / SARL  (synthèse);", "", "INTERCALAIRE", false, kBic,
               &PlanSynthese()});
  return d;
}

}  // namespace

const std::vector<DescriptionTransformation>& DescriptionsTransformationAnciennes() {
  static const std::vector<DescriptionTransformation> descriptions = DescriptionsAnciennes();
  return descriptions;
}

const DescriptionTransformation* DescriptionTransformationAncienneDeClasse(
    const std::string& classe) {
  for (const DescriptionTransformation& d : DescriptionsTransformationAnciennes())
    if (classe == d.classe) return &d;
  return nullptr;
}

}  // namespace velmora
