/*
 * Holds the settings the synthesis chapter is printed with for four classes: titles, words, row
 * styles, spacing and the chart. The current BNC row is filled first and copied as the base of the
 * current BIC one, while one helper fills both older rows. The lookup builds the rows on its first
 * call, then searches them by class name.
 */
#include <string>
#include <vector>

#include "reports/current/legal_form/synthesis_report.h"
#include "reports/current/legal_form/variant_lookup.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Named, not anonymous: unity batches join these files with their siblings.
namespace variantes_synthese {

// Appended to the cell styles to complete a row. The seven widths add up to 138 (72 + 4 + 20 + 1 +
// 20 + 1 + 20), the width of the first row, "THG/138", so the two change together.
constexpr const char* kLargeurs = "/72,4,20,1,20,1,20/g,c";
constexpr const char* kLargeursDroite = "/72,4,20,1,20,1,20/d,d,d,d,d,d,d";
// The older layout's cell styles: headings, darker and lighter lines.
constexpr const char* kEntetes =
    "(T)(G90)(AG7),(T)(G90)(A7),(T)(G90)(AG7),(T)(G100)(A7),(T)(G90)(AG7),(T)(G100)(A7),"
    "(T)(G90)(AG7)";
constexpr const char* kFonce =
    "(L)(G90)(A7),(L)(G90)(A7),(L)(G90)(A7),(L)(G100)(A7),(L)(G90)(A7),(L)(G100)(A7),"
    "(L)(G90)(A7)";
constexpr const char* kClair =
    "(L)(G94)(A7),(L)(G94)(A7),(L)(G94)(A7),(L)(G100)(A7),(L)(G94)(A7),(L)(G100)(A7),"
    "(L)(G94)(A7)";

constexpr const char* kTitreBnc = "Transformation BNC / SELARL;Synthèse des simulations;DIVUVA";
constexpr const char* kTitreBic = "Transformation BIC / SARL;Synthèse des simulations;DIVUVA";

VarianteSyntheseTransformation Ancienne(const char* classe, bool bic) {
  const std::string w = kLargeurs;
  VarianteSyntheseTransformation v;
  v.classe = classe;
  v.titre = bic ? kTitreBic : kTitreBnc;
  v.lignesAvantTitre = 3;
  v.lignesApresTitre = 2;
  v.premiere = "THG/138/c";
  v.entetes = kEntetes + w;
  v.individuel = bic ? "BIC" : "BNC";
  v.societe = bic ? "SARL" : "SELARL";
  v.impaire = kFonce + w;
  v.paire = kClair + w;
  v.bandes = SelonEdition::TalmoSeulement;
  v.rangee22 = "EFHC" + w;
  v.rangee24 = "AGAG8" + w;
  v.largeurs = w;
  // Without a chart the chapter ends after the table, so the three spacings below count for the
  // BNC class only.
  v.graphe = !bic;
  v.lignesAvantBudget = 3;
  v.lignesApresBudget = 2;
  v.lignesApresLegende = 6;
  return v;
}

std::vector<VarianteSyntheseTransformation> VariantesSynthese() {
  const std::string w1 = kLargeursDroite;
  const std::string w2 = kLargeurs;
  VarianteSyntheseTransformation sel3V2;
  sel3V2.classe = classe::Timp_Sel3_V2;
  sel3V2.titre = kTitreBnc;
  sel3V2.premiere = "THG/138/g";
  sel3V2.entetes = "TMG" + w1;
  sel3V2.individuel = "BNC";
  sel3V2.societe = "SELARL";
  sel3V2.impaire = "L1" + w1;
  // The same as the odd rows, so the body does not alternate. The spacing and the chart keep the
  // struct's defaults.
  sel3V2.paire = "L1" + w1;
  sel3V2.rangee22 = "EFHC" + w2;
  sel3V2.rangee24 = "FMG" + w2;
  sel3V2.largeurs = w2;

  // The BIC synthesis: the older spacing, its body rows alternating.
  VarianteSyntheseTransformation bicSV2 = sel3V2;
  // The copy keeps what is not set again below: the closing rows' widths, the chart and the five
  // lines after its legend.
  bicSV2.classe = classe::Timp_BicS_V2;
  bicSV2.titre = kTitreBic;
  bicSV2.lignesAvantTitre = 3;
  bicSV2.lignesApresTitre = 2;
  bicSV2.premiere = "THG/138/c";
  bicSV2.entetes = "L1" + w2;
  bicSV2.individuel = "BIC";
  bicSV2.societe = "SARL";
  bicSV2.impaire = kFonce + w2;
  bicSV2.paire = "L1" + w2;
  bicSV2.rangee22 = "EFHC";
  bicSV2.rangee24 = "AGAG8" + w2;
  bicSV2.lignesAvantBudget = 3;
  bicSV2.lignesApresBudget = 2;

  return {sel3V2, bicSV2, Ancienne(classe::Timp_Sel3, false), Ancienne(classe::Timp_BicS, true)};
}

}  // namespace variantes_synthese

const VarianteSyntheseTransformation* VarianteSyntheseDeClasse(const std::string& classe) {
  // Static because callers receive a pointer to a row, which must outlive the call.
  static const std::vector<VarianteSyntheseTransformation> variantes = variantes_synthese::VariantesSynthese();
  return VarianteDeClasse(variantes, classe);
}

}  // namespace velmora
