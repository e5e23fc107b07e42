// The synthesis chapter of the two synthesis studies of both layouts: the
// sole practice, the company reached by sale and by contribution set side by
// side in one table, then the household's yearly budget in the three
// situations as a line chart with its legend. One design; a variants row per
// class says what differs (words, row styles, spacing, the chart).
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"
#include "reports/common/legal_form_rows.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

struct VarianteSyntheseTransformation {
  const char* classe = "";
  const char* titre = "";  // the "Titre" element
  // Empty lines before and after "Synthèse des simulations".
  int lignesAvantTitre = 0;
  int lignesApresTitre = 1;
  // Table rows: the first, the two heading rows, the body rows of the odd
  // ranks (the first, "Retraite", ...) and of the even ones, rows 22 and 24.
  const char* premiere = "";
  std::string entetes;
  const char* individuel = "";  // "BNC" or "BIC"
  const char* societe = "";     // "SELARL" or "SARL"
  std::string impaire;
  std::string paire;
  SelonEdition bandes = SelonEdition::Toujours;  // "TBGC" and row 22
  std::string rangee22;
  std::string rangee24;
  std::string largeurs;  // the closing rows' suffix
  // The chart of the yearly budgets, its heading's spacing and the lines
  // after its legend; a class without it ends after the table.
  bool graphe = true;
  int lignesAvantBudget = 1;
  int lignesApresBudget = 0;
  int lignesApresLegende = 5;
};

const VarianteSyntheseTransformation* VarianteSyntheseDeClasse(const std::string& classe);

// The chart's script over the job's "IW_SIMSEL7C" rows.
std::vector<std::string> ScriptSynthese(const Tsimpression& s,
                                        const std::vector<LigneTransformation>& annees);
// The legend's three labels: the practice, then each company study named by
// the cells of "IW_SIMSEL1" line 2 (nothing after the colon without it).
std::vector<std::string> LibellesLegendeSynthese(const VarianteSyntheseTransformation& v,
                                                 const LigneTransformation& etudes);

void ImprimeSynthese(LayoutReport& r, const VarianteSyntheseTransformation& v);
void ImprimeSyntheseDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
