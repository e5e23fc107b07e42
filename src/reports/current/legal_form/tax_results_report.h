// The comparison of taxable results of the four transformation studies of
// both layouts: year by year the practice's costs and taxable result beside
// the company's and their gaps, two sentences on why the company's result is
// lower, then both results as a line chart with its legend. One design; a
// variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/legal_form_charts.h"

namespace velmora {

// The table's row descriptors, widths included.
struct AspectResultats {
  std::string haut;         // over the title
  std::string titre;        // "RESULTATS FISCAUX"
  std::string bas;          // under the title
  std::string groupes;      // the row naming the three groups
  std::string sousGroupes;  // the blank row under it
  std::string entete;       // the three heading rows
  std::string separation;   // the row under the headings
  std::string impaire;      // the 1st, 3rd ... year
  std::string paire;        // the 2nd, 4th ...
  std::string fin;          // the closing rows' widths: "/<w>/c"
  bool bandes = true;       // the "TBGC" and "EFHC" rows
};

struct VarianteResultats {
  const char* classe = "";
  const char* titre = "";
  int numero = 0;
  int lignesAvantEntete = 3;
  const AspectResultats* aspect = nullptr;
  const AspectResultats* aspectTalmo = nullptr;  // null: the same in every edition
  // The groups' names over the columns.
  const char* individuel = "";
  const char* societe = "";
  const char* ecarts = "";
  bool fiscalementEcarts = true;  // "fiscalement" under the gap of costs too
  bool jusqueNPlusUn = false;     // the table runs to line N + 1, else N
  const char* charges = "";       // the two sentences under the table
  const char* resultat = "";
  // Before the chart: the style first, then the page break or a line
  // (else the break, then the style); then these lines.
  bool styleAvantSaut = false;
  int lignesAvantGraphe = 3;
  DescriptionCourbes courbes;
};

const VarianteResultats* VarianteResultatsDeClasse(const std::string& classe);

// `annees`: the study's years from the move to retirement.
void ImprimeResultatsFiscaux(LayoutReport& r, const VarianteResultats& v, int annees);
void ImprimeResultatsFiscauxDeClasse(LayoutReport& r, const char* classe, int annees);

}  // namespace velmora
