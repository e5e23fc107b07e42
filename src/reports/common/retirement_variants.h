// What tells the two layouts of the retirement chapter apart in the chapters
// their classes share: one row per layout (current, older). The chapters take
// their row; everything else they draw alike. The current layout's rows are
// here; the older layout's sit beside its classes.
#pragma once

#include <cstddef>

namespace velmora {

struct VarianteRetraite {
  // The pension table's "TBGC" and "EFHC" rows in the Talmo edition only;
  // otherwise always.
  bool bandesTalmoSeulement;
  // The estimated pension's chart: a couple is the driver's (married, civil
  // partners, status "N") and every household gets the table's four groups;
  // otherwise any couple letter, "U" included, and a single person gets the
  // base and complementary groups only.
  bool grapheCoupleDuPilote;
  // Career: a profession still practised shows its reductions and increases
  // on lines of their own; otherwise they belong to its foreseeable rights.
  bool lignesMinorationsMajorations;
  // Career: professions listed per person at most (0: all).
  std::size_t professionsMax;
};

extern const VarianteRetraite kRetraiteActuelle;

// The provident cover.
struct VariantePrevoyance {
  bool bandesTalmoSeulement;
  // Each risk row on the line of its number (1 to 7), a missing one leaving
  // its line empty; otherwise the rows in reading order.
  bool risquesParNumero;
};

extern const VariantePrevoyance kPrevoyanceActuelle;

// The statement of needs.
struct VarianteBesoins {
  bool bandesTalmoSeulement;
  // Each need row on the line of its number (1 to 10); otherwise the rows in
  // reading order.
  bool rubriquesParNumero;
  // The introduction's closing words.
  const char* finIntroduction;
};

extern const VarianteBesoins kBesoinsActuels;

// The income supplement.
struct VarianteComplement {
  bool bandesTalmoSeulement;
  // The parameter table closed before the indexation rows.
  bool finTableauAvantIndexation;
};

extern const VarianteComplement kComplementActuel;

}  // namespace velmora
