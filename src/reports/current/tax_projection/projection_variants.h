// The chapters of both projection reports that spread each year's amounts
// over a fixed set of categories: a striped table, then the same amounts as
// stacked bars.
#pragma once

#include "reports/current/tax_projection/projection_steps.h"

namespace velmora {

struct ChapitreCategories {
  const char* code;     // row code, one row a year from line 1
  const char* section;  // title, sub-title and outline section
  int ordinal;
  int categories;       // K: cells 1 to K, chart series 1 to K
  int cellules;         // C: cells printed from each row
  int largeur;          // W, mm
  const char* colonnes;
  // Heading rows by column (from 1); an empty second row is not printed.
  const char* entete1[9];
  const char* entete2[9];
  const char* legende[7];
};

// Risk, liquidity, asset classes, horizons (asset report), expense types
// (budget report).
extern const ChapitreCategories kChapitresCategories[5];

void ImprimeChapitreCategories(ProjectionReport& rapport, const ChapitreCategories& c);

}  // namespace velmora
