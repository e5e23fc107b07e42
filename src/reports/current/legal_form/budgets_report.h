// The available-budgets chapter of the four change-of-legal-form studies of
// both layouts: what the practitioner has left to live on each year in his
// practice and through his company, the two compared year by year and
// cumulated, a line and a bar chart of both, and in the sale studies that
// draw on a life-insurance contract a third chart with its conclusion. One
// design; a variants row per class says what differs.
#pragma once

#include <string>

#include "reports/common/layout_frame.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/comparison_charts.h"

namespace velmora {

// The spacing between two parts: a page break beyond `seuil` mm followed by
// `apresSaut` new lines, else `sansSaut` new lines.
struct EspaceBudgets {
  float seuil = 150;
  int sansSaut = 3;
  int apresSaut = 3;
};

// The three band rows over a table's headings, widths included.
struct BandeauBudgets {
  std::string haut;
  std::string titre;
  std::string bas;
};

enum class CorpsSocieteBudgets {
  Alterne,     // "L2" and "L1"
  Uniforme,    // one black style for every row
  GrisApresN,  // alternating, grey past the study's years
};

enum class TotalIndividuel { MontantTexte, EntierAligne };
enum class TotauxComparaison { Sommes, Ligne7E, Ligne7F };

struct VarianteBudgets {
  const char* classe = "";
  const char* titre = "";
  int numero = 0;
  bool vente = true;
  SelonEdition bandes = SelonEdition::Toujours;  // "TBGC" and "EFHC"
  // Practice table: searched at its line 1 (else its first row), its
  // caption row's style, caption, totals.
  bool individuelLigne1 = false;
  const char* bandeau = "";
  const char* bandeauTalmo = nullptr;
  const char* individuel = "";
  TotalIndividuel totalIndividuel = TotalIndividuel::MontantTexte;
  bool sommesIndividuelles = false;  // the treasury and tax columns added up
  EspaceBudgets apresIndividuel;
  // Company table.
  const char* largeursSociete = "";
  BandeauBudgets bandeauSociete;
  const BandeauBudgets* bandeauSocieteTalmo = nullptr;
  const char* societe = "";
  CorpsSocieteBudgets corps = CorpsSocieteBudgets::Alterne;
  CorpsSocieteBudgets corpsTalmo = CorpsSocieteBudgets::Alterne;
  int colonneImpot = 0;  // the income-tax column the report adds up; 0: none
  EspaceBudgets apresSociete;
  // Comparison table.
  const char* titreComparaison = "";
  bool paragrapheComparaison = true;  // a paragraph mark and one line, else two lines
  const char* largeursComparaison = "";
  int largeurComparaison = 110;
  bool sousBandeau = true;  // the blank row under the caption
  bool sousBandeauTalmo = true;
  const char* colonneIndividuel = "";
  const char* colonneSociete = "";
  const char* ecart = " ";      // under "Ecart"
  bool montantsAlignes = true;  // the sale studies' aligned whole numbers
  TotauxComparaison totaux = TotauxComparaison::Ligne7F;
  // The cumulated gap of the last row past the study's years goes into this
  // totals column (0: none); a row counts from rank N + `decalageCumul`.
  int colonneCumul = 0;
  int decalageCumul = 0;
  // Charts.
  bool sautAvantGraphes = false;  // a new page before them, whatever the position
  bool sautGraphesTalmo = false;  // the same in the Talmo edition, before the line chart
  int lignesAvantGraphe1 = 0;
  EspaceBudgets avantGraphe1;
  int lignesAvantGraphe2 = 0;
  EspaceBudgets avantGraphe2;
  bool unPointAuMoins = false;
  bool graphe2MoinsUnPoint = false;
  bool graphe2AnneeComplete = false;
  int lignesApresLegende2 = 6;
  SeriesComparaison series;
  // The third chart (sale studies).
  bool graphe3 = false;
  bool sautAvantGraphe3 = false;
  bool sautGraphe3Talmo = false;
  int lignesConclusionAutres = 0;  // more lines before the sentence outside Talmo
  const char* enSociete = "";      // "en société", "en SARL"...
  const char* enIndividuel = "";
};

const VarianteBudgets* VarianteBudgetsDeClasse(const std::string& classe);

// `annees`: the study's years, N.
void ImprimeBudgets(LayoutReport& r, const VarianteBudgets& v, int annees);
void ImprimeBudgetsDeClasse(LayoutReport& r, const char* classe, int annees);

}  // namespace velmora
