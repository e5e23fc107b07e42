// The exit of a building from a company subject to corporate tax, drawn on
// either layout's report: the driver, the divider and the chapter of three
// label-and-value tables. The layouts differ by the rows of the table of
// differences (the Talmo bands, the tables' capacity, the chapter's close).
#pragma once

#include <cstdint>
#include <string>

#include "reports/common/layout_frame.h"

namespace velmora {

// Whom the study names: the client's name and first name from the dossier
// (the footer's), and the household as the divider names it.
struct DesignationSortie {
  std::string nomClient;
  std::string prenomClient;
  int16_t choix = 0;  // 1 the client alone, 2 the partner alone, otherwise both
};

// The driver: the client read, the outline title, the divider unless field
// 3 is "N", the study on field 4 "O".
void ImprimeSortieImmeuble(LayoutReport& rapport, const std::string& flags, DesignationSortie& d,
                           bool ancienne);
void ImprimeIntercalaireSortie(LayoutReport& rapport, const ChampsOptions& drapeaux,
                               const DesignationSortie& d);
void ImprimeEtudeSortie(LayoutReport& rapport, bool ancienne);

}  // namespace velmora
