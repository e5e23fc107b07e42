// The tax-shield study (print code "IMPSIMUBF"): the simulation's parameters
// and its declaration lines in seven tables of labels and amounts, each
// section with its total, the last one closed by the final result.
#pragma once

#include <span>

#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

// The study's seven tables in printing order, the results last; both
// layouts print them.
std::span<const TableauMontants> TableauxBouclier();

class Timp_SIMUBF_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEtude();
};

}  // namespace velmora
