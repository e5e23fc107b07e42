// The dismemberment chapter: the terms of the split of one asset into bare
// ownership and usufruct, the study's parameters, the economic and fiscal
// values of each part, the legal scale that fixes the fiscal split, and the
// two economic formulas as pictures. One chapter body for both layouts; a
// variants row per class says what differs.
#pragma once

#include <string>
#include <vector>

#include "reports/common/layout_frame.h"

namespace velmora {

// The cell groups of the values' and the scale's rows: odd rows, even rows,
// and the spacer columns between the values.
struct AspectLignesDemembrement {
  const char* impaire;
  const char* paire;
  const char* separateur;
};

struct VarianteDemembrement {
  const char* classe = "";
  const char* titre = "";   // the "Titre" element
  const char* signet = "";  // outline label
  int numero = 2;
  // The terms' and the parameters' label widths (their rows' suffixes).
  const char* largeursTermes = "";
  const char* largeursParametres = "";
  // The role of the client that brings the usufructuary's age row; blanks
  // and hyphens in it compare equal.
  const char* roleAvecAge = "";
  // The rows' look outside the Talmo edition and in it.
  AspectLignesDemembrement aspect{};
  AspectLignesDemembrement aspectTalmo{};
  // The edition's client mention under the chapter's title.
  bool mentionEdition = true;
  // Outside the Talmo edition the headings are underlined bullets.
  bool titresPuces = false;
  // The "TBGC" and "EFHC" band rows in the Talmo edition only.
  bool bandesTalmoSeulement = false;
  // A missing formula picture is written out as text; false: its place
  // stays empty.
  bool formulesEcrites = false;
};

const VarianteDemembrement* VarianteDemembrementDeClasse(const std::string& classe);

// One row of the printed scale: the age or duration, the usufruct's and the
// bare ownership's share of the full ownership.
struct LigneBaremeDemembrement {
  std::string libelle;
  std::string usufruit;
  std::string nuePropriete;
};
// The life-usufruct scale by the usufructuary's age, in tenths, at that date
// ("yyyymmdd", empty: today), drawn from the legal scale of the calculation
// library: one row per bracket.
std::vector<LigneBaremeDemembrement> BaremeUsufruitViager(const std::string& date);
// The temporary-usufruct scale by ten-year period, in percent, up to thirty
// years.
std::vector<LigneBaremeDemembrement> BaremeUsufruitTemporaire();

// The formula pictures, found in the installation's pictures folder.
inline constexpr const char* kImageFormuleUsufruit = "..\\Images\\formule_usufruit.png";
inline constexpr const char* kImageFormuleNuePropriete = "..\\Images\\Nue_propriete.png";

// The formulas the pictures draw, as one line of text each: those the
// study's economic values are computed by, the bare ownership being today's
// value revalued over the duration and discounted at the expected yield.
inline constexpr const char* kTexteFormuleUsufruit =
    "US = PP - PP × (1 + r)^n / (1 + t)^n ;   PP : valeur actuelle,  "
    "r : revalorisation,  t : rendement espéré,  n : durée";
inline constexpr const char* kTexteFormuleNuePropriete = "NP = PP - US";

// Whether the row's role is `role`, blanks and hyphens counted alike
// ("nu propriétaire" is "nu-propriétaire").
bool MemeRoleDemembrement(const std::string& cellule, const std::string& role);

void ImprimeDemembrement(LayoutReport& r, const VarianteDemembrement& v);
void ImprimeDemembrementDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
