// What tells the two layouts of the evolution reports apart in the chapters
// their classes share: one row per layout (current, older) for the estate
// evolution report and for the OkapiWealthCo edition's. A body takes its row;
// everything else it draws alike. The current layout's rows are here; the
// older layout's sit beside its classes.
#pragma once

namespace velmora {

class Tsimpression;

// How the net-position chart writes its values and labels (each report its
// own): above the threshold the values are divided; the labels may carry the
// amount. The standard form puts each bar in a series of its own, coloured by
// the style's chart colours; the single-series form writes the three values
// in the first series, the net one as an absolute value, with the given
// colours, and its net label carries the undivided net amount.
struct VarianteGrapheNet {
  double seuil = 50000000;
  double diviseur = 100;
  const char* etiquetteActif = "Actif ";
  const char* etiquettePassif = "Passif ";
  bool montantDansEtiquette = false;
  const char* const* couleurs = nullptr;  // [0..2]; none: the style's four colours
  bool serieUnique = false;
  const char* etiquetteActifNet = "Actif net";
  const char* etiquettePassifNet = "Passif net";
};
inline constexpr VarianteGrapheNet kGrapheNetStandard{};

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

extern const VarianteEvolution kEvolutionActuelle;
extern const VarianteEvolutionOkw kEvolutionOkwActuelle;

}  // namespace velmora
