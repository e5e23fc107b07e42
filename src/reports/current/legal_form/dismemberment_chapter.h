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

struct VarianteDemembrement {
  const char* classe = "";
  const char* titre = "";   // the "Titre" element
  const char* signet = "";  // outline label
  int numero = 2;
  // The terms' and the parameters' label widths (their rows' suffixes).
  const char* largeursTermes = "";
  const char* largeursParametres = "";
  // The role of the client that brings the usufructuary's age row.
  const char* roleAvecAge = "";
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

// The formula pictures, found in the installation's pictures folder; a
// missing one leaves its place empty.
inline constexpr const char* kImageFormuleUsufruit = "..\\Images\\formule_usufruit.png";
inline constexpr const char* kImageFormuleNuePropriete = "..\\Images\\Nue_propriete.png";

void ImprimeDemembrement(LayoutReport& r, const VarianteDemembrement& v);
void ImprimeDemembrementDeClasse(LayoutReport& r, const char* classe);

}  // namespace velmora
