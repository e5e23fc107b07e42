// What tells the two layouts of the wealth review apart in the chapters their
// classes share: one row per layout (current, older) for each shared chapter
// body. A body takes its row; everything else it draws alike. The current
// layout's rows are here; the older layout's sit beside its classes.
#pragma once

#include <vector>

namespace velmora {

// Composition of the assets, of the liabilities, and the off-balance items.
struct VarianteComposition {
  const char* largeursActif;
  // The holding-mode heading, on two heading lines or on the first alone.
  const char* modeDetention1;
  const char* modeDetention2;
  // The Talmo band rows ("TBGC", "EFHC") only in that edition; otherwise
  // always, as the layout's style table draws them.
  bool bandesTalmoSeulement;
  // The OkapiWealthCo subtotal: its widths, and its colour (null: the theme's).
  const char* largeursSousTotalOkapi;
  const char* couleurSousTotalOkapi;
  // The grand total of the holders also in the date column (the assets and
  // liabilities totals); otherwise under the good's value.
  bool totalEnColonneDate;
  const char* paragrapheHorsBilan;
};

// The breakdown and synthesis: the rows around the totals.
struct VarianteSynthese {
  int lignesOuverture;  // empty lines after the chapter opening
  // Breakdown, around each total: null rows are left out.
  const char* avantTotal;        // after the spacer
  const char* ouvertureTotal;
  const char* ligneTotal;
  const char* fermetureTotal;    // no text
  const char* apresTotalActif;   // before the two spacers
  const char* entetePassif1;     // the liabilities heading (N5 widths)
  const char* entetePassif2;
  const char* finEntetePassif;   // N9 widths unless `finEntetePassifSeul`
  bool finEntetePassifSeul;      // the row code alone, five blank cells
  const char* bandeEntetePassif;  // after it
  // Synthesis: the spacer before the totals, the two band rows.
  bool espaceAvantTotaux;
  const char* bandesTotaux[2];
  bool bandesTalmoSeulement;  // "TBGC" in the heading
};

// The yield table.
struct VarianteRendement {
  const char* alignementProprietaire;  // "c" or "g"
  const char* titreProprietaire;
  const char* titreBrut;
  bool bandesTalmoSeulement;
};

// Income, charges and budget.
struct VarianteFlux {
  bool bandesTalmoSeulement;
  const char* tailleTextesBarres;     // null: the chart's default
  const char* tailleTextesCamembert;  // null: the chart's default
};

// The income-tax report.
struct VarianteImpotRevenu {
  int lignesApresResume;  // new lines after each line of the summary
  // "Revenus <year> - barème <campaign>" above the notice and the analysis.
  bool revenusEtBareme;
  bool bandesTalmoSeulement;
};

// The IFI simulation report.
struct VarianteSimulationIfi {
  const char* titreParametres;  // the "Titre" element of "Paramètres"
  bool bandesTalmoSeulement;
  // The details' amount of a row the producer did not write shows the
  // currency word alone; false: nothing.
  bool deviseSansMontant;
};

// The IFI report.
struct VarianteIfi {
  const char* libelleDetail;  // the detail's line on the divider
  // "TBGC" and "EFHC", and the computation's own page, in the Talmo edition
  // only; otherwise always.
  bool talmoSeulement;
  // The analysis rows of the total base and of the supplement, before the widths.
  const char* styleAssietteTotale;
  const char* styleSupplement;
};

// The ceiling of tax reductions.
struct VariantePNF {
  bool bandesTalmoSeulement;
  // The older row models ("STYLE1" and "STYLE2" apart) outside Talmo; the
  // Talmo edition's models, alike, otherwise.
  bool modelesHorsTalmo;
  // The declared table's models alternate once per year; otherwise, as in
  // the retained table, once per row.
  bool alternanceDeclareesParAnnee;
};

extern const VarianteComposition kCompositionActuelle;
extern const VarianteSynthese kSyntheseActuelle;
extern const VarianteRendement kRendementActuel;
extern const VarianteFlux kFluxActuel;
extern const VarianteImpotRevenu kImpotRevenuActuel;
extern const VarianteSimulationIfi kSimulationIfiActuelle;
extern const VarianteIfi kIfiActuel;
extern const VariantePNF kPNFActuel;

// Whether a band row drawn only in the Talmo edition under `talmoSeulement`
// is drawn.
bool BandeDessinee(bool talmoSeulement);
// The row styles of `styles` drawn: "TBGC" and "EFHC" by `BandeDessinee`.
std::vector<const char*> StylesDessines(bool talmoSeulement,
                                        const std::vector<const char*>& styles);

}  // namespace velmora
