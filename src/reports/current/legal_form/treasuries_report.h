// The treasuries chapter of the four change-of-legal-form studies of both
// layouts: year by year up to retirement, the cash of the practice run
// alone, the company's cash before and after the distributions (and the
// vendor-credit repayments in the sale studies), the two compared with
// their totals, and a chart of the comparison. One design; a variants row
// per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/comparison_charts.h"

namespace velmora {

// The line over a company table: a paragraph or a bullet element, between
// the styles it needs; two empty lines always follow it.
struct SousTitreTresorerie {
  int lignesAvant = 0;
  const char* style1 = nullptr;
  const char* style2 = nullptr;
  bool puce = false;  // a "PASKOT" element, else a paragraph
  const char* texte = "";
  const char* styleApres = nullptr;
};

// The cells of a company table: the heading groups, and the body's odd and
// even groups (the same when the rows do not alternate), each with the
// style of the narrow separator column.
struct AspectSociete {
  const char* impair = "";
  const char* pair = "";
  const char* separateur = "";
};

struct VarianteTresoreries {
  const char* classe = "";
  const char* titre = "";
  int numero = 0;
  bool vente = true;                             // the sale studies' company tables
  int decalageSociete = 2;                       // the company's first line after the N yearly ones
  bool tresorerieAvantIR = false;                // the BIC contribution's "av. IR" headings
  SelonEdition bandes = SelonEdition::Toujours;  // "TBGC" and "EFHC"
  bool efhcLargeurs = false;                     // the practice table's "EFHC" carries its widths
  const char* bandeau = "";                      // the caption row's cell style
  const char* bandeauTalmo = nullptr;
  const char* titreIndividuel = "";      // "Evolution de la trésorerie en ..."
  const char* individuel = "";           // the practice table's caption
  const char* noteIndividuel = nullptr;  // the sentence under it; null: none
  const char* titreSociete = "";
  const char* societe = "";            // the company tables' caption
  const char* societeApres = nullptr;  // the table after, when its caption differs
  const SousTitreTresorerie* avant = nullptr;
  const SousTitreTresorerie* avantTalmo = nullptr;
  const SousTitreTresorerie* apres = nullptr;
  const SousTitreTresorerie* apresTalmo = nullptr;
  const AspectSociete* entete = nullptr;
  const AspectSociete* enteteTalmo = nullptr;
  const AspectSociete* corps = nullptr;
  const AspectSociete* corpsTalmo = nullptr;
  // The contribution's table after the distribution: its widths, band
  // width and the width of the band under its headings.
  const char* largeursApres = "";
  int largeurApres = 0;
  int largeurFinEnteteApres = 0;
  // The sale studies' two sentences after it (the second one's spelling).
  const char* ensuite = nullptr;
  bool ligneAvantComparaison = true;
  const char* colonneIndividuel = "";  // the comparison's headings
  const char* colonneSociete = "";
  const char* noteComparaison = "";
  SeriesComparaison series;
};

const VarianteTresoreries* VarianteTresoreriesDeClasse(const std::string& classe);

// `annees`: the study's years, N.
void ImprimeTresoreries(LayoutReport& r, const VarianteTresoreries& v, int annees);
void ImprimeTresoreriesDeClasse(LayoutReport& r, const char* classe, int annees);

}  // namespace velmora
