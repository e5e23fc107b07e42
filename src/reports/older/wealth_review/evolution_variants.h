// What tells the two layouts of the evolution reports apart in the chapters
// their classes share: one row per layout (current, older) for the estate
// evolution report and for the OkapiWealthCo edition's. A body takes its row;
// everything else it draws alike.
#pragma once

#include "reports/current/wealth_review/evolution_rows.h"

namespace velmora {

class Tsimpression;

// The estate evolution report: wealth, budget and succession comparisons.
struct VarianteEvolution {
  // Empty lines after the chapter opening, after a table's title, between
  // the two tables of a chapter and after the second (wealth, budget).
  int lignesOuverture;
  int lignesApresTitreTableau;
  int lignesEntreTableaux;
  int lignesApresPassif;
  int lignesApresCharges;
  // "TBGC" and "EFHC" only in the Talmo edition; otherwise always.
  bool bandesTalmoSeulement;
  // Category slots a table reads (0: as many as it prints). A row numbered
  // outside them is logged, and counted in the totals or left out.
  int emplacements;
  bool horsTableDansTotaux;
  const VarianteGrapheNet* grapheNet;

  // The succession comparison: its row models, the rows that close the
  // heirs' heading (null: the band rows), the heirs' rows (odd, even), the
  // rows before the heirs' total, the total's and the last one (`celluleVide`
  // the text of those without amounts), the summary's rows (odd, even) and
  // the style applied before the closing sentence (null: none).
  void (*modelesSuccession)(Tsimpression& s);
  const char* finEnteteHeritiers;
  const char* lignesHeritiers[2];
  const char* avantTotalHeritiers[3];
  const char* totalHeritiers;
  const char* finHeritiers;
  const char* celluleVide;
  const char* lignesRecapitulatif[2];
  const char* styleAvantConclusion;
};

// The OkapiWealthCo edition's evolution report.
struct VarianteEvolutionOkw {
  // Under each "Ecart" heading, how the difference reads ("simulé",
  // "- actuel"), on lines of their own.
  bool sensSousEcart;
  // The element tables (assets, income, charges) show current minus
  // simulated; otherwise simulated minus current, as the synthesis does.
  bool ecartActuelMoinsSimule;
  bool bandesTalmoSeulement;
  // The colour of the spacer under the owners' assets total (null: the
  // theme's).
  const char* couleurEspaceRepartition;
  // The divider page draws the page header and footer.
  bool entetePiedIntercalaire;
};

// The amount rows "STYLE1" and "STYLE2" of the edition and the layout.
void DefinitModelesEvolution(Tsimpression& s);

extern const VarianteEvolution kEvolutionActuelle, kEvolutionAncienne;
extern const VarianteEvolutionOkw kEvolutionOkwActuelle, kEvolutionOkwAncienne;

}  // namespace velmora
