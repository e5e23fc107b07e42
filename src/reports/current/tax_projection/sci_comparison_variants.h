// The comparison of two modes of acquiring the operating building, drawn on
// either layout's report: what the host suite's rows say, the driver's
// course and the two yearly tables. The layouts differ only by the rows of
// the table of differences (the Talmo bands).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "reports/common/layout_frame.h"

namespace velmora {

// What the comparison's rows say, read afresh by each report: a missing row
// leaves its fields empty, never another report's.
struct RComparaisonSCI {
  std::string nomEtude1, nomEtude2;
  int duree = 0;
  std::array<double, 8> totaux{};
  std::string tauxDividende, tauxDetenu;
  std::string libelleA, libelleB;
  double montantA = 0, montantB = 0;
  // Per year from the first, as many as the rows: the partner's cash in each
  // study and their difference; the company's cash in each, their
  // difference, the effect on dividends and on the net result.
  std::vector<std::vector<double>> individuel;
  std::vector<std::vector<double>> exploitation;
};

RComparaisonSCI LitComparaisonSCI(const std::string& cle);

// The driver: the report's rows read into `c`, then the divider on field 3
// and each table on its field, a page break after the divider and after the
// first table.
void ImprimeComparaisonSCI(LayoutReport& rapport, const std::string& flags, RComparaisonSCI& c,
                           bool ancienne,
                           const std::function<void(const ChampsOptions&)>& intercalaire);
// The divider's sections.
std::vector<std::string> SectionsComparaisonSCI(const ChampsOptions& drapeaux);

// The two chapters; `ancienne` the older layout's row.
void ImprimeTresorerieIndividuelleSCI(LayoutReport& rapport, const RComparaisonSCI& c,
                                      bool ancienne);
void ImprimeTresorerieSocieteSCI(LayoutReport& rapport, const RComparaisonSCI& c, bool ancienne);

}  // namespace velmora
