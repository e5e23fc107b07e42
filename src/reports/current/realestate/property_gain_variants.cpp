/*
 * Maps a class name to the fixed row of differences that steers the gain study.
 */
#include "reports/current/realestate/property_gain_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

const VariantePlusValue& VariantePlusValueDeClasse(const std::string& classe) {
  static const VariantePlusValue kRapport{
      classe::Timp_PlusValuesImmo_V2, true, "Immobilier de rapport", "-", "___________", 5,
      "GRAPHE", 6, 7, true, true};
  static const VariantePlusValue kUsage{
      classe::Timp_PlusValuesImmoUsa_V2, false, "Immobilier d'usage", "-", "______________", 4,
      "GRAPHE1", 3, 4, false, false};
  // A name matching neither row gets the let-property one; both are static, so references stay
  // valid.
  return classe == kUsage.classe ? kUsage : kRapport;
}

}  // namespace velmora
