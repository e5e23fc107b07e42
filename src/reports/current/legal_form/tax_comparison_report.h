// The tax comparison chapter of the four transformation studies of both
// layouts: year by year, the income tax of the practice run alone beside
// what the practitioner and his company pay together (his income tax and
// the corporate tax), the gap, and the totals the chapter adds up itself.
// One design; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"

namespace velmora {

// The cell styles of the table in one edition.
struct AspectComparaisonFiscalite {
  const char* annees = "";    // the first heading row, its own widths included
  const char* colonnes = "";  // the second heading row's cells
  const char* impaire = "";   // a year row's cells: the 1st, 3rd ...
  const char* paire = "";     // the 2nd, 4th ...: the same when the rows do not alternate
};

struct VarianteComparaisonFiscalite {
  const char* classe = "";
  const char* titre = "";
  int numero = 0;                 // the outline entry's number
  const char* code = "";          // the yearly rows
  int lignesAvant = 6;            // empty lines under the title
  bool sautAvantTableau = false;  // a new page when the table would start low
  const char* intitule = "";      // the heading over the table
  int lignesApresIntitule = 2;
  const char* largeurs = "";    // the nine columns' widths and alignments
  const char* cadre = "";       // the frame rows' width part, "/123/c"
  const char* individuel = "";  // the individual column's heading
  const char* societe = "";     // the company's three columns' heading
  bool impotIndividuel = true;  // "I.R." under the individual heading
  const AspectComparaisonFiscalite* aspect = nullptr;
  const AspectComparaisonFiscalite* aspectTalmo = nullptr;
  SelonEdition bandes = SelonEdition::Toujours;  // the "TBGC" and "EFHC" rows
};

const VarianteComparaisonFiscalite* VarianteComparaisonFiscaliteDeClasse(const std::string& classe);

void ImprimeComparaisonFiscalite(LayoutReport& r, const VarianteComparaisonFiscalite& v);
void ImprimeComparaisonFiscaliteDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
