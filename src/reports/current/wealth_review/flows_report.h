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
};

struct VarianteFlux;
// The chapters' bodies, shared with the older layout's twin.
void CorpsRevenusFlux(LayoutReport& r, const VarianteFlux& v);
void CorpsChargesFlux(LayoutReport& r, const VarianteFlux& v);
void CorpsBudgetFlux(LayoutReport& r, const VarianteFlux& v);
// Income and charges: one table, grouped by category, as described.
void CorpsTableFlux(LayoutReport& r, const DescriptionFlux& d, const VarianteFlux& v);

}  // namespace velmora
