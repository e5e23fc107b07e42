// The flows report ("LES FLUX", print code "IMPFLUX"): the household's yearly
// income and charges by category and holder, then the disposable budget with
// its sentence and charts.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

struct DescriptionFlux;

class Timp_flux_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeRevenus();
  void ImprimeCharges();
  void ImprimeBudgetDisponible();

 private:
  // Income and charges: one table, grouped by category, as described.
  void ImprimeTableFlux(const DescriptionFlux& d);
};

}  // namespace velmora
