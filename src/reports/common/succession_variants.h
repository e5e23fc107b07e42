// What tells the two layouts of the succession studies apart in the chapters
// their classes share: one row per layout (current, older) for the study at
// the first death and for the one at the second death. The chapters take
// their row; everything else they draw alike. The current layout's rows are
// here; the older layout's sit beside its classes.
#pragma once

namespace velmora {

// The study at the first death.
struct VarianteSuccession {
  // "TBGC" and "EFHC" only in the Talmo edition; otherwise always.
  bool bandesTalmoSeulement;
  // A name after "de" in the outline and on the divider: elided before a
  // vowel ("d'Emma"), or always "de " and the name.
  bool elision;
  // Earlier gifts: the title rows' width, a second title row under the
  // first, and the new page before the table in the Talmo edition only
  // (otherwise always).
  const char* largeurTitreDonations;
  bool titreDonationsDouble;
  bool pageDonationsTalmoSeulement;
  // New lines between the net estate's remarks and the usufruct scale
  // outside the Talmo edition (one in it).
  int lignesAvantBaremeHorsTalmo;
  // The heirs' table headed as the second death's (wider duties column,
  // indented words) under a spaced title; new lines after the fiscal base
  // when no page break is due.
  bool enteteRepartitionLarge;
  int lignesApresAssiette;
  // Each heir's computation shows his allowance, so that its rows add up.
  bool ligneAbattement;
  // The styles applied before the reserve's explanations (null: none).
  const char* stylesExplications[3];
  // The older wording of the reserve's explanations and the usufruct note.
  bool textesAnciens;
};

// The study at the second death.
struct VarianteSecondDeces {
  bool bandesTalmoSeulement;
  // The gifts' heading words indented by four blanks (five before "civile"
  // and "fiscale") outside the Talmo edition; otherwise by two (three).
  bool enteteDonationsLargeHorsTalmo;
  const char* stylesExplications[3];
  bool textesAnciens;
};

extern const VarianteSuccession kSuccessionActuelle;
extern const VarianteSecondDeces kSecondDecesActuel;

}  // namespace velmora
