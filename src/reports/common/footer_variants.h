// The footer variants of the report families: one footer, the few places
// where the classes' footers differ given as a row of this table. Both
// layouts' frames read it.
#pragma once

namespace velmora {

struct VariantePied {
  char nom;
  // Mode 1 prints nothing of its own in the edition that has its footer.
  bool testEditionMode1;
  // Mode 1 writes the footer mention at the left; otherwise an empty text.
  bool mentionMode1;
  // The modes besides 2 that print the empty lines of a divider or cover
  // page; a mode that does not falls to the last row.
  bool videMode12;
  bool videMode22;
  // Mode 11 prints the numbered footer; otherwise it falls to the last row.
  bool numeroteMode11;
  // The last row ("Page n/m") tests the edition and writes its page text in
  // "PIED2".
  bool dernierStyle;
  // Mode 22 numbers the pages after the cover; otherwise two empty lines.
  bool pageMode22 = true;
};

// A: the standard footer. B: A without the edition test in mode 1. C: mode 1
// with its own client line only, mode 22 and the last row plain. D: C without
// the edition test, every mode but 1 and 2 on the last row.
inline constexpr VariantePied kPiedA{'A', true, true, true, true, true, true};
inline constexpr VariantePied kPiedB{'B', false, true, true, true, true, true};
inline constexpr VariantePied kPiedC{'C', true, false, true, false, true, false};
inline constexpr VariantePied kPiedD{'D', false, false, false, false, false, false};
// E: the studies' footer: A whose modes 12 and 22 print two empty lines on
// every page. F: B without its empty modes 12 and 22, every mode but 1 and 2
// on a plain last row.
inline constexpr VariantePied kPiedE{'E', true, true, true, true, true, true, false};
inline constexpr VariantePied kPiedF{'F', false, true, false, false, false, false};
// The share-sale synthesis: E without the edition test in mode 1.
inline constexpr VariantePied kPiedSyntheseCessions{'E', false, true, true, true, true, true, false};

// The sentence of mode 1 of the change-of-legal-form studies, which never
// follows the edition's own.
inline constexpr const char kMentionPiedTransformation[] =
    "Le présent document reprend l'ensemble des informations que vous nous avez communiquées, "
    "il ne saurait pas avoir valeur d'expertise.";

}  // namespace velmora
